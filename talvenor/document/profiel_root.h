#pragma once

#include <cstdint>
#include <memory>

#include "framework/object.h"

class kzlClass_Definities;
class kzlClass_Profiel;
class kzlClass_ProfielTekening;

// Ties one profile to the drawing sheet it is drawn on. The root owns both;
// the sheet outlives the profile, so the profile takes its parts off the
// sheet when it goes.
class kzlClass_ProfielRoot : public kzlClass_Object {
public:
    // A profile on the registry, and a sheet on its paper (template rectangle 502).
    explicit kzlClass_ProfielRoot(kzlClass_Definities* definities);
    ~kzlClass_ProfielRoot() override;

    // The root part, then the sheet, then the profile.
    void Serialize(platform::Archive& archive) override;

    kzlClass_Profiel* GetProfiel() const { return m_pProfiel.get(); }
    kzlClass_ProfielTekening* GetTekening() const { return m_pTekening.get(); }
    void SetDetailModus(std::int32_t modus);

private:
    std::unique_ptr<kzlClass_ProfielTekening> m_pTekening;
    std::unique_ptr<kzlClass_Profiel> m_pProfiel;
};
