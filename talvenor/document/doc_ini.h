#pragma once

#include "platform/geometry.h"
#include "platform/logical_font.h"

#include <array>
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Archive;
}
class FrameworkServices;
class kzlClass_BoorstaatTemplate;

// Integer parameter codes of the profile template settings. Lengths are in
// the drawing's logical units of 0.01 mm.
constexpr int INI_X_SIZE = 1;
constexpr int INI_Y_SIZE = 2;
constexpr int INI_USER_X_SIZE = 3;
constexpr int INI_USER_Y_SIZE = 4;
constexpr int INI_SCALE = 5;
constexpr int PROFIEL_HEADERFOOTER_MODE = 200;
constexpr int INI_PROFIEL_HEADERLOGOHEIGHT = 206;
constexpr int INI_OUTER_LEFT_MARGE = 511;
constexpr int INI_OUTER_RIGHT_MARGE = 512;
constexpr int INI_OUTER_TOP_MARGE = 513;
constexpr int INI_OUTER_BOTTOM_MARGE = 514;
constexpr int INI_INNER_LEFT_MARGE = 521;
constexpr int INI_INNER_RIGHT_MARGE = 522;
constexpr int INI_INNER_TOP_MARGE = 523;
constexpr int INI_INNER_BOTTOM_MARGE = 524;
constexpr int INI_X_AS_DISTURBANCE = 601;
constexpr int INI_X_AS_SCALE = 602;
constexpr int INI_LEFT_X_DISTANCE = 603;
constexpr int INI_Y_AS_SCALE = 604;
constexpr int INI_LOCATION_COLUMN_WIDTH = 605;
constexpr int INI_X_SCALE_AUTOMATIC = 606;
constexpr int INI_Y_SCALE_AUTOMATIC = 607;
constexpr int INI_MIN_DEPTH = 608;
constexpr int INI_MAX_DEPTH = 609;
constexpr int INI_MIN_WIDTH = 610;
constexpr int INI_MAX_WIDTH = 611;
constexpr int INI_RIGHT_X_DISTANCE = 612;
constexpr int INI_FORCE_NAP = 702;
constexpr int INI_FORCE_MAAIVELD = 703;
constexpr int INI_WIZ_PAPIERINSTELLING_KEUZE = 800;
constexpr int INI_WIZ_XSCHAALINSTELLING_KEUZE = 801;
constexpr int INI_WIZ_YSCHAALINSTELLING_KEUZE = 802;
constexpr int INI_SHOW_KOLOMKOPPEN = 850;
// 1 vertical, 2 horizontal, 3 diagonal (left), 4 diagonal (right); also for 861.
constexpr int INI_KOLOMKOPPEN_ORIENTATIE = 851;
constexpr int INI_SHOW_OBJECTNUMMERS = 860;
constexpr int INI_OBJECTNUMMERS_ORIENTATIE = 861;
constexpr int INI_PV_IS_VIEWER = 900;
constexpr int INI_PV_START_WIZARD = 901;
constexpr int INI_PV_MAY_CHANGE_LOOK = 902;
constexpr int INI_PV_MAY_CHANGE_DATA = 903;
constexpr int INI_PV_MAY_CHANGE_GLOBAL_PATTERN = 904;
constexpr int INI_PV_MAY_CHANGE_SCALE = 905;
constexpr int INI_PV_MAY_CHANGE_PAPERSIZE = 906;
// Also decides whether list 1001 is written into documents.
constexpr int INI_PV_MAY_CHANGE_RORUDOZ = 907;
constexpr int INI_PV_MAY_CHANGE_DIVERS_PROPERTIES = 909;
constexpr int INI_PV_MAY_USE_SYSTEM_MENU = 911;
constexpr int INI_PV_MAY_USE_PROFIEL_MENU = 912;
constexpr int INI_PV_DISPLAY_PROFIEL_TAB = 913;
constexpr int INI_PV_DISPLAY_KAART_TAB = 914;
constexpr int INI_PV_DISPLAY_RAPPORT_TAB = 915;
constexpr int INI_PV_DISPLAY_ENKELELOCATIE_TAB = 916;
constexpr int INI_PV_DISPLAY_3D_TAB = 917;

