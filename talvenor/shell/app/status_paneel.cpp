/*
 * A label that paints its own elided text and reports the widths that its row uses to divide the
 * bar. Widths are measured with the current font at each call and are not kept.
 */
#include "talvenor/shell/app/status_paneel.h"

#include <QPainter>

#include <algorithm>

StatusPaneel::StatusPaneel(const QString& tekst, const QString& breedsteTekst, QWidget* parent)
    : QLabel(tekst, parent), m_BreedsteTekst(breedsteTekst) {
    // The row shares its width by stretch alone.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

// The margins count too, because the text is drawn inside the contents rectangle, which leaves
// them out.
int StatusPaneel::Breedte(const QString& tekst) const {
    const QMargins marges = contentsMargins();
    return fontMetrics().horizontalAdvance(tekst) + marges.left() + marges.right();
}

// The text shown may be wider than the one given as widest, so the larger of both counts.
int StatusPaneel::BreedsteBreedte() const {
    return std::max(Breedte(m_BreedsteTekst), TekstBreedte());
}

int StatusPaneel::TekstBreedte() const {
    return Breedte(text());
}

QSize StatusPaneel::sizeHint() const {
    return {BreedsteBreedte(), QLabel::sizeHint().height()};
}

// Width zero lets a layout squeeze the pane below its text.
QSize StatusPaneel::minimumSizeHint() const {
    return {0, QLabel::minimumSizeHint().height()};
}

void StatusPaneel::paintEvent(QPaintEvent*) {
    QPainter schilder(this);
    const QRect ruimte = contentsRect();
    schilder.drawText(ruimte, Qt::AlignLeft | Qt::AlignVCenter,
                      fontMetrics().elidedText(text(), Qt::ElideRight, ruimte.width()));
}
