#pragma once

#include <QWidget>
#include <string>

#include "rorudoz/ui/own_signature.h"

class QPainter;

// Draws an own signature into the painter's area of that size as Talvenor
// draws the pattern it makes of it: for an area criterion (orientation 1 or
// -1) the background, the hatch in the line colour on it and the text turned
// upright in the middle; for any other a vertical line through the middle
// with the signature's pen.
void DrawOwnSignature(QPainter& painter, const QSize& size, const OwnSignature& signature,
                      int orientation);

// Lets the display-pattern component of the ProgID draw the key into the
// painter's area of that size, on white; white alone when no component can
// be made.
void DrawComponentPattern(QPainter& painter, const QSize& size, const std::string& progId,
                          const std::string& key);

// The preview of a display pattern: a component's key drawn by the
// component, or an own signature drawn by the program. White when there is
// nothing to draw.
class PatternPreview : public QWidget {
    Q_OBJECT
public:
    explicit PatternPreview(QWidget* parent = nullptr);

    void ShowComponent(const std::string& progId, const std::string& key);
    void ShowOwnSignature(const OwnSignature& signature, int orientation);
    void ShowNothing();

    // What is shown: "component", "own" or "".
    const std::string& Kind() const { return kind_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::string kind_;
    std::string progId_;
    std::string key_;
    OwnSignature signature_;
    int orientation_ = -1;
};
