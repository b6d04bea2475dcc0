// The document's part in composing the profile line: locations removed from
// the map and the line's points replaced, with everything that points at
// them kept valid.
#include "talvenor/document/locatie_kaart.h"
#include "talvenor/document/profiel.h"
#include "talvenor/document/profiel_locatie.h"
#include "talvenor/document/profiel_root.h"
#include "talvenor/document/profiellijn.h"
#include "talvenor/document/profiellijn_wijziging.h"
#include "talvenor/document/talvenor_doc.h"
#include "talvenor/document/talvenor_doc_host.h"
#include "talvenor/document/talvenor_services.h"

void CTalvenorDoc::VerwijderLocatie(kzlClass_Locatie& locatie) {
    // A location that is not in this map, such as one already removed, leaves the document
    // unmarked and the views alone.
    if (!m_pLocatieKaart || !m_pLocatieKaart->GetLocaties().Contains(&locatie))
        return;
    kzlClass_Profiel* profiel = m_pProfielRoot ? m_pProfielRoot->GetProfiel() : nullptr;
    const bool opLijn = MaakLosVanProfiellijn(m_pLocatieKaart->GetProfiellijn(), locatie);
    // A location of "Overige locaties" is selected by itself.
    if (profiel && (opLijn || profiel->GetGeselecteerdObject() == &locatie))
        profiel->SelecteerObject(nullptr, false);
    // The records go while the location still exists, because their columns show it; they are
    // built again once it has left the map.
    if (opLijn && profiel)
        profiel->VerwijderLocatieRecords();
    // The one-location profile shows a copy, but m_pEnkeleBron would be left pointing at a freed
    // location.
    if (m_pEnkeleBron == &locatie)
        RuimEnkeleLocatieOp();
    // This frees the location, so locatie must not be used below this line.
    m_pLocatieKaart->GetLocaties().Release(&locatie);
    if (opLijn && profiel) {
        profiel->SetBijwerken();
        profiel->BijwerkenKolommen();
    }
    // The explorer's items point at the locations.
    m_Services.Host().ZetVerkennerDocument(this);
    SetModifiedFlag();
    UpdateAllViews(talvenor_doc_hint::nieuwProfiel);
}

void CTalvenorDoc::VervangProfielLocaties(
    std::vector<std::unique_ptr<kzlClass_ProfielLocatie>> punten) {
    kzlClass_Profiellijn* lijn = m_pLocatieKaart ? m_pLocatieKaart->GetProfiellijn() : nullptr;
    if (!lijn)
        return;
    if (kzlClass_Profiel* profiel = m_pProfielRoot ? m_pProfielRoot->GetProfiel() : nullptr) {
        // The lookup needs old and new points alive together, so it runs before VulProfiellijn. An
        // old point that is null or has id 0 gets no replacement, and of several new points with
        // one id the first wins.
        profiel->VervangProfielLocaties([&punten](const kzlClass_ProfielLocatie* oud) {
            for (const auto& punt : punten) {
                if (oud && oud->GetObjectId() != 0 && punt->GetObjectId() == oud->GetObjectId())
                    return punt.get();
            }
            return static_cast<kzlClass_ProfielLocatie*>(nullptr);
        });
    }
    // The old points are freed here and punten gives up its contents, so the lookup above cannot
    // run after this.
    VulProfiellijn(*lijn, std::move(punten));
    if (kzlClass_Profiel* profiel = m_pProfielRoot ? m_pProfielRoot->GetProfiel() : nullptr)
        profiel->InstellingenToepassen(false);
    m_Services.Host().ZetVerkennerDocument(this);
}
