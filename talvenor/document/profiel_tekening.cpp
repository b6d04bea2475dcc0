#include "talvenor/document/profiel_tekening.h"

#include "framework/dxf_writer.h"
#include "framework/helpers/text_helpers.h"
#include "framework/text_drawing.h"
#include "platform/archive.h"
#include "talvenor/document/doc_ini.h"
#include "talvenor/document/locatie_record.h"
#include "talvenor/document/profiel.h"

namespace {

constexpr int tekeningVersie = 1;

// Header and footer around the profile (template parameter 200).
constexpr std::int32_t kopVoetRondProfiel = 1;

// Layout of header and footer, logical units.
constexpr std::int32_t kantlijn = 300;
constexpr std::int32_t kopTekstAfstand = 400;
constexpr std::int32_t kopLijnAfstand = 200;
constexpr std::int32_t tweedeLijnAfstand = 600;
constexpr std::int32_t kopLijnDikte = 50;
constexpr std::int32_t voetLijnDikte = 25;
constexpr std::int32_t fontSchaal = 20;

// The word that stands for the built-in logo, which this build does not carry.
constexpr const char* ingebouwdLogo = "ORVEL";

// A template font as the header and footer use it: height × 20, the rest of
// the shape left to the device.
platform::LogicalFont KopVoetFont(const platform::LogicalFont& font) {
    platform::LogicalFont gebruikt = font;
    gebruikt.height *= fontSchaal;
    gebruikt.width = 0;
    gebruikt.escapement = 0;
    gebruikt.orientation = 0;
    gebruikt.charSet = 0;
    gebruikt.outPrecision = 0;
    gebruikt.clipPrecision = 0;
    gebruikt.quality = 0;
    gebruikt.pitchAndFamily = 0;
    return gebruikt;
}

void Lijn(platform::DeviceContext* dc, std::int32_t x1, std::int32_t x2, std::int32_t y,
          std::int32_t dikte) {
    const platform::Pen oud = dc->selectPen({platform::PenStyle::solid, dikte, platform::black});
    dc->moveTo({x1, y});
    dc->lineTo({x2, y});
    dc->selectPen(oud);
}

// Draws the text centred at y in the font; its height.
std::int32_t GecentreerdeTekst(platform::DeviceContext* dc, const std::string& tekst,
                               const platform::LogicalFont& font, std::int32_t links,
                               std::int32_t rechts, std::int32_t y) {
    const platform::LogicalFont oudeFont = dc->selectFont(font);
    const std::uint32_t oudeUitlijning =
        dc->setTextAlign(platform::text_align::center | platform::text_align::top);
    const platform::BackgroundMode oudeAchtergrond =
        dc->setBackgroundMode(platform::BackgroundMode::transparent);
    dc->textOut({(links + rechts) / 2, y}, tekst);
    const std::int32_t hoogte = dc->textExtent(tekst).cy;
    dc->setBackgroundMode(oudeAchtergrond);
    dc->setTextAlign(oudeUitlijning);
    dc->selectFont(oudeFont);
    return hoogte;
}

} // namespace

kzlClass_ProfielTekening::kzlClass_ProfielTekening(kzlClass_Profiel* profiel, std::int32_t left,
                                                   std::int32_t top, std::int32_t right,
                                                   std::int32_t bottom, platform::Colour kaderKleur,
                                                   std::int32_t kaderDikte)
    : m_KaderKleur(kaderKleur), m_KaderDikte(kaderDikte), m_pProfiel(profiel) {
    // Kept as given: the profile's y axis points up, so its top lies above its bottom.
    setBoundRect({left, top, right, bottom});
}

void kzlClass_ProfielTekening::Serialize(platform::Archive& archive) {
    kzlClass_GrafischeComponent::Serialize(archive);
    if (archive.isStoring()) {
        archive << VersionRecord(tekeningVersie) << std::uint32_t(m_KaderKleur)
                << m_KaderDikte;
        return;
    }
    std::string versie;
    std::uint32_t kleur = 0;
    archive >> versie >> kleur >> m_KaderDikte;
    m_KaderKleur = kleur;
}

void kzlClass_ProfielTekening::Move(platform::Size by) {
    m_BoundRect.offset(by);
}

kzlClass_LocatieRecord* kzlClass_ProfielTekening::ZoekLocatieRecord(
    const kzlClass_ProfielLocatie* locatie) {
    for (kzlClass_GrafischeComponent* kind : m_Objects) {
        auto* record = dynamic_cast<kzlClass_LocatieRecord*>(kind);
        if (record && record->GetLocatie() == locatie)
            return record;
    }
    return nullptr;
}

void kzlClass_ProfielTekening::TekenKader(platform::DeviceContext* dc) {
    if (m_bUseGlobal && m_pGlobalPattern)
        m_pGlobalPattern->BeginDraw(dc, nullptr);
    const platform::Pen oudePen =
        dc->selectPen({platform::PenStyle::solid, m_KaderDikte, m_KaderKleur});
    const platform::Brush oudeBrush = dc->selectBrush(platform::Brush::null());
    if (!dc->isPrinting() && !dynamic_cast<kzlClass_DXFWriter*>(dc)) {
        platform::Rect kader = m_BoundRect;
        // Shrunk by the frame width towards the inside, whichever way y points.
        const std::int32_t dy = kader.top > kader.bottom ? -m_KaderDikte : m_KaderDikte;
        kader.left += m_KaderDikte;
        kader.right -= m_KaderDikte;
        kader.top += dy;
        kader.bottom -= dy;
        dc->rectangle(kader);
    }
    dc->selectBrush(oudeBrush);
    dc->selectPen(oudePen);
    if (m_bUseGlobal && m_pGlobalPattern)
        m_pGlobalPattern->EndDraw(dc, nullptr);
}

