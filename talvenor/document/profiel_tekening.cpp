/*
 * Paints a profile sheet from back to front: the frame, then a header and footer if the template's
 * mode asks for them here, then the profile itself. Draw runs that sequence and picks the frame's
 * colour and thickness anew on each call from the detail mode of the profile. The header and
 * footer helpers read texts, fonts and logo from the profile's settings, and measure text because
 * the position of their lines depends on its height. Pens, brushes and fonts selected along the
 * way are put back afterwards. The logo is kept between draws under the name it was loaded by.
 */
#include "talvenor/document/profiel_tekening.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "framework/display_pattern.h"
#include "framework/dxf_writer.h"
#include "framework/framework_messages.h"
#include "framework/helpers/text_helpers.h"
#include "framework/text_drawing.h"
#include "platform/archive.h"
#include "platform/paths.h"
#include "talvenor/document/doc_ini.h"
#include "talvenor/document/locatie_record.h"
#include "talvenor/document/papier_bereik.h"
#include "talvenor/document/profiel.h"
#include "talvenor/document/profiel_instellingen_wizard.h"

namespace {

constexpr int tekeningVersie = 1;

// Layout of header and footer, in logical units (0.01 mm).
constexpr std::int32_t kantInspringing = 300;
// Distances are measured inwards from the top edge for the header and from the bottom edge for the
// footer. The text starts 400 in, with a line at 200. The second line lies at text height plus
// 600, which leaves 200 free on both sides of the text: a header text 500 high runs from 400 to
// 900 and its second line comes at 1100.
constexpr std::int32_t kopTekstAfstand = 400;
constexpr std::int32_t kopLijnAfstand = 200;
constexpr std::int32_t kopTweedeLijnAfstand = 600;
constexpr std::int32_t kopLijnBreedte = 50;
constexpr std::int32_t voetLijnBreedte = 25;

platform::LogicalFont KopVoetFont(const kzlClass_DocIni& docIni, int code) {
    platform::LogicalFont font;
    docIni.GetFontParameter(code, &font);
    return DrawingFont(font);
}

// The text starts out empty, and TekenKop and TekenVoet take a blank text as a sign to draw
// nothing.
std::string TekstParameter(const kzlClass_DocIni& docIni, int code) {
    std::string tekst;
    docIni.GetTekstParameter(code, tekst);
    return tekst;
}

void Lijn(platform::DeviceContext& dc, std::int32_t breedte, std::int32_t x1, std::int32_t x2,
          std::int32_t y) {
    const platform::Pen vorige =
        dc.selectPen({platform::PenStyle::solid, breedte, platform::black});
    dc.moveTo({x1, y});
    dc.lineTo({x2, y});
    dc.selectPen(vorige);
}

// The text centred between left and right with its top at y; its height.
std::int32_t GecentreerdeTekst(platform::DeviceContext& dc, const platform::LogicalFont& font,
                               const std::string& tekst, std::int32_t left, std::int32_t right,
                               std::int32_t y) {
    const platform::LogicalFont vorigeFont = dc.selectFont(font);
    // With this alignment the point given to textOut is the middle of the text's top edge, which
    // is why callers pass a top y and x is halfway between left and right: 10500 for 0 and 21000.
    const std::uint32_t vorigeUitlijning =
        dc.setTextAlign(platform::text_align::center | platform::text_align::top);
    const platform::BackgroundMode vorigeAchtergrond =
        dc.setBackgroundMode(platform::BackgroundMode::transparent);
    // Measured only after the font is selected, since the extent depends on it. The absolute value
    // keeps the height positive whichever sign the extent has, as callers add and subtract it.
    const std::int32_t hoogte = std::abs(dc.textExtent(tekst).cy);
    dc.textOut({left + (right - left) / 2, y}, tekst);
    dc.setBackgroundMode(vorigeAchtergrond);
    dc.setTextAlign(vorigeUitlijning);
    dc.selectFont(vorigeFont);
    return hoogte;
}

// The upper and lower edge of a rectangle whichever way its y runs.
std::int32_t Bovenkant(const platform::Rect& rect) {
    return std::max(rect.top, rect.bottom);
}

std::int32_t Onderkant(const platform::Rect& rect) {
    return std::min(rect.top, rect.bottom);
}

// The built-in logo: the word in white capitals on a dark blue band, as a
// 24-bit bitmap file.
platform::Picture MaakIngebouwdLogo() {
    // Five columns per letter, seven rows, top row first.
    static constexpr std::array<const char*, 7> letters = {
        ".###. ####. #...# ##### #....", "#...# #...# #...# #.... #....",
        "#...# #...# #...# #.... #....", "#...# ####. #...# ####. #....",
        "#...# #.#.. .#.#. #.... #....", "#...# #..#. .#.#. #.... #....",
        ".###. #...# ..#.. ##### #####",
    };
    constexpr int schaal = 4;
    constexpr int rand = 2;
    const int tekens = static_cast<int>(std::strlen(letters[0]));
    const int breedte = (tekens + 2 * rand) * schaal;
    const int hoogte = (static_cast<int>(letters.size()) + 2 * rand) * schaal;
    // Bitmap rows are padded to a multiple of four bytes. The 29 columns plus a border of 2 on
    // each side, scaled by 4, give 132 pixels or 396 bytes, which needs no padding; 133 pixels
    // would take 399 bytes and be padded to 400.
    const int regelLengte = (breedte * 3 + 3) / 4 * 4;
    const std::uint32_t pixelBytes = static_cast<std::uint32_t>(regelLengte * hoogte);

    std::string bytes;
    // Appends a number with its lowest byte first, as the bitmap format wants, whatever the byte
    // order of the machine. The file size 17478 (hex 4446) in four bytes becomes 46 44 00 00.
    auto woord = [&bytes](std::uint32_t waarde, int lengte) {
        for (int i = 0; i < lengte; ++i) {
            bytes.push_back(static_cast<char>((waarde >> (8 * i)) & 0xFF));
        }
    };
    bytes += "BM";
    // The file header takes 14 bytes and the info header 40, so the pixels start at byte 54. With
    // 44 rows of 396 bytes the whole file is 54 + 17424 = 17478 bytes.
    woord(14 + 40 + pixelBytes, 4);
    woord(0, 4);
    woord(14 + 40, 4);
    woord(40, 4);
    woord(static_cast<std::uint32_t>(breedte), 4);
    // A positive height tells readers that the rows are stored bottom-up, so it belongs together
    // with the descending row loop below.
    woord(static_cast<std::uint32_t>(hoogte), 4);
    woord(1, 2);
    woord(24, 2);
    woord(0, 4);
    woord(pixelBytes, 4);
    woord(2835, 4);
    woord(2835, 4);
    woord(0, 4);
    woord(0, 4);
    // Rows bottom-up, pixels as blue, green, red.
    for (int rij = hoogte - 1; rij >= 0; --rij) {
        std::string regel;
        for (int kolom = 0; kolom < breedte; ++kolom) {
            // Maps a pixel back to a cell of the letter table. Pixel rows 0 to 7 give -2 and -1,
            // which is border; row 8 gives letter row 0, and rows 36 to 43 give 7 and 8, past the
            // last letter row. The range checks must come before the table lookup.
            const int letterRij = rij / schaal - rand;
            const int letterKolom = kolom / schaal - rand;
            const bool letter = letterRij >= 0 && letterRij < static_cast<int>(letters.size()) &&
                                letterKolom >= 0 && letterKolom < tekens &&
                                letters[std::size_t(letterRij)][letterKolom] == '#';
            regel += letter ? std::string("\xFF\xFF\xFF", 3) : std::string("\x80\x30\x10", 3);
        }
        regel.resize(std::size_t(regelLengte), '\0');
        bytes += regel;
    }
    return *platform::pictureFromBytes(std::move(bytes));
}

} // namespace

