#pragma once

#include <cstdint>
#include <vector>

#include "talvenor/views/driedim/drie_d_projectie.h"
#include "talvenor/views/profiel/talvenor_view.h"

// The view of the tab "3D-View": the profile line's locations as grey upright
// rectangles on a red floor grid, seen from the front. It scrolls, zooms,
// prints and exports DXF as the cross-section view does; the scale only
// sizes the black canvas. It shows none of the cross section's objects, so
// clicks and tooltips find nothing, and the status bar says that scale and
// mouse position are not available.
class CTalvenor3DView : public CTalvenorView {
    Q_OBJECT
public:
    static constexpr const char* schaalTekst = "Schaal: niet beschikbaar";
    static constexpr const char* schaalBijBeweging = "View scale: 3D";
    static constexpr const char* papierTekst = "Mouse position (paper): (--,--) mm";
    static constexpr const char* wereldTekst = "Mouse position (x,y,z): (--,--,--) m";

    // The document and the frame outlive the view.
    CTalvenor3DView(CTalvenorDoc& document, TalvenorViewFrame& frame, QWidget* parent = nullptr);

    // Hint 1027 (a new selection) only redraws: the picture shows no selection.
    void OnUpdate(std::intptr_t hint, kzlClass_Object* object = nullptr) override;
    void ToonSchaal() override;
    void OnMouseMove(platform::Point apparaat) override;
    // The view's menu offers "&Eigenschappen..." enabled; choosing it does nothing.
    std::optional<CommandoStatus> GetCommandoStatus(int commando) const override;

    // The profile locations of the document's profile line; none without one.
    std::vector<DrieDLocatie> Locaties() const;
    // The canvas is the scroll size, from the scroll position.
    void OnDraw(platform::DeviceContext& dc) override;
    // The canvas covers the paper: a page shows its tile of the picture.
    void TekenAfdruk(platform::DeviceContext& dc, const platform::Rect& logisch) override;
    bool MetKopVoet() const override { return false; }

protected:
    const std::vector<kzlClass_GrafischeComponent*>& Tekenlijst() const override;
    // The silent start's drawing is the cross section's.
    bool SchrijftStilleDxf() const override { return false; }
};
