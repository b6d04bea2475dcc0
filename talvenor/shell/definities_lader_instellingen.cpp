// The loader of the program settings: report templates, profile templates
// with their parameters and component parameters, and the column
// components' program-wide settings.
#include "talvenor/shell/definities_lader.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "framework/helpers/conversion_helpers.h"
#include "framework/helpers/font_text.h"
#include "framework/helpers/text_helpers.h"
#include "talvenor/document/boorstaat_template_lezen.h"
#include "talvenor/document/definities.h"
#include "talvenor/shell/loader_query.h"
#include "talvenor/shell/programma_database.h"

namespace {

// Value types of profile-template parameters (ref_parameter.typeID).
constexpr long geheelGetalType = 2;
constexpr long tekstType = 4;
constexpr long jaNeeType = 5;
constexpr long fontType = 6;

// One line of a column component's settings table, "code\ttype\tdefault\tname\tdescription".
struct Instelling {
    std::string type;
    std::string naam;
    std::string omschrijving;
};

// The first line of the table with that code; an empty line ends the search.
std::optional<Instelling> ZoekInstelling(std::string tabel, long code) {
    // The table is a copy because the search eats it from the front. The added line feed closes
    // the last line. For code 10, the line "10\tL\t0\tBreedte\tIn mm" gives type "L", name
    // "Breedte" and description "In mm".
    tabel += "\n";
    for (std::string regel = sGetNextPart(tabel, "\n"); !regel.empty();
         regel = sGetNextPart(tabel, "\n")) {
        if (StrToLong(sGetNextPart(regel, "\t")) != code)
            continue;
        Instelling instelling;
        instelling.type = sGetNextPart(regel, "\t");
        sGetNextPart(regel, "\t"); // the default, replaced by the stored value
        instelling.naam = sGetNextPart(regel, "\t");
        // What is left of the line after four parts, so a description may itself contain tabs.
        instelling.omschrijving = regel;
        return instelling;
    }
    return std::nullopt;
}

// The profile-template editor stores control characters as escapes.
std::string ZonderEscapes(const std::string& waarde) {
    // None of the replacements contains a '#', so a later pass cannot mistake the result of an
    // earlier one for an escape. "a#N#b" becomes a, line feed, b.
    std::string tekst = ReplaceStr(waarde, "#R#", "\r");
    tekst = ReplaceStr(tekst, "#T#", "\t");
    tekst = ReplaceStr(tekst, "#N#", "\n");
    return ReplaceStr(tekst, "#F#", "\f");
}

// The code is looked at before the type: the two coupling codes build lists, the others hold one
// value whose type decides how waarde1 is converted. waarde2 counts for the couplings alone.
void ZetParameter(kzlClass_DocIni& docIni, int code, long type, const std::string& waarde1,
                  const std::string& waarde2) {
    // These codes may come on several rows, each adding a line of two values with a tab between
    // them. The type of the row is ignored.
    if (code == DEF_INTERPRET_KOPPELING || code == INTERPRET_RORUDOZ_KOPPELING) {
        docIni.AddLijstRegel(code, waarde1 + "\t" + waarde2);
        return;
    }
    switch (type) {
    case geheelGetalType:
        docIni.SetParameter(code, static_cast<std::int32_t>(StrToLong(waarde1)));
        break;
    case tekstType:
        // The template editor writes an empty text as one blank.
        docIni.SetTekstParameter(code, waarde1 == " " ? std::string() : waarde1);
        break;
    case jaNeeType:
        // Yes and no go into the same kind of numeric parameter as whole numbers, as 1 and 0.
        docIni.SetParameter(code, StrToBool(waarde1) ? 1 : 0);
        break;
    case fontType:
        docIni.SetFontParameter(code, StrToLogFont(waarde1));
        break;
    // A type outside the four above sets nothing, so the profile template keeps what it had for
    // that code.
    default:
        break;
    }
}

} // namespace

