#pragma once

#include <cstdint>
#include <vector>

#include "talvenor/views/report/rapport_opmaak.h"
#include "talvenor/views/zoom/zooming_view.h"

class CTalvenorDoc;
class TalvenorViewFrame;
class kzlClass_Locatie;
class kzlClass_Object;

// The view of the tab "Rapport": the borehole-log report of the location
// selected in the profile, or of a chosen set of locations, as pages that
// the zooming view shows and prints. Following the selection it lays the
// report out again only when the location changes; with chosen locations
// only on request.
class CRapportView : public CZoomingView {
public:
    // Commands.
    static constexpr int rapportInstellingen = 32830;
    static constexpr int bewaarInstellingen = 32832;
    static constexpr int meerdereLocaties = 32836;
    // The hint of a new selection in the profile.
    static constexpr std::intptr_t hintSelectie = 1027;

    CRapportView(CTalvenorDoc& document, TalvenorViewFrame& frame, QWidget* parent = nullptr);

    void OnInitialUpdate();
    void OnActivateView();
    // A new selection follows it; locations gone from the document are
    // forgotten whatever the hint.
    void OnUpdate(std::intptr_t hint, kzlClass_Object* object = nullptr);
    // The profile's selected location becomes the one reported.
    void SyncLocatie();
    // Unless forced, only when the location changed since the last layout.
    void OpmaakRapport(bool geforceerd);

    // Reports these locations in this order until StopMeerdereLocaties.
    void ZetMeerdereLocaties(std::vector<kzlClass_Locatie*> locaties, bool nieuwePagina);
    // Back to following the selection; the report stays empty until then.
    void StopMeerdereLocaties();
    bool IsMeerdereLocaties() const { return !m_Gekozen.empty(); }
    // The multi-location command: ends the mode, or asks for the locations.
    void OnMeerdereLocaties();
    // The report settings over the document's report template; laid out
    // again when confirmed.
    void OnRapportInstellingen();

    const RapportOpmaak& GetOpmaak() const { return m_Opmaak; }
    const std::vector<kzlClass_Locatie*>& GetGekozenLocaties() const { return m_Gekozen; }
    void ToonStatusTeksten();

protected:
    void DrawPage(platform::DeviceContext& dc, int pagina, platform::Point linksBoven) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ZetTemplate();
    // Drops the reported and chosen locations that the document no longer
    // holds, and their pages.
    void VergeetVerwijderdeLocaties();

    CTalvenorDoc& m_Document;
    TalvenorViewFrame& m_Frame;
    RapportOpmaak m_Opmaak;
    kzlClass_Locatie* m_pLocatie = nullptr;
    kzlClass_Locatie* m_pLaatsteLocatie = nullptr;
    std::vector<kzlClass_Locatie*> m_Gekozen;
};
