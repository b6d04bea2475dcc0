#include "talvenor/shell/app/status_paneel.h"

#include <QPainter>

StatusPaneel::StatusPaneel(const QString& tekst, const QString& breedsteTekst, QWidget* parent)
    : QLabel(tekst, parent), m_BreedsteTekst(breedsteTekst) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

QSize StatusPaneel::sizeHint() const {
    const QMargins marges = contentsMargins();
    return {fontMetrics().horizontalAdvance(m_BreedsteTekst) + marges.left() + marges.right(),
            QLabel::sizeHint().height()};
}

QSize StatusPaneel::minimumSizeHint() const {
    return {0, QLabel::minimumSizeHint().height()};
}

void StatusPaneel::paintEvent(QPaintEvent*) {
    QPainter schilder(this);
    const QRect ruimte = contentsRect();
    schilder.drawText(ruimte, Qt::AlignLeft | Qt::AlignVCenter,
                      fontMetrics().elidedText(text(), Qt::ElideRight, ruimte.width()));
}
