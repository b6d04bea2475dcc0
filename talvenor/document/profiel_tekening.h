#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/graphical_component.h"
#include "platform/picture.h"

class kzlClass_LocatieRecord;
class kzlClass_ProfielLocatie;
class kzlClass_Profiel;

// The drawing sheet of a profile: it covers the paper, draws its frame in
// draft mode, the header and footer around the profile, and then the
// profile. Every drawn part of the profile is one of its children.
class kzlClass_ProfielTekening : public kzlClass_GrafischeComponent {
public:
    static constexpr platform::Colour detailKaderKleur = platform::rgb(255, 255, 255);
    static constexpr platform::Colour ontwerpKaderKleur = platform::rgb(255, 0, 0);
    static constexpr std::int32_t ontwerpKaderDikte = 3;

    kzlClass_ProfielTekening(kzlClass_Profiel* profiel, std::int32_t left, std::int32_t top,
                             std::int32_t right, std::int32_t bottom, platform::Colour kaderKleur,
                             std::int32_t kaderDikte);

    // The graphical component's part, then the frame colour and width.
    void Serialize(platform::Archive& archive) override;
    void Draw(platform::DeviceContext* dc, const SelectionList* selection) override;
    // Only the sheet moves; its children keep their places.
    void Move(platform::Size by) override;
    std::string GetOmschrijving() override { return {}; }

    // The child location record that shows the profile location; null when none does.
    kzlClass_LocatieRecord* ZoekLocatieRecord(const kzlClass_ProfielLocatie* locatie);

    kzlClass_Profiel* GetProfiel() const { return m_pProfiel; }
    platform::Colour GetKaderKleur() const { return m_KaderKleur; }
    std::int32_t GetKaderDikte() const { return m_KaderDikte; }

private:
    void TekenKader(platform::DeviceContext* dc);
    void TekenKop(platform::DeviceContext* dc);
    void TekenVoet(platform::DeviceContext* dc);
    // The logo's picture, loaded again when the logo text changed.
    const platform::Picture* Logo(const std::string& logoTekst);

    std::string m_LogoNaam;
    std::optional<platform::Picture> m_Logo;
    platform::Colour m_KaderKleur;
    std::int32_t m_KaderDikte;
    kzlClass_Profiel* m_pProfiel;
};
