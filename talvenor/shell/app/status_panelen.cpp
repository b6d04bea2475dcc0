/*
 * Keeps a row of panes and divides its width again after each change of pane, text or size. The
 * division works through layout stretch, with each pane's share taken from its own measurements.
 */
#include "talvenor/shell/app/status_panelen.h"

#include <QHBoxLayout>

#include "talvenor/shell/app/status_paneel.h"

StatusPanelen::StatusPanelen(QWidget* parent) : QWidget(parent), m_pLayout(new QHBoxLayout(this)) {
    m_pLayout->setContentsMargins(0, 0, 0, 0);
}

StatusPaneel* StatusPanelen::VoegToe(const QString& tekst, const QString& breedsteTekst) {
    auto* pane = new StatusPaneel(tekst, breedsteTekst, this);
    m_pLayout->addWidget(pane);
    // Layout and vector are filled together, so an index means the same pane in both; Verdeel
    // relies on that. The pane's parent owns it.
    m_Panelen.push_back(pane);
    Verdeel();
    return pane;
}

void StatusPanelen::ZetTekst(std::size_t pane, const QString& tekst) {
    // An index past the last pane throws std::out_of_range.
    m_Panelen.at(pane)->setText(tekst);
    Verdeel();
}

void StatusPanelen::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Verdeel();
}

void StatusPanelen::Verdeel() {
    int breedst = 0;
    for (const StatusPaneel* pane : m_Panelen)
        breedst += pane->BreedsteBreedte() + m_pLayout->spacing();
    // Widest texts of 100 and 50 with spacing 5 need 105 + 55 = 160, so a bar of 160 is still
    // roomy.
    const bool ruim = breedst <= width();
    for (std::size_t i = 0; i < m_Panelen.size(); ++i) {
        const StatusPaneel& pane = *m_Panelen[i];
        // At least 1, as a stretch of 0 would leave an empty pane without a share beside the
        // others.
        m_pLayout->setStretch(static_cast<int>(i),
                              std::max(1, ruim ? pane.BreedsteBreedte() : pane.TekstBreedte()));
    }
}