// Computed integer codes, read only.
constexpr int PROFIEL_HEADER_HEIGHT = 211;
constexpr int PROFIEL_FOOTER_HEIGHT = 212;
constexpr int INI_HARD_X_MARGE = 503;
constexpr int INI_HARD_Y_MARGE = 504;

// Rectangle codes.
constexpr int INI_PROFILE_INNER_RECT = 501;
constexpr int INI_PROFILE_OUTER_RECT = 502;

// Text codes; code 0 is accepted by the text and font operations and does nothing.
constexpr int INI_NAME = -2;
constexpr int INI_DESCRIPTION = -1;
constexpr int INI_NONE = 0;
constexpr int PROFIEL_HEADER = 201;
constexpr int PROFIEL_HEADER_LOGO = 202;
constexpr int PROFIEL_FOOTER = 204;
constexpr int INI_PV_TEMPLATE_COMPONENT = 910;

// Font codes.
constexpr int PROFIEL_HEADER_FONT = 203;
constexpr int PROFIEL_FOOTER_FONT = 205;
constexpr int INI_KOLOMKOPPEN_FONT = 852;
constexpr int INI_OBJECTNUMMERS_FONT = 862;

// List codes. Lines are tab-separated: 1000 "definition key, interpretation
// key"; 1001 "interpretation key, legend name, column width (empty: the
// interpretation's own)"; 1002 and 1003 hold 1000 and 1001 as last applied.
constexpr int DEF_INTERPRET_KOPPELING = 1000;
constexpr int INTERPRET_RORUDOZ_KOPPELING = 1001;
constexpr int DEF_INTERPRET_KOPPELING_TOEGEPAST = 1002;
constexpr int INTERPRET_RORUDOZ_KOPPELING_TOEGEPAST = 1003;

// Per column component, lines of six tab-separated fields: component name,
// code, type, value, name, description. Profile template settings and the
// definitions registry keep them alike.
using ComponentParameterRegels = std::vector<std::string>;
using ComponentParameterLijsten = std::list<ComponentParameterRegels>;

// The first non-empty list whose first line names the component (trimmed, in
// any case); null when there is none.
ComponentParameterRegels* ZoekComponentParameterLijst(ComponentParameterLijsten& lijsten,
                                                      const std::string& component);
// Replaces the component's line with that code, or appends it; a component
// without a list gets one.
void SetComponentParameter(ComponentParameterLijsten& lijsten, const std::string& component,
                           int code, const std::string& type, const std::string& waarde,
                           const std::string& naam, const std::string& omschrijving);
// The six fields of such a line. A value may hold tabs of its own (one
// stored with "#T#" comes back with tabs), so the line is split at the three
// separators before the value and the two after it; a shorter line fills the
// fields in order.
std::array<std::string, 6> ComponentParameterVelden(const std::string& regel);
// Replaces the component's list in its place, or appends the list.
void SetComponentParameterLijst(ComponentParameterLijsten& lijsten, const std::string& component,
                                const ComponentParameterRegels& lijst);

// The settings of one profile template: paper, margins, scales, header and
// footer, what a user may change, the view tabs, the definition links a
// profile applies, per-component parameters and the borehole-log report
// template. Everything is addressed by the codes above; setters and getters
// answer 1 for a code they handle and 0 (changing nothing) for any other.
class kzlClass_DocIni {
public:
    // Lines of a settings list.
    using Regels = std::vector<std::string>;

    kzlClass_DocIni();
    explicit kzlClass_DocIni(const std::string& naam);
    ~kzlClass_DocIni();
    kzlClass_DocIni(const kzlClass_DocIni&) = delete;
    kzlClass_DocIni& operator=(const kzlClass_DocIni&) = delete;

    // Every parameter, text and font to its default; name, description,
    // lists and report template stay.
    void SetStandaardWaarden();

    // Setting 1, 2, 200, 206, 511-514 or 521-524 recomputes the rectangles.
    int SetParameter(int code, std::int32_t waarde);
    // Also the computed codes 211, 212, 503 and 504.
    int GetParameter(int code, std::int32_t* waarde) const;

