/*
 * Holds the settings of a profile page: integers, texts, fonts and line lists reached by numeric
 * code, and component parameters reached by component name. Integer codes go through one table
 * that gives each its default and its slot in the value array, while the outer and inner
 * rectangles are derived from sizes, margins and header or footer heights and kept until
 * BerekenRects runs again. Serialize sends both directions through Record, so writing and reading
 * share one field order, with the version deciding which fields exist. A load ends by checking the
 * paper values, and an archive error puts the defaults back before it is passed on.
 */
#include "talvenor/document/doc_ini.h"

#include "framework/framework_messages.h"
#include "framework/helpers/conversion_helpers.h"
#include "framework/helpers/font_text.h"
#include "framework/helpers/text_helpers.h"
#include "platform/archive.h"
#include "talvenor/document/boorstaat_template.h"
#include "talvenor/document/boorstaat_template_lezen.h"
#include "talvenor/document/papier_bereik.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <limits>
#include <string>

namespace {

struct IntegerParameter {
    int code;
    std::int32_t standaard;
    // Setting it recomputes the rectangles.
    bool herberekent;
};

// A row's position is also its index in m_Waarden. Rows may be reordered without touching stored
// documents, because Record picks values by code; a new row gets a default and a slot but is not
// stored until Record names it too.
constexpr IntegerParameter integerParameters[] = {
    {INI_X_SIZE, 100000, true},
    {INI_Y_SIZE, 100000, true},
    {INI_USER_X_SIZE, 29700, false},
    {INI_USER_Y_SIZE, 21000, false},
    {INI_SCALE, 101, false},
    {PROFIEL_HEADERFOOTER_MODE, 1, true},
    {INI_PROFIEL_HEADERLOGOHEIGHT, 0, true},
    {INI_OUTER_LEFT_MARGE, 100, true},
    {INI_OUTER_RIGHT_MARGE, 100, true},
    {INI_OUTER_TOP_MARGE, 100, true},
    {INI_OUTER_BOTTOM_MARGE, 100, true},
    {INI_INNER_LEFT_MARGE, 2500, true},
    {INI_INNER_RIGHT_MARGE, 2500, true},
    {INI_INNER_TOP_MARGE, 2500, true},
    {INI_INNER_BOTTOM_MARGE, 2500, true},
    {INI_X_AS_DISTURBANCE, 1, false},
    {INI_X_AS_SCALE, 30000, false},
    {INI_LEFT_X_DISTANCE, 0, false},
    {INI_Y_AS_SCALE, 150, false},
    {INI_LOCATION_COLUMN_WIDTH, 600, false},
    {INI_X_SCALE_AUTOMATIC, 1, false},
    {INI_Y_SCALE_AUTOMATIC, 1, false},
    {INI_MIN_DEPTH, 0, false},
    {INI_MAX_DEPTH, 0, false},
    {INI_MIN_WIDTH, 0, false},
    {INI_MAX_WIDTH, 0, false},
    {INI_RIGHT_X_DISTANCE, 0, false},
    {INI_FORCE_NAP, 1, false},
    {INI_FORCE_MAAIVELD, 1, false},
    {INI_WIZ_PAPIERINSTELLING_KEUZE, 1, false},
    {INI_WIZ_XSCHAALINSTELLING_KEUZE, 1, false},
    {INI_WIZ_YSCHAALINSTELLING_KEUZE, 1, false},
    {INI_SHOW_KOLOMKOPPEN, 1, false},
    {INI_KOLOMKOPPEN_ORIENTATIE, 2, false},
    {INI_SHOW_OBJECTNUMMERS, 1, false},
    {INI_OBJECTNUMMERS_ORIENTATIE, 3, false},
    {INI_PV_IS_VIEWER, 0, false},
    {INI_PV_START_WIZARD, 1, false},
    {INI_PV_MAY_CHANGE_LOOK, 1, false},
    {INI_PV_MAY_CHANGE_DATA, 1, false},
    {INI_PV_MAY_CHANGE_GLOBAL_PATTERN, 1, false},
    {INI_PV_MAY_CHANGE_SCALE, 1, false},
    {INI_PV_MAY_CHANGE_PAPERSIZE, 1, false},
    {INI_PV_MAY_CHANGE_RORUDOZ, 1, false},
    {INI_PV_MAY_CHANGE_DIVERS_PROPERTIES, 1, false},
    {INI_PV_MAY_USE_SYSTEM_MENU, 1, false},
    {INI_PV_MAY_USE_PROFIEL_MENU, 1, false},
    {INI_PV_DISPLAY_PROFIEL_TAB, 1, false},
    {INI_PV_DISPLAY_KAART_TAB, 1, false},
    {INI_PV_DISPLAY_RAPPORT_TAB, 1, false},
    {INI_PV_DISPLAY_ENKELELOCATIE_TAB, 1, false},
    {INI_PV_DISPLAY_3D_TAB, 0, false},
};

// A linear search that returns a pointer into the table itself, so that Waarde can subtract the
// table's start to get the index. Null for a code without a row.
const IntegerParameter* FindParameter(int code) {
    const auto found = std::find_if(std::begin(integerParameters), std::end(integerParameters),
                                    [code](const IntegerParameter& p) { return p.code == code; });
    return found == std::end(integerParameters) ? nullptr : found;
}

constexpr std::int32_t kolomkoppenFontHeight = 6;
constexpr std::int32_t objectnummersFontHeight = 16;
constexpr std::int32_t headerFooterFontHeight = 16;

platform::LogicalFont StandaardFont(std::int32_t height) {
    platform::LogicalFont font;
    font.height = height;
    font.weight = platform::LogicalFont::normalWeight;
    font.setFaceName("Arial");
    return font;
}

// Header and footer lie around the profile only in this mode.
constexpr std::int32_t headerFooterAroundProfile = 1;
// A header or footer line: (font height + 8) × 50; a logo needs 400 more than its height.
constexpr std::int32_t headerLineExtra = 8;
constexpr std::int32_t headerLineFactor = 50;
constexpr std::int32_t logoExtra = 400;

// Lengths read from a damaged file may be anything: sums saturate instead of overflowing.
std::int32_t Saturated(std::int64_t value) {
    // The sum must already be made in 64 bits, or it would overflow before it gets here. A header
    // font height of 100000000 gives (100000000 + 8) × 50 = 5000000400, which becomes 2147483647.
    return std::int32_t(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                 std::numeric_limits<std::int32_t>::max()));
}