const platform::Picture& IngebouwdLogo() {
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const platform::Picture logo = MaakIngebouwdLogo();
    return logo;
}

kzlClass_ProfielTekening::kzlClass_ProfielTekening(kzlClass_Profiel* profiel, std::int32_t left,
                                                   std::int32_t top, std::int32_t right,
                                                   std::int32_t bottom, platform::Colour kaderKleur,
                                                   std::int32_t kaderDikte)
    : m_KaderKleur(kaderKleur), m_KaderDikte(kaderDikte), m_pProfiel(profiel) {
    // The corners may be passed in either order. With y growing upwards the top is the larger
    // value: tops and bottoms of 0 and 29700 are kept as top 29700, bottom 0.
    m_BoundRect = {std::min(left, right), std::max(top, bottom), std::max(left, right),
                   std::min(top, bottom)};
}

kzlClass_ProfielTekening::~kzlClass_ProfielTekening() = default;

void kzlClass_ProfielTekening::Serialize(platform::Archive& archive) {
    kzlClass_GrafischeComponent::Serialize(archive);
    if (archive.isStoring()) {
        // The order must match the reading below: version, colour, thickness, after the base class
        // data. The profile pointer and the logo are not stored.
        archive << VersionRecord(tekeningVersie) << std::uint32_t(m_KaderKleur) << m_KaderDikte;
        return;
    }
    std::string versie;
    std::uint32_t kleur = 0;
    // The version text is read to get past it; the fields that follow do not depend on its value.
    // Colour and thickness hold only until the next Draw, which sets both again.
    archive >> versie >> kleur >> m_KaderDikte;
    m_KaderKleur = kleur;
    papier_bereik::ControleerRect(m_BoundRect, "De plaats van het tekenvel");
    papier_bereik::ControleerPositie(m_KaderDikte, "De kaderdikte van het tekenvel");
}

