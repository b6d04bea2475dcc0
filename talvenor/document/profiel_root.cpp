/*
 * Builds a profile and the sheet it is drawn on, ties the two together and passes storage, detail
 * mode and the settings wizard on to them. The profile has to exist first, because the size of the
 * sheet is read from the profile's own document settings. Both start out owned here, and the
 * profile only holds a pointer to the sheet.
 */
#include "talvenor/document/profiel_root.h"

#include "talvenor/document/doc_ini.h"
#include "talvenor/document/profiel.h"
#include "talvenor/document/profiel_instellingen_wizard.h"
#include "talvenor/document/profiel_tekening_ui.h"

kzlClass_ProfielRoot::kzlClass_ProfielRoot(kzlClass_Definities* definities,
                                           const TalvenorServices& services)
    : m_pProfiel(std::make_unique<kzlClass_Profiel>(definities, services)) {
    platform::Rect papier;
    m_pProfiel->GetDocIni().GetRect(INI_PROFILE_OUTER_RECT, &papier);
    m_pEigenTekening = std::make_unique<kzlClass_ProfielTekeningUI>(
        m_pProfiel.get(), papier.left, papier.top, papier.right, papier.bottom,
        kzlClass_ProfielTekening::detailKaderKleur, kzlClass_ProfielTekening::detailKaderDikte);
    m_pTekening = m_pEigenTekening.get();
    m_pProfiel->SetTekening(m_pTekening);
}

kzlClass_ProfielRoot::~kzlClass_ProfielRoot() {
    // The profile takes its parts off the sheet, so it goes first.
    m_pProfiel.reset();
    // Does nothing once TakeTekening has handed the sheet over, because the member is null from
    // then on.
    m_pEigenTekening.reset();
}

std::unique_ptr<kzlClass_ProfielTekening> kzlClass_ProfielRoot::TakeTekening() {
    return std::move(m_pEigenTekening);
}

void kzlClass_ProfielRoot::Serialize(platform::Archive& archive) {
    kzlClass_Object::Serialize(archive);
    m_pTekening->Serialize(archive);
    m_pProfiel->Serialize(archive);
}

std::unique_ptr<kzlClass_Object> kzlClass_ProfielRoot::CreateElement(long) {
    return std::make_unique<kzlClass_Object>();
}

void kzlClass_ProfielRoot::SetDetailModus(std::int32_t modus) {
    if (m_pProfiel) {
        m_pProfiel->SetDetailModus(modus);
    }
}

bool kzlClass_ProfielRoot::OpenInstellingenWizard() {
    return OpenProfielInstellingen(*m_pProfiel);
}