// How a refused document names a setting.
std::string InstellingNaam(int code) {
    return "Profielinstelling " + std::to_string(code);
}

constexpr int firstVersion = 5;
constexpr int currentVersion = 10;
constexpr char versionPrefix[] = "VERSION=";

// The record version of the text, compared exactly; 0 for any other text.
int RecordVersion(const std::string& text) {
    // Only "VERSION=5" up to "VERSION=10" match; "VERSION=11", "VERSION=05" or a trailing space
    // give 0.
    for (int version = firstVersion; version <= currentVersion; ++version)
        if (text == versionPrefix + std::to_string(version))
            return version;
    return 0;
}

// One field of the record, written or read as the archive goes.
class RecordFields {
public:
    // Keeps a reference, so the archive must outlive this object.
    explicit RecordFields(platform::Archive& archive) : m_Archive(archive) {}

    bool Storing() const { return m_Archive.isStoring(); }

    // The same call serves both directions, so the order of calls is the record's layout and
    // cannot differ between writing and reading.
    template <class Value> void Field(Value& value) {
        if (Storing())
            m_Archive << value;
        else
            m_Archive >> value;
    }
    // A field no version uses: written with its fixed value, read and ignored.
    template <class Value> void Reserved(Value written) { Field(written); }
    // As its font text.
    void Font(platform::LogicalFont& font) {
        // The text starts empty when reading and is filled by Field; the font is replaced only
        // after that read has succeeded.
        std::string text = Storing() ? LogFontToStr(font) : std::string();
        Field(text);
        if (!Storing())
            font = StrToLogFont(text);
    }
    // A count, then that many lines; reading replaces the lines.
    void Lines(kzlClass_DocIni::Regels& lines) {
        // When storing, Count returns the size passed in; when reading, that size is overwritten
        // by the stored number. Two lines are written as 2, line, line; an empty list as just 0,
        // which reads back as an empty list.
        const std::uint32_t count = Count(std::uint32_t(lines.size()));
        if (Storing()) {
            for (std::string& line : lines)
                Field(line);
            return;
        }
        // Grown line by line: a damaged count ends at the archive's end.
        lines.clear();
        for (std::uint32_t i = 0; i < count; ++i)
            Field(lines.emplace_back());
    }
    // The number written, or the number read.
    std::uint32_t Count(std::uint32_t written) {
        // The parameter is a local copy, so reading into it leaves the caller's value alone; the
        // result is what counts.
        Field(written);
        return written;
    }

private:
    platform::Archive& m_Archive;
};

// The text up to the first tab, or the whole text without one.
std::string FirstField(std::string line) {
    // The by-value parameter is a working copy: sGetNextPart takes the part it returns off the
    // text.
    return sGetNextPart(line, "\t");
}

// The first call drops the first field, so "K\t12\tT" gives "12".
std::string SecondField(std::string line) {
    sGetNextPart(line, "\t");
    return sGetNextPart(line, "\t");
}

} // namespace