void kzlClass_ProfielTekening::Move(platform::Size by) {
    m_BoundRect.offset(by);
}

const FrameworkServices* kzlClass_ProfielTekening::GetFrameworkServices() const {
    return m_pProfiel ? m_pProfiel->GetFrameworkServices()
                      : kzlClass_GrafischeComponent::GetFrameworkServices();
}

void kzlClass_ProfielTekening::Draw(platform::DeviceContext* dc, const SelectionList* selection) {
    if (!dc) {
        return;
    }
    SetTargetDC(dc);
    // Null for any device other than a DXF writer. The frame is left out for DXF, and the profile
    // receives this pointer as its drawing target before it draws.
    auto* dxf = dynamic_cast<kzlClass_DXFWriter*>(dc);
    const bool detail = m_pProfiel && m_pProfiel->GetDetailModus() == 1;
    m_KaderKleur = detail ? detailKaderKleur : ontwerpKaderKleur;
    m_KaderDikte = detail ? detailKaderDikte : ontwerpKaderDikte;

    DefineSelectionState(selection);
    // The pattern, when in use, encloses the frame only; EndDraw comes before the header, footer
    // and profile.
    kzlClass_WeergavePatroon* patroon = m_bUseGlobal ? m_pGlobalPattern : nullptr;
    if (patroon) {
        patroon->BeginDraw(dc, selection);
    }
    TekenKader(*dc, dxf != nullptr);
    if (patroon) {
        patroon->EndDraw(dc, selection);
    }
    // A sheet without a profile shows just its frame, but the selection actions still run, as they
    // do at the end of a full draw.
    if (!m_pProfiel) {
        ExecuteSelectionActions(dc);
        return;
    }
    std::int32_t modus = 0;
    m_pProfiel->GetDocIni().GetParameter(PROFIEL_HEADERFOOTER_MODE, &modus);
    if (modus == kopVoetRondProfiel) {
        if (platform::DeviceContext* doel = DrawingDC()) {
            TekenKopEnVoet(*doel, m_BoundRect);
        }
    }
    // Target and visible rectangle are handed over before the profile's Draw, so that they are
    // those of this drawing pass.
    m_pProfiel->SetTekenDoel(dxf);
    m_pProfiel->SetZichtbaarRect(m_ParentRect);
    m_pProfiel->Draw(dc, selection);
    ExecuteSelectionActions(dc);
}

void kzlClass_ProfielTekening::TekenKader(platform::DeviceContext& dc, bool naarDxf) {
    const auto pen = platform::Pen::create(0, m_KaderDikte, m_KaderKleur);
    if (!pen) {
        // Drawing goes on without the frame rather than ending the program.
        ShowFrameworkMessage(GetFrameworkServices(), penFout);
        return;
    }
    const platform::Pen vorigePen = dc.selectPen(*pen);
    // The null brush leaves the inside unfilled, so that the rectangle draws an outline only.
    const std::optional<platform::Brush> vorigeBrush =
        dc.selectStockObject(platform::stock::nullBrush);
    if (!dc.isPrinting() && !naarDxf) {
        platform::Rect kader = m_BoundRect;
        // The bound rectangle has its top above its bottom. Its edges are put in ascending order
        // first, so that deflating moves them inwards: 0 to 29700 becomes 3 to 29697 with a
        // thickness of 3.
        kader.normalize();
        kader.deflate(m_KaderDikte, m_KaderDikte);
        dc.rectangle(kader);
    }
    if (vorigeBrush) {
        dc.selectBrush(*vorigeBrush);
    }
    dc.selectPen(vorigePen);
}

void kzlClass_ProfielTekening::TekenKopEnVoet(platform::DeviceContext& dc,
                                              const platform::Rect& rect) {
    if (!m_pProfiel) {
        return;
    }
    const kzlClass_DocIni& docIni = m_pProfiel->GetDocIni();
    TekenKop(dc, docIni, rect);
    TekenVoet(dc, docIni, rect);
}