const platform::Picture* kzlClass_ProfielTekening::Logo(const std::string& logoTekst) {
    if (logoTekst != m_LogoNaam) {
        m_LogoNaam = logoTekst;
        m_Logo.reset();
        if (ToUpper(TrimStr(logoTekst)) != ingebouwdLogo)
            m_Logo = LoadPictureFile(logoTekst);
    }
    return m_Logo ? &*m_Logo : nullptr;
}

void kzlClass_ProfielTekening::TekenKop(platform::DeviceContext* dc) {
    const kzlClass_DocIni& instellingen = m_pProfiel->GetDocIni();
    std::string kopTekst;
    instellingen.GetTekstParameter(PROFIEL_HEADER, kopTekst);
    if (TrimStr(kopTekst).empty())
        return;
    std::int32_t logoHoogte = 0;
    instellingen.GetParameter(INI_PROFIEL_HEADERLOGOHEIGHT, &logoHoogte);
    std::string logoTekst;
    instellingen.GetTekstParameter(PROFIEL_HEADER_LOGO, logoTekst);
    platform::LogicalFont font;
    instellingen.GetFontParameter(PROFIEL_HEADER_FONT, &font);

    const platform::Rect& r = m_BoundRect;
    const std::int32_t tekstHoogte = GecentreerdeTekst(dc, kopTekst, KopVoetFont(font), r.left,
                                                       r.right, r.top - kopTekstAfstand);
    Lijn(dc, r.left + kantlijn, r.right - kantlijn, r.top - kopLijnAfstand, kopLijnDikte);
    std::int32_t tweedeLijn = r.top - tekstHoogte - tweedeLijnAfstand;
    if (!logoTekst.empty()) {
        const std::int32_t hoogte = logoHoogte > 0 ? logoHoogte : tekstHoogte;
        if (tekstHoogte < hoogte)
            tweedeLijn -= hoogte - tekstHoogte;
        const platform::Picture* logo = Logo(logoTekst);
        if (logo && logo->size.cy > 0) {
            const std::int32_t breedte =
                static_cast<std::int32_t>(std::int64_t(hoogte) * logo->size.cx / logo->size.cy);
            const std::int32_t x = r.left + kantlijn;
            const std::int32_t y = r.top - kopTekstAfstand;
            dc->drawPicture({x, y, x + breedte, y - hoogte}, *logo);
        }
    }
    Lijn(dc, r.left + kantlijn, r.right - kantlijn, tweedeLijn, kopLijnDikte);
}

void kzlClass_ProfielTekening::TekenVoet(platform::DeviceContext* dc) {
    const kzlClass_DocIni& instellingen = m_pProfiel->GetDocIni();
    std::string voetTekst;
    instellingen.GetTekstParameter(PROFIEL_FOOTER, voetTekst);
    if (TrimStr(voetTekst).empty())
        return;
    platform::LogicalFont font;
    instellingen.GetFontParameter(PROFIEL_FOOTER_FONT, &font);
    const platform::LogicalFont gebruikt = KopVoetFont(font);

    const platform::Rect& r = m_BoundRect;
    const platform::LogicalFont oudeFont = dc->selectFont(gebruikt);
    const std::int32_t tekstHoogte = dc->textExtent(voetTekst).cy;
    dc->selectFont(oudeFont);
    GecentreerdeTekst(dc, voetTekst, gebruikt, r.left, r.right,
                      r.bottom + tekstHoogte + kopTekstAfstand);
    Lijn(dc, r.left + kantlijn, r.right - kantlijn, r.bottom + kopLijnAfstand, voetLijnDikte);
    Lijn(dc, r.left + kantlijn, r.right - kantlijn, r.bottom + tekstHoogte + tweedeLijnAfstand,
         voetLijnDikte);
}

void kzlClass_ProfielTekening::Draw(platform::DeviceContext* dc, const SelectionList* selection) {
    SetTargetDC(dc);
    const bool detail = m_pProfiel && m_pProfiel->GetDetailModus() == 1;
    m_KaderKleur = detail ? detailKaderKleur : ontwerpKaderKleur;
    m_KaderDikte = detail ? 0 : ontwerpKaderDikte;
    DefineSelectionState(selection);
    TekenKader(dc);
    if (!m_pProfiel)
        return;
    std::int32_t modus = 0;
    m_pProfiel->GetDocIni().GetParameter(PROFIEL_HEADERFOOTER_MODE, &modus);
    if (modus == kopVoetRondProfiel) {
        TekenKop(dc);
        TekenVoet(dc);
    }
    m_pProfiel->SetTekenDoel(dynamic_cast<kzlClass_DXFWriter*>(dc));
    m_pProfiel->SetZichtbaarRect(m_ParentRect);
    m_pProfiel->Draw(dc, selection);
    ExecuteSelectionActions(dc);
}