// The order matters: profile templates look up their report template, and both parameter loaders
// need the map that LaadProfielTemplates fills. Problems are returned from the first two; the
// other three skip a row they cannot place without a line.
std::string DefinitiesLader::_LoadIniSettings() {
    std::string fouten;
    LaadBoorstaatTemplates(fouten);
    LaadProfielTemplates(fouten);
    LaadTemplateParameters();
    LaadComponentParameters();
    LaadComponentInstellingen();
    m_Definities.SetDatabaseVersie(m_Database.GetDatabaseVersion());
    return fouten;
}

void DefinitiesLader::LaadBoorstaatTemplates(std::string& fouten) {
    struct Rij {
        std::string naam;
        std::string xml;
        long id;
    };
    // The rows are collected first because the sort below needs them all before the first is
    // registered.
    std::vector<Rij> rijen;
    for (LoaderQuery query = LoaderQuery::Easy(
             m_Database, "SELECT boorstaattemplate.naam, boorstaattemplate.templateXML, "
                         "boorstaattemplate.boorstaattemplateID");
         !query.AtEnd(); query.Next()) {
        std::string naam = query.Text();
        std::string xml = query.Text();
        rijen.push_back({std::move(naam), std::move(xml), query.Number()});
    }
    // By name byte by byte, whatever the database's collation: the first of
    // two names that differ only in case is the one kept on every server.
    std::sort(rijen.begin(), rijen.end(), [](const Rij& a, const Rij& b) {
        // The ID decides between equal names, the lower one first. "BASIS" with ID 9 still comes
        // before "Basis" with ID 4, because 'A' (65) is less than 'a' (97).
        return std::tie(a.naam, a.id) < std::tie(b.naam, b.id);
    });
    kzlClass_BoorstaatTemplateLijst& templates = m_Definities.GetBoorstaatTemplates();
    for (const Rij& rij : rijen) {
        if (m_Definities.ZoekBoorstaatTemplate(rij.naam)) {
            AddErrorLine(fouten, DuplicateLine("De rapporttemplate ", rij.naam));
            continue;
        }
        auto boorstaat = std::make_unique<kzlClass_BoorstaatTemplate>();
        boorstaat->SetNaam(rij.naam);
        const std::string fout = LeesBoorstaatTemplate(*boorstaat, rij.naam, rij.xml,
                                                       m_Definities.GetFrameworkServices());
        // A template whose XML gave a problem is registered all the same, under its name, so
        // profile templates that refer to it can still find it.
        if (!fout.empty())
            AddErrorLine(fouten, fout);
        templates.Add(std::move(boorstaat));
    }
}

// A left join: a profile template without a report template is a template all
// the same, it keeps the report template it was made with.
void DefinitiesLader::LaadProfielTemplates(std::string& fouten) {
    kzlClass_Definities::DocIniLijst& docInis = m_Definities.GetDocInis();
    // The map holds pointers it does not own, so entries of an earlier run must not survive into
    // this one.
    m_ProfielTemplates.clear();
    LoaderQuery rijen = LoaderQuery::Plain(
        m_Database, "SELECT template.naam, template.omschrijving, boorstaattemplate.naam, "
                    "template.templateID FROM template LEFT OUTER JOIN boorstaattemplate "
                    "ON boorstaattemplate.boorstaattemplateID = template.boorstaattemplateID "
                    "ORDER BY template.templateID ASC");
    for (; !rijen.AtEnd(); rijen.Next()) {
        const std::string naam = rijen.Text();
        const std::string omschrijving = rijen.Text();
        const std::string boorstaatNaam = rijen.Text();
        bool dubbel = false;
        for (const auto& docIni : docInis)
            dubbel = dubbel || SameKeyText(docIni->GetNaam(), naam);
        if (dubbel) {
            AddErrorLine(fouten, DuplicateLine("De profiel template ", naam));
            continue;
        }
        auto docIni = std::make_unique<kzlClass_DocIni>(naam);
        docIni->SetFrameworkServices(m_Definities.GetFrameworkServices());
        // The description is kept as a text parameter under -1. LaadTemplateParameters makes its
        // codes positive and skips 0, so a parameter row does not land on this code.
        docIni->SetTekstParameter(-1, omschrijving);
        docIni->SetBoorstaatTemplate(m_Definities.ZoekBoorstaatTemplate(boorstaatNaam));
        // Noted before the move, while docIni still has the pointer. It stays valid when the list
        // grows, because the list moves its owning pointers and not the templates themselves.
        m_ProfielTemplates[rijen.Number()] = docIni.get();
        docInis.push_back(std::move(docIni));
    }
}

