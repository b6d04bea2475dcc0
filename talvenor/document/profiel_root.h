#pragma once

#include <cstdint>
#include <memory>

#include "framework/object.h"

class kzlClass_Definities;
class kzlClass_Profiel;
class kzlClass_ProfielTekening;
struct TalvenorServices;

// Ties one profile to the sheet it is drawn on. The root owns the profile;
// the sheet belongs to the document's object list, which takes it over with
// TakeTekening.
class kzlClass_ProfielRoot : public kzlClass_Object {
public:
    // The profile reaches the program through the services, which outlive it.
    kzlClass_ProfielRoot(kzlClass_Definities* definities, const TalvenorServices& services);
    ~kzlClass_ProfielRoot() override;

    // The root part, the sheet, then the profile: this order is part of the file.
    void Serialize(platform::Archive& archive) override;
    // A plain object for every type code.
    std::unique_ptr<kzlClass_Object> CreateElement(long typeCode) override;

    kzlClass_Profiel* GetProfiel() const { return m_pProfiel.get(); }
    kzlClass_ProfielTekening* GetTekening() const { return m_pTekening; }
    // Hands the sheet to its owner; the root keeps pointing at it. Until then
    // the root owns it.
    std::unique_ptr<kzlClass_ProfielTekening> TakeTekening();

    // 1 detail, 0 draft.
    void SetDetailModus(std::int32_t modus);
    // The settings wizard over the profile; true when the settings changed.
    bool OpenInstellingenWizard();

private:
    std::unique_ptr<kzlClass_Profiel> m_pProfiel;
    kzlClass_ProfielTekening* m_pTekening = nullptr;
    std::unique_ptr<kzlClass_ProfielTekening> m_pEigenTekening;
};
