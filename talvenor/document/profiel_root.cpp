#include "talvenor/document/profiel_root.h"

#include "talvenor/document/doc_ini.h"
#include "talvenor/document/profiel.h"
#include "talvenor/document/profiel_tekening.h"

kzlClass_ProfielRoot::kzlClass_ProfielRoot(kzlClass_Definities* definities)
    : m_pProfiel(std::make_unique<kzlClass_Profiel>(definities)) {
    platform::Rect papier;
    m_pProfiel->GetDocIni().GetRect(INI_PROFILE_OUTER_RECT, &papier);
    m_pTekening = std::make_unique<kzlClass_ProfielTekening>(
        m_pProfiel.get(), papier.left, papier.top, papier.right, papier.bottom,
        kzlClass_ProfielTekening::detailKaderKleur, 0);
    m_pProfiel->SetTekening(m_pTekening.get());
}

kzlClass_ProfielRoot::~kzlClass_ProfielRoot() {
    m_pProfiel.reset();
}

void kzlClass_ProfielRoot::Serialize(platform::Archive& archive) {
    kzlClass_Object::Serialize(archive);
    m_pTekening->Serialize(archive);
    m_pProfiel->Serialize(archive);
}

void kzlClass_ProfielRoot::SetDetailModus(std::int32_t modus) {
    m_pProfiel->SetDetailModus(modus);
}
