#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "framework/graphical_component.h"
#include "platform/colour.h"
#include "platform/picture.h"

class kzlClass_DocIni;
class kzlClass_LocatieRecord;
class kzlClass_Profiel;
class kzlClass_ProfielLocatie;

// The drawing sheet of a profile: covers the paper, draws its frame (red in
// draft mode, on screen only), the header and footer around the profile
// when the template asks for them there, and then the profile. Every drawn
// part of the profile is one of its children. y grows upwards: the bound
// rectangle is kept with its left edge left and its top edge above its bottom.
class kzlClass_ProfielTekening : public kzlClass_GrafischeComponent {
public:
    static constexpr platform::Colour detailKaderKleur = platform::white;
    static constexpr std::int32_t detailKaderDikte = 0;
    static constexpr platform::Colour ontwerpKaderKleur = platform::rgb(255, 0, 0);
    static constexpr std::int32_t ontwerpKaderDikte = 3;
    // The header and footer drawn around the profile (template parameter 200);
    // the views draw mode 2 on every printed page.
    static constexpr std::int32_t kopVoetRondProfiel = 1;
    // The logo text that selects the built-in logo (trimmed, in any case).
    static constexpr const char* ingebouwdLogoNaam = "ORVEL";
    static constexpr const char* penFout = "Pen creation failed drawing a line";

    kzlClass_ProfielTekening(kzlClass_Profiel* profiel, std::int32_t left, std::int32_t top,
                             std::int32_t right, std::int32_t bottom, platform::Colour kaderKleur,
                             std::int32_t kaderDikte);
    ~kzlClass_ProfielTekening() override;

    void Serialize(platform::Archive& archive) override;
    void Draw(platform::DeviceContext* dc, const SelectionList* selection) override;
    // Only the sheet's own rectangle moves.
    void Move(platform::Size by) override;
    std::string GetOmschrijving() override { return {}; }
    // The profile's services, else those set on it.
    const FrameworkServices* GetFrameworkServices() const override;

    // Header and footer of the profile's template around the rectangle, as far
    // as their texts are not blank.
    void TekenKopEnVoet(platform::DeviceContext& dc, const platform::Rect& rect);

    // The child location record that shows the profile location; null when none.
    kzlClass_LocatieRecord* ZoekLocatieRecord(const kzlClass_ProfielLocatie* locatie);

    // Command "Eigenschappen..." of the general menu: the settings wizard;
    // true when the settings changed.
    bool OnEigenschappen();

    kzlClass_Profiel* GetProfiel() const { return m_pProfiel; }
    platform::Colour GetKaderKleur() const { return m_KaderKleur; }
    std::int32_t GetKaderDikte() const { return m_KaderDikte; }
    const std::string& GetLogoNaam() const { return m_LogoNaam; }

private:
    void TekenKader(platform::DeviceContext& dc, bool naarDxf);
    void TekenKop(platform::DeviceContext& dc, const kzlClass_DocIni& docIni,
                  const platform::Rect& rect);
    void TekenVoet(platform::DeviceContext& dc, const kzlClass_DocIni& docIni,
                   const platform::Rect& rect);
    // Loads the logo the text names unless it is the one loaded already.
    void LaadLogo(const std::string& logo);

    std::string m_LogoNaam;
    std::optional<platform::Picture> m_Logo;
    platform::Colour m_KaderKleur = detailKaderKleur;
    std::int32_t m_KaderDikte = detailKaderDikte;
    kzlClass_Profiel* m_pProfiel;
};

// The bitmap of the built-in logo.
const platform::Picture& IngebouwdLogo();