kzlClass_DocIni::kzlClass_DocIni() : kzlClass_DocIni(std::string()) {}

// m_Waarden must have its full size before SetStandaardWaarden runs, since that writes through
// Waarde. The report template made here stays the same object from then on; later calls only fill
// it.
kzlClass_DocIni::kzlClass_DocIni(const std::string& naam)
    : m_Naam(naam), m_Waarden(std::size(integerParameters)),
      m_pBoorstaatTemplate(std::make_unique<kzlClass_BoorstaatTemplate>()) {
    SetStandaardWaarden();
}

// Defaulted here, where kzlClass_BoorstaatTemplate is a complete type, as unique_ptr needs to
// delete it.
kzlClass_DocIni::~kzlClass_DocIni() = default;

// Resets the integers, four texts, the four fonts and the rectangles. The name, the description,
// the line lists, the component parameters and the report template keep what they hold.
void kzlClass_DocIni::SetStandaardWaarden() {
    // Several of these calls recompute the rectangles from values that are only partly reset;
    // those results are provisional.
    for (const IntegerParameter& parameter : integerParameters)
        SetParameter(parameter.code, parameter.standaard);
    for (int code :
         {PROFIEL_HEADER, PROFIEL_HEADER_LOGO, PROFIEL_FOOTER, INI_PV_TEMPLATE_COMPONENT})
        SetTekstParameter(code, std::string());
    SetFontParameter(INI_KOLOMKOPPEN_FONT, StandaardFont(kolomkoppenFontHeight));
    SetFontParameter(INI_OBJECTNUMMERS_FONT, StandaardFont(objectnummersFontHeight));
    SetFontParameter(PROFIEL_HEADER_FONT, StandaardFont(headerFooterFontHeight));
    SetFontParameter(PROFIEL_FOOTER_FONT, StandaardFont(headerFooterFontHeight));
    // Needed last: on an object that had a header or footer text, the loop above still counted its
    // height, because the texts are cleared only afterwards.
    BerekenRects(1);
}

// Null for a code without a row in the table. The pointer leads straight into m_Waarden, so
// writing through it skips the recomputation that SetParameter does; Load and Record rely on
// BerekenRects being called later.
std::int32_t* kzlClass_DocIni::Waarde(int code) {
    const IntegerParameter* parameter = FindParameter(code);
    return parameter ? &m_Waarden[std::size_t(parameter - integerParameters)] : nullptr;
}

const std::int32_t* kzlClass_DocIni::Waarde(int code) const {
    // The cast selects the other overload; without it this function would call itself without end.
    // The const object is not changed, as the other overload only looks up an address.
    return const_cast<kzlClass_DocIni*>(this)->Waarde(code);
}

// The code must have a row in the table: the pointer is used without a check. Use GetParameter for
// codes that may be unknown or computed.
std::int32_t kzlClass_DocIni::Parameter(int code) const {
    return *Waarde(code);
}

// Returns 1 when stored and 0, with nothing changed, for a code without a row. That includes the
// header and footer heights and the hard margins, which GetParameter computes and nobody can set.
int kzlClass_DocIni::SetParameter(int code, std::int32_t waarde) {
    std::int32_t* stored = Waarde(code);
    if (!stored)
        return 0;
    *stored = waarde;
    // FindParameter cannot give null here, since Waarde found the same row above.
    if (FindParameter(code)->herberekent)
        BerekenRects(1);
    return 1;
}

// The larger of the text line and the logo, or 0 without header text, even when a logo is set.
// With the default font height 16 the text needs (16 + 8) × 50 = 1200; a logo height of 1000 needs
// 1400 and wins, one of 0 needs 400 and does not.
std::int32_t kzlClass_DocIni::KopHoogte() const {
    if (m_HeaderText.empty() || Parameter(PROFIEL_HEADERFOOTER_MODE) != headerFooterAroundProfile)
        return 0;
    return Saturated(
        std::max((std::int64_t(m_HeaderFont.height) + headerLineExtra) * headerLineFactor,
                 std::int64_t(Parameter(INI_PROFIEL_HEADERLOGOHEIGHT)) + logoExtra));
}

// As KopHoogte, but a footer has no logo to make room for: font height 16 gives 1200.
std::int32_t kzlClass_DocIni::VoetHoogte() const {
    if (m_FooterText.empty() || Parameter(PROFIEL_HEADERFOOTER_MODE) != headerFooterAroundProfile)
        return 0;
    return Saturated((std::int64_t(m_FooterFont.height) + headerLineExtra) * headerLineFactor);
}

// Half the difference between the user size and the paper size, rounded towards zero; negative
// when the paper size is the larger. The defaults give (29700 - 100000) / 2 = -35150 across and
// (21000 - 100000) / 2 = -39500 down.
std::int32_t kzlClass_DocIni::HardeMarge(int userSizeCode, int paperSizeCode) const {
    return Saturated((std::int64_t(Parameter(userSizeCode)) - Parameter(paperSizeCode)) / 2);
}

