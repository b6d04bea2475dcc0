/*
 * Turns database rows into the lines the dialogs show, and a chosen line back into keys. The set
 * choice runs in steps: an owner from TarvikEigenaren filters TarvikProjecten, owner and project
 * together filter TarvikSets, and TarvikSetKeuzeVan splits the chosen line's identifier into kind
 * and key. The data sources and the soundings follow the same pattern with their own list and
 * lookup. Nothing is kept between calls, so each shown text must hold all that is needed to read
 * it back.
 */
#include "plugins/templates/tarvik-common/tarvik_keuzes.h"

#include "framework/helpers/conversion_helpers.h"
#include "framework/helpers/text_helpers.h"
#include "plugins/templates/tarvik-common/tarvik_query.h"
#include "velto/ext_set_manager.h"
#include "velto/sql_text.h"

#include <algorithm>
#include <memory>

namespace {

std::string Getoond(const std::string& waarde) {
    return waarde.empty() ? tarvikLeeg : waarde;
}

// Must stay the inverse of Getoond. The comparison takes the whole text and its case into account,
// so an owner whose name merely contains these words is left alone.
std::string Gelezen(const std::string& regel) {
    return regel == tarvikLeeg ? std::string() : regel;
}

} // namespace

std::vector<TarvikBron> TarvikBronnen() {
    // The manager gets an empty connection string because it serves only to list the data sources.
    kzlClass_ExtSetManager manager(std::string(), nullptr, 0,
                                   kzlClass_SetManager::defaultMaximumOpenConnections, 0,
                                   std::string(), 0);
    std::vector<TarvikBron> bronnen;
    kzlClass_StaticRecordset* lijst = manager.GetDataSources(1, 1, 0, std::string(), 0);
    if (!lijst)
        return bronnen;
    for (lijst->MoveFirstRecord(); !lijst->IsEOF(); lijst->MoveNext())
        bronnen.push_back({lijst->sGetMember("name"), lijst->sGetMember("description")});
    // The names and descriptions have been copied into strings by now, so the recordset can be
    // closed before sorting.
    manager.CloseQuery(lijst);
    // Names that differ only in case keep the order in which they were listed.
    // TarvikBronnenMetServer needs this same upper-case order to find its place.
    std::stable_sort(bronnen.begin(), bronnen.end(), [](const TarvikBron& a, const TarvikBron& b) {
        return ToUpper(a.naam) < ToUpper(b.naam);
    });
    return bronnen;
}

std::vector<TarvikBron> TarvikBronnenMetServer(std::vector<TarvikBron> bronnen,
                                               const std::string& bron) {
    const std::size_t at = bron.find('@');
    // There must be text on both sides of the "@": "NAME@" and "@host" leave the list as it is.
    if (at == std::string::npos || at == 0 || at + 1 == bron.size())
        return bronnen;
    const std::string gezocht = ToUpper(bron);
    // In a sorted list the first name not below the wanted one is both the only place to look for
    // a duplicate and the place to insert. With ALFA and TARVIK, "beta@srv:5" finds TARVIK and
    // lands between the two.
    const auto plaats =
        std::find_if(bronnen.begin(), bronnen.end(), [&gezocht](const TarvikBron& gegeven) {
            return ToUpper(gegeven.naam) >= gezocht;
        });
    // The end is tested first, since there is no name to compare when every source sorts before
    // the wanted one. The insert below accepts the end as a place.
    if (plaats != bronnen.end() && ToUpper(plaats->naam) == gezocht)
        return bronnen;
    bronnen.insert(plaats, {bron, "Gelezen via velto-server op " + bron.substr(at + 1)});
    return bronnen;
}

std::optional<std::size_t> TarvikBronRegel(const std::vector<TarvikBron>& bronnen,
                                           const std::string& tekst) {
    if (bronnen.empty())
        return std::nullopt;
    if (tekst.empty())
        return 0;
    const std::string gezocht = ToUpper(tekst);
    std::optional<std::size_t> begin;
    for (std::size_t i = 0; i < bronnen.size(); ++i) {
        const std::string naam = ToUpper(bronnen[i].naam);
        if (naam == gezocht)
            return i;
        if (!begin && naam.starts_with(gezocht))
            begin = i;
    }
    return begin;
}

// The first thing missing gets the focus, user before password. With both filled in, the button
// gets it if a source is selected, otherwise the source list does.
TarvikInlogFocus TarvikInlogBeginFocus(const TarvikLogin& login, bool bronGekozen) {
    if (login.user.empty())
        return TarvikInlogFocus::gebruiker;
    if (login.password.empty())
        return TarvikInlogFocus::wachtwoord;
    return bronGekozen ? TarvikInlogFocus::knop : TarvikInlogFocus::bron;
}

std::vector<std::string> TarvikEigenaren(kzlClass_SetManager& verbinding) {
    std::vector<std::string> eigenaren;
    TarvikQuery rijen(verbinding,
                      "SELECT DISTINCT owner_nm  FROM select_set  ORDER BY owner_nm ASC");
    // A failed query reads as no rows, so the list is then empty, just as without any sets.
    for (; !rijen.Eind(); rijen.Volgende())
        eigenaren.push_back(Getoond(rijen.Tekst("owner_nm")));
    return eigenaren;
}

