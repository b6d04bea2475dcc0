#pragma once

#include <QPushButton>

#include "platform/colour.h"

// A button that shows a colour and lets the user choose another.
class ColourButton : public QPushButton {
    Q_OBJECT
public:
    ColourButton(const QString& text, QWidget* parent = nullptr);

    platform::Colour Colour() const { return colour_; }
    void SetColour(platform::Colour colour);

signals:
    void colourChosen();

private:
    void Choose();

    platform::Colour colour_ = platform::white;
};
