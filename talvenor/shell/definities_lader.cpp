/*
 * Runs the start-up loaders in a fixed order and implements four of them, those for height grids,
 * display patterns, templates and column displays. These four read activex rows that differ by
 * their type_cd. Each walks its rows with a LoaderQuery, whose reads take the columns in the order
 * of the select, and compares the key of a row with what the list in m_Definities already holds. A
 * new key becomes an object owned by that list, a known key is skipped. Problems travel back as
 * text, which LaadAlles joins without stopping the sequence.
 */
#include "talvenor/shell/definities_lader.h"

#include <array>
#include <memory>

#include "framework/framework_messages.h"
#include "framework/helpers/text_helpers.h"
#include "platform/geometry.h"
#include "talvenor/document/definities.h"
#include "talvenor/shell/loader_query.h"
#include "talvenor/shell/programma_database.h"
#include "velto/sql_text.h"

namespace {

constexpr const char* standaardTemplate = "standaard";
constexpr const char* hoogteGridType = "HOOGTEGRID";
constexpr const char* weergavePatroonType = "WEERGAVE_PATROON";
constexpr const char* templateType = "TEMPLATE";
constexpr const char* kolomWeergaveType = "KOLOM_WEERGAVE";

// The activex rows of one kind: the head of the select up to its WHERE, the
// kind's filter, the order.
std::string ActivexQuery(const std::string& head, const char* type, const std::string& order) {
    // The pieces are glued together unchanged, so order has to begin with a blank. The text has no
    // FROM clause; the loaders hand it to LoaderQuery::Easy.
    return head + " WHERE " + AddToFilter("", "type_cd", std::string(type)) + order;
}

// The ProgID of a column display's registered text "ProgID[;parameters]".
std::string KolomProgId(const std::string& clsid) {
    // The search starts at the second character, so a semicolon in first position is taken as part
    // of the ProgID. "Lib.Kolom;breed" gives "Lib.Kolom"; an empty text or one without a semicolon
    // comes back whole.
    const std::size_t separator = clsid.find(';', 1);
    return separator == std::string::npos ? clsid : clsid.substr(0, separator);
}

// A linear search over a list of pointers: keyOf gets the object itself and returns the text to
// compare. Keys are compared with SameKeyText, not with ==, and an empty list gives false.
template <class List, class Key>
bool HeeftSleutel(const List& list, const std::string& sleutel, Key keyOf) {
    for (const auto* element : list)
        if (SameKeyText(keyOf(*element), sleutel))
            return true;
    return false;
}

} // namespace

DefinitiesLader::DefinitiesLader(kzlClass_Definities& definities,
                                 kzlClass_ProgrammaDatabase& database)
    : m_Definities(definities), m_Database(database) {}

std::string DefinitiesLader::LaadAlles(platform::Progress& progress) {
    struct Stap {
        const char* actie;
        std::string (DefinitiesLader::*lader)();
    };
    // Data types come before data definitions because data objects look up their type; criteria
    // and data definitions come before the interpretations that look up both. The size must match
    // the entries: with too few, the rest would be null member pointers that the loop below calls.
    static constexpr std::array<Stap, 11> stappen{{
        {"Aanmaken grids", &DefinitiesLader::_CreateGrids},
        {"Aanmaken weergavepatronen", &DefinitiesLader::_CreateWeergavePatronen},
        {"Aanmaken criteria", &DefinitiesLader::_CreateCriteria},
        {"Aanmaken Data-types", &DefinitiesLader::_CreateDataTypes},
        {"Aanmaken datadefinities", &DefinitiesLader::_CreateDataDefinitions},
        {"Aanmaken data-representatie templates", &DefinitiesLader::_CreateDataRepresentations},
        {"Aanmaken data-interpretaties", &DefinitiesLader::_CreateDataInterpretations},
        {"Aanmaken legendas", &DefinitiesLader::_CreateRorudozs},
        {"Aanmaken templates", &DefinitiesLader::_CreateTemplates},
        {"Aanmaken weergaven", &DefinitiesLader::_CreateKolomWeergaven},
        {"Inlezen programma instellingen", &DefinitiesLader::_LoadIniSettings},
    }};
    // This step comes before the table and each entry adds one, 1 + 11 = 12, so a new entry also
    // changes the number of steps a caller has to allow for.
    progress.setAction("Inlezen parameters");
    progress.step();
    // Every definition from one state of the database.
    const kzlClass_SetManager::ReadTogether samen(m_Database);
    std::string fouten;
    for (const Stap& stap : stappen) {
        progress.setAction(stap.actie);
        progress.step();
        const std::string resultaat = (this->*stap.lader)();
        if (!resultaat.empty())
            AddErrorLine(fouten, resultaat);
    }
    // Comes after the loop, when _LoadIniSettings has registered the profile templates, and is
    // done even if loaders reported problems.
    m_Definities.SetStandaardTemplate(standaardTemplate);
    return fouten;
}

