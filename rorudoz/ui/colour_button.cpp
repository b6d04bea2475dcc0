/*
 * Shows a colour as the button's icon and opens Qt's colour dialog on a click. SetColour is the
 * one place that changes the stored colour and the swatch, so the two stay equal; colourChosen is
 * emitted just for a choice made in the dialog.
 */
#include "rorudoz/ui/colour_button.h"

#include <QColorDialog>
#include <QPixmap>

ColourButton::ColourButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {
    connect(this, &QPushButton::clicked, this, &ColourButton::Choose);
    SetColour(platform::white);
}

void ColourButton::SetColour(platform::Colour colour) {
    colour_ = colour;
    QPixmap swatch(16, 16);
    swatch.fill(
        QColor(platform::redOf(colour), platform::greenOf(colour), platform::blueOf(colour)));
    setIcon(QIcon(swatch));
}

void ColourButton::Choose() {
    const QColor chosen = QColorDialog::getColor(
        QColor(platform::redOf(colour_), platform::greenOf(colour_), platform::blueOf(colour_)),
        this, text().remove('&'));
    // A cancelled dialog returns an invalid QColor; the old colour stays and nothing is emitted.
    if (!chosen.isValid())
        return;
    SetColour(platform::rgb(std::uint8_t(chosen.red()), std::uint8_t(chosen.green()),
                            std::uint8_t(chosen.blue())));
    emit colourChosen();
}