int kzlClass_DocIni::GetParameter(int code, std::int32_t* waarde) const {
    // These four are worked out at each call from the current settings, so they can't lag behind
    // them as the kept rectangles can.
    switch (code) {
    case PROFIEL_HEADER_HEIGHT:
        *waarde = KopHoogte();
        return 1;
    case PROFIEL_FOOTER_HEIGHT:
        *waarde = VoetHoogte();
        return 1;
    case INI_HARD_X_MARGE:
        *waarde = HardeMarge(INI_USER_X_SIZE, INI_X_SIZE);
        return 1;
    case INI_HARD_Y_MARGE:
        *waarde = HardeMarge(INI_USER_Y_SIZE, INI_Y_SIZE);
        return 1;
    default:
        break;
    }
    // An unknown code returns 0 and leaves the caller's variable as it was.
    const std::int32_t* stored = Waarde(code);
    if (!stored)
        return 0;
    *waarde = *stored;
    return 1;
}

// INI_NAME is deliberately absent from these cases as far as callers go: SetTekstParameter handles
// it itself, and GetTekstParameter returns 0 for it.
std::string* kzlClass_DocIni::Tekst(int code) {
    switch (code) {
    case INI_DESCRIPTION:
        return &m_Omschrijving;
    case PROFIEL_HEADER:
        return &m_HeaderText;
    case PROFIEL_HEADER_LOGO:
        return &m_Logo;
    case PROFIEL_FOOTER:
        return &m_FooterText;
    case INI_PV_TEMPLATE_COMPONENT:
        return &m_TemplateComponent;
    default:
        return nullptr;
    }
}

int kzlClass_DocIni::SetTekstParameter(int code, const std::string& tekst) {
    // INI_NONE counts as success and changes nothing, in the text and font setters and getters
    // alike.
    if (code == INI_NONE)
        return 1;
    if (code == INI_NAME) {
        m_Naam = tekst;
        return 1;
    }
    std::string* stored = Tekst(code);
    if (!stored)
        return 0;
    *stored = tekst;
    return 1;
}

int kzlClass_DocIni::GetTekstParameter(int code, std::string& tekst) const {
    if (code == INI_NONE)
        return 1;
    // The cast only reaches the shared lookup; the text is read, not written.
    const std::string* stored = const_cast<kzlClass_DocIni*>(this)->Tekst(code);
    if (!stored)
        return 0;
    tekst = *stored;
    return 1;
}

platform::LogicalFont* kzlClass_DocIni::Font(int code) {
    switch (code) {
    case INI_KOLOMKOPPEN_FONT:
        return &m_KolomkoppenFont;
    case INI_OBJECTNUMMERS_FONT:
        return &m_ObjectnummersFont;
    case PROFIEL_HEADER_FONT:
        return &m_HeaderFont;
    case PROFIEL_FOOTER_FONT:
        return &m_FooterFont;
    default:
        return nullptr;
    }
}

const platform::LogicalFont* kzlClass_DocIni::Font(int code) const {
    return const_cast<kzlClass_DocIni*>(this)->Font(code);
}

// Only stores the font. A new header or footer font shows in KopHoogte or VoetHoogte at once, but
// in the inner rectangle only after the next BerekenRects.
int kzlClass_DocIni::SetFontParameter(int code, platform::LogicalFont font) {
    if (code == INI_NONE)
        return 1;
    platform::LogicalFont* stored = Font(code);
    if (!stored)
        return 0;
    *stored = font;
    return 1;
}

int kzlClass_DocIni::GetFontParameter(int code, platform::LogicalFont* font) const {
    if (code == INI_NONE)
        return 1;
    const platform::LogicalFont* stored = Font(code);
    if (!stored)
        return 0;
    *font = *stored;
    return 1;
}

// Hands out the rectangles as last computed; it does not recompute them. An unknown code returns 0
// and leaves the caller's rectangle alone.
int kzlClass_DocIni::GetRect(int code, platform::Rect* rect) const {
    switch (code) {
    case INI_PROFILE_INNER_RECT:
        *rect = m_InnerRect;
        return 1;
    case INI_PROFILE_OUTER_RECT:
        *rect = m_OuterRect;
        return 1;
    default:
        return 0;
    }
}

// The list codes must be consecutive, from DEF_INTERPRET_KOPPELING up to
// INTERPRET_RORUDOZ_KOPPELING_TOEGEPAST, because the distance from the first code is the index in
// m_Lijsten.
kzlClass_DocIni::Regels* kzlClass_DocIni::Lijst(int code) {
    if (code < DEF_INTERPRET_KOPPELING || code > INTERPRET_RORUDOZ_KOPPELING_TOEGEPAST)
        return nullptr;
    return &m_Lijsten[code - DEF_INTERPRET_KOPPELING];
}