std::string DefinitiesLader::_CreateGrids() {
    std::string fouten;
    kzlClass_HoogteGridLijst& grids = m_Definities.GetHoogteGrids();
    // One grid is made without a row, so the list has an entry even when the query returns
    // nothing. It goes in before the loop, so a row with the same definition text is reported as
    // the duplicate.
    auto nap = std::make_unique<kzlClass_HoogteGrid>();
    nap->SetFrameworkServices(m_Definities.GetFrameworkServices());
    grids.Add(std::move(nap));
    LoaderQuery rijen = LoaderQuery::Easy(
        m_Database,
        ActivexQuery("SELECT activex.clsid, activex.naam, activex.omschrijving, activexID",
                     hoogteGridType, " ORDER BY activexID ASC"));
    for (; !rijen.AtEnd(); rijen.Next()) {
        const std::string clsid = rijen.Text();
        // Rows come by ascending activexID, so of rows 3 and 8 with one clsid the grid of row 3
        // stays.
        if (HeeftSleutel(grids, clsid,
                         [](const kzlClass_HoogteGrid& g) { return g.GetDefinitie(); })) {
            AddErrorLine(fouten, DuplicateLine("Het hoogtegrid ", clsid));
            continue;
        }
        auto grid =
            std::make_unique<kzlClass_HoogteGrid>(clsid, m_Definities.GetFrameworkServices());
        // These two reads take naam and omschrijving, in that order; exchanging the lines would
        // exchange the references.
        grid->SetReferentie1(rijen.Text());
        grid->SetReferentie2(rijen.Text());
        grids.Add(std::move(grid));
    }
    return fouten;
}

std::string DefinitiesLader::_CreateWeergavePatronen() {
    std::string fouten;
    kzlClass_WeergavePatroonLijst& patronen = m_Definities.GetWeergavePatronen();
    // Highest identifier first: among rows of one name the newest wins.
    LoaderQuery rijen = LoaderQuery::Easy(
        m_Database, ActivexQuery("SELECT activex.naam, activex.clsid", weergavePatroonType,
                                 " ORDER BY activex.activexID DESC"));
    for (; !rijen.AtEnd(); rijen.Next()) {
        const std::string naam = rijen.Text();
        const std::string clsid = rijen.Text();
        // The object itself is needed here, not just a yes or no, because its key decides below
        // whether the repeated name is a conflict.
        const kzlClass_WeergavePatroon* bestaand = nullptr;
        for (const kzlClass_WeergavePatroon* patroon : patronen)
            if (SameKeyText(patroon->getName(), naam)) {
                bestaand = patroon;
                break;
            }
        if (bestaand) {
            // A repeated name with the same key is harmless and skipped without a word; a line is
            // added when the keys differ.
            if (!SameKeyText(bestaand->GetKey(), clsid))
                AddErrorLine(fouten, DuplicateLine("Het complexe weergavepatroon ", naam));
            continue;
        }
        auto patroon = std::make_unique<kzlClass_WeergavePatroon>(
            true, clsid, m_Definities.GetFrameworkServices());
        patroon->setName(naam);
        patronen.Add(std::move(patroon));
    }
    return fouten;
}

std::string DefinitiesLader::_CreateTemplates() {
    std::string fouten;
    kzlClass_Definities::TemplateLijst& templates = m_Definities.GetTemplates();
    LoaderQuery rijen = LoaderQuery::Easy(
        m_Database, ActivexQuery("SELECT activex.clsid", templateType, " ORDER BY naam ASC"));
    for (; !rijen.AtEnd(); rijen.Next()) {
        const std::string clsid = rijen.Text();
        // The check sees the templates that were kept. After a row whose component could not be
        // made, a second row with the same clsid is therefore tried again instead of being
        // reported as a duplicate.
        if (HeeftSleutel(templates, clsid,
                         [](const kzlClass_Template& t) { return t.GetProgIdTekst(); })) {
            AddErrorLine(fouten, DuplicateLine("De template ", clsid));
            continue;
        }
        // A template without its component has told the user so and is not kept.
        auto nieuw =
            std::make_unique<kzlClass_Template>(clsid, m_Definities.GetFrameworkServices());
        if (nieuw->GetComponent())
            templates.Add(std::move(nieuw));
    }
    return fouten;
}

std::string DefinitiesLader::_CreateKolomWeergaven() {
    std::string fouten;
    kzlClass_KolomWeergaveLijst& weergaven = m_Definities.GetKolomWeergaven();
    LoaderQuery rijen =
        LoaderQuery::Easy(m_Database, ActivexQuery("SELECT activex.naam, activex.clsid",
                                                   kolomWeergaveType, " ORDER BY naam ASC"));
    for (; !rijen.AtEnd(); rijen.Next()) {
        const std::string naam = rijen.Text();
        const std::string clsid = rijen.Text();
        const kzlClass_KolomWeergave* bestaand = nullptr;
        for (const kzlClass_KolomWeergave* weergave : weergaven)
            if (SameKeyText(weergave->GetNaam(), naam)) {
                bestaand = weergave;
                break;
            }
        if (bestaand) {
            // Parameters do not count in the comparison: "A;x" and "A;y" under one name are no
            // conflict, and the first row stays with its own parameters.
            const std::string progId = KolomProgId(clsid);
            if (!SameKeyText(bestaand->GetProgId(), progId)) {
                // A conflict is shown at once with both ProgIDs, while the returned line gives the
                // name.
                ShowFrameworkMessage(m_Definities.GetFrameworkServices(),
                                     "Dubbele " + bestaand->GetProgId() + " <> " + progId);
                AddErrorLine(fouten, DuplicateLine("De kolomweergave ", naam));
            }
            continue;
        }
        auto weergave = std::make_unique<kzlClass_KolomWeergave>(
            platform::Rect{0, 0, 0, 0}, clsid, m_Definities.GetFrameworkServices());
        // The name has to be set before the object joins the list, since later rows are compared
        // with GetNaam of its elements.
        weergave->SetNaam(naam);
        weergaven.Add(std::move(weergave));
    }
    return fouten;
}