std::vector<std::string> TarvikProjecten(kzlClass_SetManager& verbinding,
                                         const std::string& eigenaar) {
    std::vector<std::string> projecten;
    // The owner comes in as it was shown, so Gelezen must undo "IS NULL" before the filter is
    // built; otherwise the filter would look for an owner of that name.
    TarvikQuery rijen(verbinding, "SELECT DISTINCT project_nm  FROM select_set  WHERE " +
                                      AddToFilter("", "owner_nm", Gelezen(eigenaar)) +
                                      "  ORDER BY project_nm ASC");
    for (; !rijen.Eind(); rijen.Volgende())
        projecten.push_back(Getoond(rijen.Tekst("project_nm")));
    return projecten;
}

std::vector<TarvikSetRegel> TarvikSets(kzlClass_SetManager& verbinding, const std::string& eigenaar,
                                       const std::string& project) {
    // The columns carry their table name because the statements below join three tables.
    const std::string conditie =
        AddToFilter(AddToFilter("", "select_set.owner_nm", Gelezen(eigenaar)),
                    "select_set.project_nm", Gelezen(project));
    std::string statement;
    if (IsOracle(verbinding)) {
        // The kind goes before the key: section set 17 becomes "117" and selection set 18 becomes
        // "218". The outer join leaves the section key null for a selection set. The expression is
        // built once because the select list and GROUP BY must agree on it.
        const std::string id =
            "CASE WHEN section_set_dbk is null THEN '2' ELSE '1' END||select_set.select_set_dbk";
        statement = "SELECT " + id +
                    " AS id, select_set.set_nm AS name, count(*) AS obj_count  FROM select_set, "
                    "select_set_object, section_set  WHERE select_set_object.select_set_dbk = "
                    "select_set.select_set_dbk   AND select_set.select_set_dbk = "
                    "section_set.section_set_dbk (+)  AND " +
                    conditie + "  GROUP BY " + id +
                    ", select_set.select_set_dbk, select_set.set_nm  ORDER BY name ASC";
    } else {
        // The same result in standard SQL, with LEFT JOIN for the "(+)" and a cast to make the key
        // text. In both forms the inner join with select_set_object drops sets without objects,
        // and count(*) counts the objects of each set.
        statement = "SELECT CASE WHEN section_set.section_set_dbk IS NULL THEN '2' ELSE '1' END "
                    "|| CAST(select_set.select_set_dbk AS VARCHAR(20)) AS id, select_set.set_nm "
                    "AS name, count(*) AS obj_count  FROM select_set JOIN select_set_object ON "
                    "select_set_object.select_set_dbk = select_set.select_set_dbk LEFT JOIN "
                    "section_set ON select_set.select_set_dbk = section_set.section_set_dbk  "
                    "WHERE " +
                    conditie +
                    "  GROUP BY section_set.section_set_dbk, select_set.select_set_dbk, "
                    "select_set.set_nm  ORDER BY name ASC";
    }
    std::vector<TarvikSetRegel> sets;
    TarvikQuery rijen(verbinding, statement);
    for (; !rijen.Eind(); rijen.Volgende())
        sets.push_back({rijen.Tekst("name"), rijen.Tekst("obj_count"), rijen.Tekst("id")});
    return sets;
}

TarvikSetKeuze TarvikSetKeuzeVan(const TarvikSetRegel* regel) {
    TarvikSetKeuze keuze;
    if (!regel || regel->id.empty())
        return keuze;
    // The first character is the kind and the rest is the key: "117" gives section set 17, "218"
    // selection set 18. Any other first character leaves the choice as for no line.
    const std::int32_t sleutel = StrToInt(regel->id.substr(1));
    if (regel->id.front() == '1') {
        keuze.sectieSet = sleutel;
        keuze.naam = regel->naam;
    } else if (regel->id.front() == '2') {
        keuze.selectieSet = sleutel;
        keuze.naam = regel->naam;
    }
    return keuze;
}

std::vector<std::string> TarvikSonderingRegels(kzlClass_SetManager& verbinding) {
    std::vector<std::string> regels;
    TarvikQuery rijen(verbinding,
                      "SELECT cpt_nr, pentr_tst_dbk  FROM con_pentr_tst ORDER BY cpt_nr ASC");
    for (; !rijen.Eind(); rijen.Volgende()) {
        const std::string regel =
            Getoond(rijen.Tekst("cpt_nr")) + "\t" + rijen.Tekst("pentr_tst_dbk");
        // The whole line is compared, so soundings that share a number but have different keys
        // both stay. The order of the query is kept.
        if (std::find(regels.begin(), regels.end(), regel) == regels.end())
            regels.push_back(regel);
    }
    return regels;
}

TarvikSonderingKeuze TarvikSonderingKeuzeVan(const std::string& regel) {
    const std::size_t tab = regel.find('\t');
    if (tab == std::string::npos)
        return {};
    // Splits at the first tab: "S1<TAB>42" gives number "S1" and key "42".
    return {regel.substr(0, tab), regel.substr(tab + 1)};
}