const kzlClass_DocIni::Regels* kzlClass_DocIni::Lijst(int code) const {
    return const_cast<kzlClass_DocIni*>(this)->Lijst(code);
}

int kzlClass_DocIni::SetLijst(int code, const Regels& regels) {
    Regels* stored = Lijst(code);
    if (!stored)
        return 0;
    *stored = regels;
    return 1;
}

void kzlClass_DocIni::GetLijst(int code, Regels& regels) const {
    // Cleared first, so that an unknown code gives an empty list instead of the caller's old
    // lines; there is no result code to tell the two apart.
    regels.clear();
    if (const Regels* stored = Lijst(code))
        regels = *stored;
}

int kzlClass_DocIni::AddLijstRegel(int code, const std::string& regel) {
    // Lines can be added to these two lists only. The two lists of applied links are refused here
    // and can only be replaced whole, by SetLijst or by reading.
    if (code != DEF_INTERPRET_KOPPELING && code != INTERPRET_RORUDOZ_KOPPELING)
        return 0;
    Lijst(code)->push_back(regel);
    return 1;
}

// A list carries no name of its own: the first field of its first line says which component it
// belongs to. Both names are compared in their KeyText form, and the first match wins.
ComponentParameterRegels* ZoekComponentParameterLijst(ComponentParameterLijsten& lijsten,
                                                      const std::string& component) {
    const std::string sleutel = KeyText(component);
    // The test for empty must come first, since front() on an empty list is undefined.
    for (ComponentParameterRegels& lijst : lijsten)
        if (!lijst.empty() && KeyText(FirstField(lijst.front())) == sleutel)
            return &lijst;
    return nullptr;
}

// A line is component, code, type, value, name and description, separated by tabs. The code
// identifies it within the list: setting code 7 again replaces that whole line in its place, and a
// new code goes to the end. A component without a list gets one holding just this line.
void SetComponentParameter(ComponentParameterLijsten& lijsten, const std::string& component,
                           int code, const std::string& type, const std::string& waarde,
                           const std::string& naam, const std::string& omschrijving) {
    std::string regel = component;
    for (const std::string& veld : {IntToStr(code), type, waarde, naam, omschrijving})
        regel += "\t" + veld;
    ComponentParameterRegels* lijst = ZoekComponentParameterLijst(lijsten, component);
    if (!lijst) {
        lijsten.push_back({regel});
        return;
    }
    const auto bestaand = std::find_if(lijst->begin(), lijst->end(), [code](const std::string& r) {
        return StrToLong(SecondField(r)) == code;
    });
    if (bestaand != lijst->end())
        *bestaand = regel;
    else
        lijst->push_back(regel);
}

// Splits a line made by SetComponentParameter back into its six fields. A line with fewer parts
// leaves the last fields empty.
std::array<std::string, 6> ComponentParameterVelden(const std::string& regel) {
    std::vector<std::string> delen;
    for (std::string::size_type begin = 0;;) {
        const std::string::size_type tab = regel.find('\t', begin);
        // At the last part tab is npos; the length is then far too large and substr stops at the
        // end of the text.
        delen.push_back(regel.substr(begin, tab - begin));
        if (tab == std::string::npos)
            break;
        begin = tab + 1;
    }
    constexpr std::size_t waardeVeld = 3;
    constexpr std::size_t velden = 6;
    // Only the value may contain tabs, so surplus parts are joined back onto it.
    // "K\t7\tT\ta\tb\tN\tO" splits into seven parts; one round makes part 3 "a\tb" and removes
    // part 4, leaving N and O in fields 4 and 5. This also guarantees that the copy below fits the
    // array.
    while (delen.size() > velden) {
        delen[waardeVeld] += "\t" + delen[waardeVeld + 1];
        delen.erase(delen.begin() + waardeVeld + 1);
    }
    std::array<std::string, velden> uitkomst;
    std::copy(delen.begin(), delen.end(), uitkomst.begin());
    return uitkomst;
}

// The component only selects the list to replace. Later lookups go by the first line of the new
// list, so that line must name the same component; an empty list is not found again.
void SetComponentParameterLijst(ComponentParameterLijsten& lijsten, const std::string& component,
                                const ComponentParameterRegels& lijst) {
    if (ComponentParameterRegels* bestaand = ZoekComponentParameterLijst(lijsten, component))
        *bestaand = lijst;
    else
        lijsten.push_back(lijst);
}

