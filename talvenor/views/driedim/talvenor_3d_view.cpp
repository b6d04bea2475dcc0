#include "talvenor/views/driedim/talvenor_3d_view.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/painter/painter_device_context.h"
#include "talvenor/document/profiel.h"
#include "talvenor/document/profiel_locatie.h"
#include "talvenor/document/profiel_root.h"
#include "talvenor/document/profiellijn.h"
#include "talvenor/document/talvenor_doc.h"
#include "talvenor/views/driedim/drie_d_tekening.h"
#include "talvenor/views/profiel/talvenor_view_frame.h"

CTalvenor3DView::CTalvenor3DView(CTalvenorDoc& document, TalvenorViewFrame& frame, QWidget* parent)
    : QWidget(parent), m_Document(document), m_Frame(frame) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CTalvenor3DView::OnUpdate(std::intptr_t, kzlClass_Object*) {
    update();
}

void CTalvenor3DView::OnActivateView() {
    m_Frame.ZetActiefDocument(m_Document);
    ToonSchaal();
}

void CTalvenor3DView::ToonSchaal() {
    m_Frame.SetStatusTekst(status_pane::schaal, schaalTekst);
    m_Frame.SetStatusTekst(status_pane::papierPositie, papierTekst);
    m_Frame.SetStatusTekst(status_pane::wereldPositie, wereldTekst);
}

std::vector<DrieDLocatie> CTalvenor3DView::Locaties() const {
    std::vector<DrieDLocatie> locaties;
    const kzlClass_ProfielRoot* root = m_Document.GetProfielRoot();
    const kzlClass_Profiel* profiel = root ? root->GetProfiel() : nullptr;
    const kzlClass_Profiellijn* lijn = profiel ? profiel->GetProfiellijn() : nullptr;
    if (!lijn)
        return locaties;
    for (const kzlClass_ProfielLocatie* locatie : lijn->GetProfielLocaties())
        locaties.push_back({double(locatie->GetX()), double(locatie->GetY()),
                            double(locatie->GetMaaiveld()), locatie->GetOnderdiepte()});
    return locaties;
}

void CTalvenor3DView::OnDraw(platform::DeviceContext& dc, platform::Size canvas) const {
    TekenDrieD(dc, canvas, Locaties());
}

void CTalvenor3DView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    platform::PainterDeviceContext dc(painter);
    OnDraw(dc, {width(), height()});
}

void CTalvenor3DView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    ToonSchaal();
}

void CTalvenor3DView::mouseMoveEvent(QMouseEvent* event) {
    m_Frame.SetStatusTekst(status_pane::schaal, schaalBijBeweging);
    m_Frame.SetStatusTekst(status_pane::papierPositie, papierTekst);
    m_Frame.SetStatusTekst(status_pane::wereldPositie, wereldTekst);
    QWidget::mouseMoveEvent(event);
}

// The picture holds none of the cross section's objects: a click selects nothing.
void CTalvenor3DView::mousePressEvent(QMouseEvent* event) {
    event->accept();
}
