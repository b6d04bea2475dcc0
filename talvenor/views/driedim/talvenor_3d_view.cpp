/*
 * Shows the profile line in 3D, on screen and on paper. Both ways gather the locations afresh from
 * the document and pass them to TekenDrieD, so no picture is kept that could go stale; they differ
 * only in canvas size and mapping. Status texts are fixed strings, and what this view does not
 * handle itself goes to CTalvenorView.
 */
#include "talvenor/views/driedim/talvenor_3d_view.h"

#include <cstdlib>

#include "talvenor/document/profiel.h"
#include "talvenor/document/profiel_locatie.h"
#include "talvenor/document/profiel_root.h"
#include "talvenor/document/profiellijn.h"
#include "talvenor/document/talvenor_doc.h"
#include "talvenor/views/driedim/drie_d_tekening.h"
#include "talvenor/views/profiel/talvenor_view_frame.h"
#include "talvenor/views/profiel/view_commandos.h"

namespace {

// A mapping with y upwards yields negative sizes; the picture counts y downwards and needs
// positive extents.
platform::Size Absoluut(platform::Size size) {
    return {std::abs(size.cx), std::abs(size.cy)};
}

} // namespace

CTalvenor3DView::CTalvenor3DView(CTalvenorDoc& document, TalvenorViewFrame& frame, QWidget* parent)
    : CTalvenorView(document, frame, parent) {}

// A selection hint only repaints and does not reach the base class.
void CTalvenor3DView::OnUpdate(std::intptr_t hint, kzlClass_Object* object) {
    if (hint == hintVerkennerSelectie) {
        viewport()->update();
        return;
    }
    CTalvenorView::OnUpdate(hint, object);
}

void CTalvenor3DView::ToonSchaal() {
    // The status bar is the frame's: a hidden tab leaves the shown view's texts.
    if (!isVisible())
        return;
    Frame().SetStatusTekst(status_pane::schaal, schaalTekst);
    Frame().SetStatusTekst(status_pane::papierPositie, papierTekst);
    Frame().SetStatusTekst(status_pane::wereldPositie, wereldTekst);
}

// The point is ignored: the position panes get fixed texts wherever the mouse is.
void CTalvenor3DView::OnMouseMove(platform::Point) {
    Frame().SetStatusTekst(status_pane::schaal, schaalBijBeweging);
    Frame().SetStatusTekst(status_pane::papierPositie, papierTekst);
    Frame().SetStatusTekst(status_pane::wereldPositie, wereldTekst);
}

std::optional<CTalvenorView::CommandoStatus>
CTalvenor3DView::GetCommandoStatus(int commando) const {
    // Answers with a default status instead of asking the base class.
    if (commando == view_commando::eigenschappen)
        return CommandoStatus{};
    return CTalvenorView::GetCommandoStatus(commando);
}

// Empty, as this view draws from locations and not from components; static because a reference is
// returned.
const std::vector<kzlClass_GrafischeComponent*>& CTalvenor3DView::Tekenlijst() const {
    static const std::vector<kzlClass_GrafischeComponent*> geen;
    return geen;
}

// Any missing link from root to profile line gives an empty list, and the picture then shows just
// the floor.
std::vector<DrieDLocatie> CTalvenor3DView::Locaties() const {
    std::vector<DrieDLocatie> locaties;
    const kzlClass_ProfielRoot* root = GetDocument().GetProfielRoot();
    const kzlClass_Profiel* profiel = root ? root->GetProfiel() : nullptr;
    const kzlClass_Profiellijn* lijn = profiel ? profiel->GetProfiellijn() : nullptr;
    if (!lijn)
        return locaties;
    for (const kzlClass_ProfielLocatie* locatie : lijn->GetProfielLocaties())
        locaties.push_back({double(locatie->GetX()), double(locatie->GetY()),
                            double(locatie->GetMaaiveld()), locatie->GetOnderdiepte()});
    return locaties;
}

void CTalvenor3DView::OnDraw(platform::DeviceContext& dc) {
    // The prepared viewport origin is the scroll offset.
    dc.setMapMode(platform::MapMode::text);
    dc.setWindowOrigin({0, 0});
    TekenDrieD(dc, GetScrollGrootte(), Locaties());
    viewport()->setCursor(Qt::ArrowCursor);
}

void CTalvenor3DView::TekenAfdruk(platform::DeviceContext& dc, const platform::Rect&) {
    // The canvas at the screen's size for the paper, stretched over the paper on the page.
    const platform::Size papier = GetPapier();
    // Paper sizes count 2540 to the inch: 21000 wide at 96 dpi gives 793 pixels. The minimum of 1
    // prevents a zero extent.
    const platform::Size canvas{std::max(1, papier.cx * logicalDpiX() / 2540),
                                std::max(1, papier.cy * logicalDpiY() / 2540)};
    // Origin and size are converted while the caller's mapping still holds; after setMapMode they
    // would come out differently.
    const platform::Point oorsprong = dc.logicalToDevice(platform::Point{0, 0});
    const platform::Size opPagina =
        Absoluut(dc.logicalToDevice(platform::Size{papier.cx, papier.cy}));
    dc.setMapMode(platform::MapMode::anisotropic);
    dc.setWindowOrigin({0, 0});
    dc.setWindowExtent(canvas);
    dc.setViewportOrigin(oorsprong);
    dc.setViewportExtent({std::max(1, opPagina.cx), std::max(1, opPagina.cy)});
    TekenDrieD(dc, canvas, Locaties());
}