kzlClass_DocIni::Regels*
kzlClass_DocIni::ZoekComponentParameterLijst(const std::string& component) {
    // The :: is needed: inside the class the member of the same name hides the free function.
    return ::ZoekComponentParameterLijst(m_ComponentParameterLijsten, component);
}

const kzlClass_DocIni::Regels*
kzlClass_DocIni::ZoekComponentParameterLijst(const std::string& component) const {
    return const_cast<kzlClass_DocIni*>(this)->ZoekComponentParameterLijst(component);
}

void kzlClass_DocIni::SetComponentParameter(const std::string& component, int code,
                                            const std::string& type, const std::string& waarde,
                                            const std::string& naam,
                                            const std::string& omschrijving) {
    ::SetComponentParameter(m_ComponentParameterLijsten, component, code, type, waarde, naam,
                            omschrijving);
}

void kzlClass_DocIni::SetComponentParameterLijst(const std::string& component,
                                                 const Regels& lijst) {
    ::SetComponentParameterLijst(m_ComponentParameterLijsten, component, lijst);
}

// Copies the content into the template this object already owns; the source remains the caller's.
// Null leaves the present template as it is.
void kzlClass_DocIni::SetBoorstaatTemplate(const kzlClass_BoorstaatTemplate* bron) {
    if (bron)
        m_pBoorstaatTemplate->CopyFrom(*bron);
}

// Y runs downwards from 0 to minus the page height, so tops and bottoms are negative. With the
// default values the outer rectangle is 100, -100, 99900, -99900 and the inner one 37650, -42000,
// 62350, -58000: the user size less its inner margins, centred on the paper. The argument is not
// used.
void kzlClass_DocIni::BerekenRects(int) {
    const std::int64_t x = Parameter(INI_X_SIZE);
    const std::int64_t y = Parameter(INI_Y_SIZE);
    const std::int64_t dx = HardeMarge(INI_USER_X_SIZE, INI_X_SIZE);
    const std::int64_t dy = HardeMarge(INI_USER_Y_SIZE, INI_Y_SIZE);

    m_OuterRect = {Parameter(INI_OUTER_LEFT_MARGE),
                   Saturated(-std::int64_t(Parameter(INI_OUTER_TOP_MARGE))),
                   Saturated(x - Parameter(INI_OUTER_RIGHT_MARGE)),
                   Saturated(Parameter(INI_OUTER_BOTTOM_MARGE) - y)};
    // The hard margins move the inner margins from the paper's edge to that of the user size: left
    // is 2500 + 35150 = 37650 and right is 100000 - 35150 - 2500 = 62350 by default. The header
    // lowers the top and the footer raises the bottom.
    const platform::Rect inner = {
        Saturated(Parameter(INI_INNER_LEFT_MARGE) - dx),
        Saturated(dy - Parameter(INI_INNER_TOP_MARGE) - KopHoogte()),
        Saturated(x + dx - Parameter(INI_INNER_RIGHT_MARGE)),
        Saturated(Parameter(INI_INNER_BOTTOM_MARGE) - dy - y + VoetHoogte())};
    // Keeps each side within the outer rectangle. Since y is negative downwards, the top takes the
    // smaller value and the bottom the larger: an inner top of 0 against an outer top of -100
    // becomes -100.
    m_InnerRect = {std::max(inner.left, m_OuterRect.left), std::min(inner.top, m_OuterRect.top),
                   std::min(inner.right, m_OuterRect.right),
                   std::max(inner.bottom, m_OuterRect.bottom)};
}

void kzlClass_DocIni::Kopieer(const kzlClass_DocIni& bron) {
    if (&bron == this)
        return;
    KopieerInstellingen(bron);
    SetBoorstaatTemplate(bron.m_pBoorstaatTemplate.get());
}

// Copies everything except the report template, which Kopieer adds, and the framework services,
// which stay this object's own. The rectangles are copied as they stand, not recomputed. A new
// member has to be added here by hand.
void kzlClass_DocIni::KopieerInstellingen(const kzlClass_DocIni& bron) {
    if (&bron == this)
        return;
    m_Naam = bron.m_Naam;
    m_Omschrijving = bron.m_Omschrijving;
    m_Waarden = bron.m_Waarden;
    m_KolomkoppenFont = bron.m_KolomkoppenFont;
    m_ObjectnummersFont = bron.m_ObjectnummersFont;
    m_HeaderFont = bron.m_HeaderFont;
    m_FooterFont = bron.m_FooterFont;
    m_TemplateComponent = bron.m_TemplateComponent;
    m_HeaderText = bron.m_HeaderText;
    m_Logo = bron.m_Logo;
    m_FooterText = bron.m_FooterText;
    std::copy(std::begin(bron.m_Lijsten), std::end(bron.m_Lijsten), std::begin(m_Lijsten));
    m_ComponentParameterLijsten = bron.m_ComponentParameterLijsten;
    m_OuterRect = bron.m_OuterRect;
    m_InnerRect = bron.m_InnerRect;
}

