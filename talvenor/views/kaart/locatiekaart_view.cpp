/*
 * Registers the document with the frame as the active one on activation, and writes three fixed
 * texts to the frame's status panes when the widget is shown or resized.
 */
#include "talvenor/views/kaart/locatiekaart_view.h"

#include "talvenor/views/profiel/talvenor_view_frame.h"

CLocatiekaartView::CLocatiekaartView(CTalvenorDoc& document, TalvenorViewFrame& frame,
                                     QWidget* parent)
    : QWidget(parent), m_Document(document), m_Frame(frame) {}

void CLocatiekaartView::OnActivateView() {
    m_Frame.ZetActiefDocument(m_Document);
}

void CLocatiekaartView::ToonStatus() {
    m_Frame.SetStatusTekst(status_pane::papierPositie, papierTekst);
    m_Frame.SetStatusTekst(status_pane::wereldPositie, wereldTekst);
    m_Frame.SetStatusTekst(status_pane::schaal, schaalTekst);
}

void CLocatiekaartView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    ToonStatus();
}

void CLocatiekaartView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A hidden widget can be resized too; it leaves the panes alone.
    if (isVisible())
        ToonStatus();
}