    // Codes -2 (name), -1, 0, 201, 202, 204, 910.
    int SetTekstParameter(int code, const std::string& tekst);
    // Codes -1, 0 (nothing written), 201, 202, 204, 910.
    int GetTekstParameter(int code, std::string& tekst) const;
    const std::string& GetNaam() const { return m_Naam; }

    // Codes 0, 203, 205, 852, 862.
    int SetFontParameter(int code, platform::LogicalFont font);
    int GetFontParameter(int code, platform::LogicalFont* font) const;

    // 501 inner, 502 outer; y points up from the paper's top edge.
    int GetRect(int code, platform::Rect* rect) const;

    // Lists 1000-1003.
    int SetLijst(int code, const Regels& regels);
    // Empties the given lines, then copies list 1000-1003 into them.
    void GetLijst(int code, Regels& regels) const;
    // Lists 1000 and 1001 only.
    int AddLijstRegel(int code, const std::string& regel);

    // The component parameter lists as the free functions above keep them.
    void SetComponentParameter(const std::string& component, int code, const std::string& type,
                               const std::string& waarde, const std::string& naam,
                               const std::string& omschrijving);
    void SetComponentParameterLijst(const std::string& component, const Regels& lijst);
    Regels* ZoekComponentParameterLijst(const std::string& component);
    const Regels* ZoekComponentParameterLijst(const std::string& component) const;
    ComponentParameterLijsten& GetComponentParameterLijsten() {
        return m_ComponentParameterLijsten;
    }
    const ComponentParameterLijsten& GetComponentParameterLijsten() const {
        return m_ComponentParameterLijsten;
    }

    kzlClass_BoorstaatTemplate* GetBoorstaatTemplate() const { return m_pBoorstaatTemplate.get(); }
    // Rebuilds the own report template from the given one's XML text; null does nothing.
    void SetBoorstaatTemplate(const kzlClass_BoorstaatTemplate* bron);
    // Where a report template that is not XML is reported.
    void SetFrameworkServices(const FrameworkServices* services) {
        m_pFrameworkServices = services;
    }

    // Recomputes the outer and inner rectangles.
    void BerekenRects(int flag = 1);

    // Makes this a copy of the source, the report template through its XML text.
    void Kopieer(const kzlClass_DocIni& bron);
    // The same but for the report template, which stays the object it is.
    void KopieerInstellingen(const kzlClass_DocIni& bron);

    // The document record, written as "VERSION=10" and read from "VERSION=5"
    // on. A record that cannot be read resets the settings to their defaults
    // and the archive error passes on to the document load.
    void Serialize(platform::Archive& archive);

private:
    std::int32_t* Waarde(int code);
    const std::int32_t* Waarde(int code) const;
    std::int32_t Parameter(int code) const;
    std::int32_t KopHoogte() const;
    std::int32_t VoetHoogte() const;
    // Half the user's paper beyond the paper, divided toward zero.
    std::int32_t HardeMarge(int userSizeCode, int paperSizeCode) const;
    std::string* Tekst(int code);
    platform::LogicalFont* Font(int code);
    const platform::LogicalFont* Font(int code) const;
    Regels* Lijst(int code);
    const Regels* Lijst(int code) const;

    void Store(platform::Archive& archive);
    void Load(platform::Archive& archive);
    // Refuses, as damaged data, paper settings and scales outside papier_bereik.
    void ControleerPapier();
    // Every field of a record of that version, written or read: one field
    // list for both directions.
    void Record(platform::Archive& archive, int version);

    std::string m_Naam;
    std::string m_Omschrijving;
    std::vector<std::int32_t> m_Waarden;
    platform::Rect m_OuterRect;
    platform::Rect m_InnerRect;
    std::string m_TemplateComponent;
    Regels m_Lijsten[4];
    ComponentParameterLijsten m_ComponentParameterLijsten;
    std::string m_HeaderText;
    std::string m_Logo;
    std::string m_FooterText;
    platform::LogicalFont m_KolomkoppenFont;
    platform::LogicalFont m_ObjectnummersFont;
    platform::LogicalFont m_HeaderFont;
    platform::LogicalFont m_FooterFont;
    std::unique_ptr<kzlClass_BoorstaatTemplate> m_pBoorstaatTemplate;
    const FrameworkServices* m_pFrameworkServices = nullptr;
};