void kzlClass_DocIni::Serialize(platform::Archive& archive) {
    try {
        if (archive.isStoring())
            Store(archive);
        else
            Load(archive);
    } catch (const platform::ArchiveError&) {
        // What was read so far is no setting of anyone's; the document load
        // reports the damaged file.
        if (archive.isLoading())
            SetStandaardWaarden();
        // Rethrown so that the caller learns of the failure; when storing, the settings are left
        // untouched.
        throw;
    }
    BerekenRects(1);
}

void kzlClass_DocIni::Store(platform::Archive& archive) {
    // The temporary string lives until the end of this statement, so the view remains valid while
    // it is written.
    archive << std::string_view(versionPrefix + std::to_string(currentVersion));
    Record(archive, currentVersion);
}

void kzlClass_DocIni::Load(platform::Archive& archive) {
    std::string versie;
    archive >> versie;
    // An unrecognised version text gives 0: no record is read, and both version adjustments below
    // apply.
    const int version = RecordVersion(versie);
    if (version != 0)
        Record(archive, version);
    // Records before version 6 have no column heading fields, so the headings are switched off
    // instead of keeping the value the object had.
    if (version < 6)
        *Waarde(INI_SHOW_KOLOMKOPPEN) = 0;
    // Records before version 8 have no object number fields; these repeat the defaults, in case
    // the object held other values before the load.
    if (version < 8) {
        *Waarde(INI_SHOW_OBJECTNUMMERS) = 1;
        *Waarde(INI_OBJECTNUMMERS_ORIENTATIE) = 3;
        m_ObjectnummersFont = StandaardFont(objectnummersFontHeight);
    }
    // Comes last, because Record writes the values directly, without a range check or
    // recomputation.
    ControleerPapier();
}

// Checks the single values before the rectangles built from them, and passes each one's setting
// name along for the message.
void kzlClass_DocIni::ControleerPapier() {
    for (int code :
         {INI_X_SIZE, INI_Y_SIZE, INI_USER_X_SIZE, INI_USER_Y_SIZE, INI_OUTER_LEFT_MARGE,
          INI_OUTER_RIGHT_MARGE, INI_OUTER_TOP_MARGE, INI_OUTER_BOTTOM_MARGE, INI_INNER_LEFT_MARGE,
          INI_INNER_RIGHT_MARGE, INI_INNER_TOP_MARGE, INI_INNER_BOTTOM_MARGE, INI_LEFT_X_DISTANCE,
          INI_RIGHT_X_DISTANCE, INI_LOCATION_COLUMN_WIDTH})
        papier_bereik::ControleerPositie(Parameter(code), InstellingNaam(code));
    for (int code : {INI_X_AS_SCALE, INI_Y_AS_SCALE})
        papier_bereik::ControleerSchaal(Parameter(code), InstellingNaam(code));
    // The header and footer fonts take their part of the rectangles too.
    BerekenRects(1);
    papier_bereik::ControleerRect(m_OuterRect, InstellingNaam(INI_PROFILE_OUTER_RECT));
    papier_bereik::ControleerRect(m_InnerRect, InstellingNaam(INI_PROFILE_INNER_RECT));
}