void kzlClass_ProfielTekening::TekenKop(platform::DeviceContext& dc, const kzlClass_DocIni& docIni,
                                        const platform::Rect& rect) {
    const std::string kop = TekstParameter(docIni, PROFIEL_HEADER);
    // A header text of blanks suppresses the whole header, including the logo and both lines.
    if (TrimStr(kop).empty()) {
        return;
    }
    std::int32_t logoHoogte = 0;
    docIni.GetParameter(INI_PROFIEL_HEADERLOGOHEIGHT, &logoHoogte);
    const std::string logo = TekstParameter(docIni, PROFIEL_HEADER_LOGO);
    const std::int32_t top = Bovenkant(rect);

    // The text is drawn first because its height sets the second line and is the logo's height
    // when the settings give none.
    const std::int32_t tekstHoogte =
        GecentreerdeTekst(dc, KopVoetFont(docIni, PROFIEL_HEADER_FONT), kop, rect.left, rect.right,
                          top - kopTekstAfstand);
    Lijn(dc, kopLijnBreedte, rect.left + kantInspringing, rect.right - kantInspringing,
         top - kopLijnAfstand);
    std::int32_t tweedeLijn = top - tekstHoogte - kopTweedeLijnAfstand;

    if (!logo.empty()) {
        LaadLogo(logo);
        if (m_Logo && m_Logo->size.cy > 0) {
            std::int32_t hoogte = tekstHoogte;
            if (logoHoogte > 0) {
                hoogte = logoHoogte;
                if (tekstHoogte < logoHoogte) {
                    // A logo higher than the text pushes the second line down by the difference.
                    // With top 29700, text 500 and logo 800 the line moves from 28600 to 28300,
                    // 200 below the logo's lower edge at 28500. A lower logo leaves the line under
                    // the text.
                    tweedeLijn -= logoHoogte - tekstHoogte;
                }
            }
            // The width follows from the picture's proportions: a picture three times as wide as
            // high gets 2400 at height 800. The product is taken in 64 bits so that it cannot
            // overflow, and the check on cy above prevents a division by zero.
            const std::int32_t breedte =
                static_cast<std::int32_t>(std::int64_t(m_Logo->size.cx) * hoogte / m_Logo->size.cy);
            const std::int32_t x = rect.left + kantInspringing;
            const std::int32_t y = top - kopTekstAfstand;
            dc.drawPicture({x, y, x + breedte, y - hoogte}, *m_Logo);
        }
    }
    Lijn(dc, kopLijnBreedte, rect.left + kantInspringing, rect.right - kantInspringing, tweedeLijn);
}

void kzlClass_ProfielTekening::TekenVoet(platform::DeviceContext& dc, const kzlClass_DocIni& docIni,
                                         const platform::Rect& rect) {
    const std::string voet = TekstParameter(docIni, PROFIEL_FOOTER);
    if (TrimStr(voet).empty()) {
        return;
    }
    const std::int32_t bottom = Onderkant(rect);
    const platform::LogicalFont font = KopVoetFont(docIni, PROFIEL_FOOTER_FONT);
    const platform::LogicalFont vorigeFont = dc.selectFont(font);
    // The footer is measured before it is drawn, because it stands on the bottom edge while text
    // is placed by its top. With bottom 0 and height 500 the text runs from 900 down to 400,
    // between lines at 200 and 1100.
    const std::int32_t tekstHoogte = std::abs(dc.textExtent(voet).cy);
    dc.selectFont(vorigeFont);

    GecentreerdeTekst(dc, font, voet, rect.left, rect.right,
                      bottom + tekstHoogte + kopTekstAfstand);
    Lijn(dc, voetLijnBreedte, rect.left + kantInspringing, rect.right - kantInspringing,
         bottom + kopLijnAfstand);
    Lijn(dc, voetLijnBreedte, rect.left + kantInspringing, rect.right - kantInspringing,
         bottom + tekstHoogte + kopTweedeLijnAfstand);
}

void kzlClass_ProfielTekening::LaadLogo(const std::string& logo) {
    if (logo == m_LogoNaam) {
        return;
    }
    if (KeyText(logo) == ingebouwdLogoNaam) {
        m_Logo = IngebouwdLogo();
    } else {
        m_Logo = LoadPictureFile(platform::toNativePath(logo));
    }
    // Remembered even when loading gave no picture, so a name that fails is not tried again at
    // every draw. A file changed under the same name is picked up only after another logo has been
    // loaded.
    m_LogoNaam = logo;
}

kzlClass_LocatieRecord*
kzlClass_ProfielTekening::ZoekLocatieRecord(const kzlClass_ProfielLocatie* locatie) {
    for (kzlClass_GrafischeComponent* kind : m_Objects) {
        auto* record = dynamic_cast<kzlClass_LocatieRecord*>(kind);
        // Compares addresses, not contents: a copy of a location finds nothing. The first match in
        // child order wins.
        if (record && record->GetLocatie() == locatie) {
            return record;
        }
    }
    return nullptr;
}

bool kzlClass_ProfielTekening::OnEigenschappen() {
    return m_pProfiel && OpenProfielInstellingen(*m_pProfiel);
}
