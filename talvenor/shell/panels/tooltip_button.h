#pragma once

#include <QPushButton>

// A push button with a tool tip of its own.
class CToolTipButton : public QPushButton {
public:
    using QPushButton::QPushButton;

    // A null text changes nothing; otherwise the tip gets the text and is
    // shown only when activated.
    void SetToolTipText(const char* tekst, bool activeren);
    const QString& GetToolTipText() const { return m_Tekst; }

private:
    QString m_Tekst;
};