// The order below is the file format and must stay as it is. Version 6 added the column headings,
// 7 the right distance, 8 the object numbers, 9 the header and footer, 10 their mode. A field the
// version lacks is skipped and keeps the object's present value; a new field needs a higher
// currentVersion and its own version test.
void kzlClass_DocIni::Record(platform::Archive& archive, int version) {
    RecordFields fields(archive);
    // Each code must have a row in integerParameters, as the pointer is used unchecked.
    const auto dwords = [&](std::initializer_list<int> codes) {
        for (int code : codes)
            fields.Field(*Waarde(code));
    };

    dwords({INI_X_SIZE, INI_Y_SIZE, INI_USER_X_SIZE, INI_USER_Y_SIZE, INI_SCALE});
    // The rectangles read here do not survive a load: ControleerPapier recomputes them from the
    // sizes and margins. They must still be read to reach the fields that follow.
    fields.Field(m_OuterRect);
    fields.Field(m_InnerRect);
    // Right comes before left in the record, unlike in the table.
    dwords({INI_OUTER_RIGHT_MARGE, INI_OUTER_LEFT_MARGE, INI_OUTER_TOP_MARGE,
            INI_OUTER_BOTTOM_MARGE, INI_INNER_RIGHT_MARGE, INI_INNER_LEFT_MARGE,
            INI_INNER_TOP_MARGE, INI_INNER_BOTTOM_MARGE, INI_X_AS_DISTURBANCE, INI_X_AS_SCALE,
            INI_LEFT_X_DISTANCE});
    if (version >= 7)
        dwords({INI_RIGHT_X_DISTANCE});
    dwords({INI_Y_AS_SCALE, INI_X_SCALE_AUTOMATIC, INI_Y_SCALE_AUTOMATIC, INI_MIN_DEPTH,
            INI_MAX_DEPTH, INI_MIN_WIDTH, INI_MAX_WIDTH, INI_LOCATION_COLUMN_WIDTH});
    fields.Reserved(std::string());
    fields.Reserved(std::string());
    dwords({INI_WIZ_PAPIERINSTELLING_KEUZE, INI_WIZ_XSCHAALINSTELLING_KEUZE,
            INI_WIZ_YSCHAALINSTELLING_KEUZE});
    fields.Reserved(std::uint32_t(0));
    dwords({INI_FORCE_NAP, INI_FORCE_MAAIVELD});
    if (version >= 6) {
        dwords({INI_SHOW_KOLOMKOPPEN, INI_KOLOMKOPPEN_ORIENTATIE});
        fields.Font(m_KolomkoppenFont);
    }
    if (version >= 8) {
        dwords({INI_SHOW_OBJECTNUMMERS, INI_OBJECTNUMMERS_ORIENTATIE});
        fields.Font(m_ObjectnummersFont);
    }
    dwords({INI_PV_IS_VIEWER, INI_PV_START_WIZARD, INI_PV_MAY_CHANGE_LOOK, INI_PV_MAY_CHANGE_DATA,
            INI_PV_MAY_CHANGE_GLOBAL_PATTERN, INI_PV_MAY_CHANGE_SCALE, INI_PV_MAY_CHANGE_PAPERSIZE,
            INI_PV_MAY_CHANGE_RORUDOZ});
    fields.Reserved(std::uint32_t(1));
    dwords({INI_PV_MAY_CHANGE_DIVERS_PROPERTIES, INI_PV_MAY_USE_SYSTEM_MENU,
            INI_PV_MAY_USE_PROFIEL_MENU, INI_PV_DISPLAY_PROFIEL_TAB, INI_PV_DISPLAY_KAART_TAB,
            INI_PV_DISPLAY_RAPPORT_TAB, INI_PV_DISPLAY_ENKELELOCATIE_TAB, INI_PV_DISPLAY_3D_TAB});
    fields.Field(m_TemplateComponent);
    fields.Field(m_Naam);
    fields.Field(m_Omschrijving);

    std::string boorstaat = fields.Storing() ? m_pBoorstaatTemplate->ToXML() : std::string();
    fields.Field(boorstaat);
    // Uses m_Naam, which was read just above. An empty text leaves the report template as it is;
    // an error text leads to a warning and the load goes on, since the whole field has already
    // been taken from the archive.
    if (!fields.Storing() && !boorstaat.empty()) {
        const std::string fout =
            LeesBoorstaatTemplate(*m_pBoorstaatTemplate, m_Naam, boorstaat, m_pFrameworkServices);
        if (!fout.empty())
            ShowFrameworkMessage(m_pFrameworkServices, fout, platform::Buttons::Ok,
                                 platform::Icon::Warning);
    }

    fields.Lines(*Lijst(DEF_INTERPRET_KOPPELING));
    // Legend links travel with the document only when its users may not change them.
    if (Parameter(INI_PV_MAY_CHANGE_RORUDOZ) == 0)
        fields.Lines(*Lijst(INTERPRET_RORUDOZ_KOPPELING));
    fields.Lines(*Lijst(DEF_INTERPRET_KOPPELING_TOEGEPAST));
    fields.Lines(*Lijst(INTERPRET_RORUDOZ_KOPPELING_TOEGEPAST));

    // The number of lists, then each list with its own line count. Reading adds the lists one at a
    // time, for the same reason as in Lines.
    const std::uint32_t lijsten = fields.Count(std::uint32_t(m_ComponentParameterLijsten.size()));
    if (fields.Storing()) {
        for (Regels& lijst : m_ComponentParameterLijsten)
            fields.Lines(lijst);
    } else {
        m_ComponentParameterLijsten.clear();
        for (std::uint32_t i = 0; i < lijsten; ++i)
            fields.Lines(m_ComponentParameterLijsten.emplace_back());
    }

    // Later additions stand at the end of the record, so the layout before them is the same for
    // older versions.
    if (version >= 9) {
        fields.Field(m_HeaderText);
        fields.Field(m_Logo);
        fields.Font(m_HeaderFont);
        fields.Field(m_FooterText);
        fields.Font(m_FooterFont);
    }
    if (version >= 10)
        dwords({PROFIEL_HEADERFOOTER_MODE});
}