void DefinitiesLader::LaadTemplateParameters() {
    // Sorting by sequencenr puts the lines of a coupling in their intended order. For a parameter
    // with one value, a later row is set after an earlier one.
    LoaderQuery rijen = LoaderQuery::Easy(
        m_Database, "SELECT parameter.templateid, template.naam, parameter.parameterid, "
                    "ref_parameter.typeID, parameter.waarde1, parameter.waarde2 "
                    "ORDER BY template.naam ASC, parameter.parameterid ASC, "
                    "parameter.sequencenr ASC");
    for (; !rijen.AtEnd(); rijen.Next()) {
        // Looked up by ID and not by name, so parameters of a dropped duplicate do not end up in
        // the template that kept the name.
        const auto docIni = m_ProfielTemplates.find(rijen.Number());
        rijen.Text(); // the template's name
        // The sign is dropped, so -12 and 12 mean the same parameter. Code 0 is skipped below.
        const int code = static_cast<int>(std::labs(rijen.Number()));
        const long type = std::labs(rijen.Number());
        if (docIni == m_ProfielTemplates.end() || code == 0)
            continue;
        // Read in its own statement so that waarde1 is surely taken before waarde2; inside one
        // call the order of the two reads would be open.
        const std::string waarde1 = rijen.Text();
        ZetParameter(*docIni->second, code, type, waarde1, rijen.Text());
    }
}

// Sets the values that a profile template gives to its column components. The value comes from the
// row; type, name and description come from the component's own settings table, so a code that
// table does not list is left out.
void DefinitiesLader::LaadComponentParameters() {
    LoaderQuery rijen = LoaderQuery::Easy(
        m_Database, "SELECT parameter_activex.templateid, template.naam, activex.naam, "
                    "parameter_activex.parametercode, parameter_activex.waarde "
                    "ORDER BY template.naam ASC, activex.naam ASC,  "
                    "parameter_activex.parametercode ASC");
    for (; !rijen.AtEnd(); rijen.Next()) {
        const auto docIni = m_ProfielTemplates.find(rijen.Number());
        rijen.Text(); // the template's name
        const std::string component = rijen.Text();
        const long code = rijen.Number();
        const std::string waarde = ZonderEscapes(rijen.Text());
        // The component is found by its registered name, so _CreateKolomWeergaven has to have run.
        kzlClass_KolomWeergave* weergave = m_Definities.ZoekKolomWeergave(component);
        if (docIni == m_ProfielTemplates.end() || !weergave)
            continue;
        if (const auto instelling = ZoekInstelling(weergave->GetInstellingenTabel(), code))
            docIni->second->SetComponentParameter(component, static_cast<int>(code),
                                                  instelling->type, waarde, instelling->naam,
                                                  instelling->omschrijving);
    }
}

// The counterpart for settings that hold for the whole program: they go into the registry instead
// of a profile template and are described by GetExtraInstellingen. The value is passed on as
// stored, without the replacement of escapes done for template parameters.
void DefinitiesLader::LaadComponentInstellingen() {
    LoaderQuery rijen = LoaderQuery::Easy(
        m_Database, "SELECT activex.naam, activex_setting.parametercode, activex_setting.waarde "
                    "ORDER BY activex.naam ASC,  activex_setting.parametercode ASC");
    for (; !rijen.AtEnd(); rijen.Next()) {
        const std::string component = rijen.Text();
        const long code = rijen.Number();
        kzlClass_KolomWeergave* weergave = m_Definities.ZoekKolomWeergave(component);
        if (!weergave)
            continue;
        // The value can be read inside the call, since component and code were taken from the row
        // before and no second read competes with it.
        if (const auto instelling = ZoekInstelling(weergave->GetExtraInstellingen(), code))
            m_Definities.SetComponentParameter(component, static_cast<int>(code), instelling->type,
                                               rijen.Text(), instelling->naam,
                                               instelling->omschrijving);
    }
}
