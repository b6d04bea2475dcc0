#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "tools/testsupport/odbc_session.h"

namespace synctest {

constexpr const char* newCentralIdentity = "centraal-2";
constexpr const char* syncedQuery =
    "SELECT waarde FROM s_database WHERE parameter = 'sync_databaseID'";

// Every synchronised table with the key that tells copies (negative) from
// the user's own rows.
struct SyncedTable {
    const char* table;
    const char* key;
};
inline const std::vector<SyncedTable>& syncedTables() {
    static const std::vector<SyncedTable> tables = {
        {"ref_orientatie", "orientatieID"},
        {"ref_systeem_type", "systeem_typeID"},
        {"ref_type", "typeID"},
        {"activex", "activexID"},
        {"criterium", "criteriumID"},
        {"criteriumeenheid", "criteriumeenheidID"},
        {"datadefinitie", "datadefinitieID"},
        {"data_object", "data_objectID"},
        {"datarepresentatie", "datarepresentatieID"},
        {"data_template", "datarepresentatieID"},
        {"datainterpretatie", "datainterpretatieID"},
        {"data_criteriumeenheid", "datainterpretatieID"},
        {"rorudoz", "rorudozID"},
        {"weergavepatroon", "weergavepatroonID"},
        {"rorudoz_eenheid_weergave", "rorudozID"},
        {"boorstaattemplate", "boorstaattemplateID"},
        {"template", "templateID"},
        {"ref_parameter", "parameterID"},
        {"parameter", "templateID"},
        {"parameter_activex", "templateID"},
        {"waardenlijst", "typeID"},
        {"activex_setting", "activexID"},
    };
    return tables;
}

// A new and a changed central row, and a new central identity.
inline void changeCentral(testsupport::OdbcSession& central) {
    central.execute("INSERT INTO ref_orientatie (orientatieID, orientatie) VALUES (900, 'SCHUIN')");
    central.execute("UPDATE ref_orientatie SET orientatie = 'LOODRECHT' WHERE orientatieID = 2");
    central.execute("UPDATE s_database SET waarde = '" + std::string(newCentralIdentity) +
                    "' WHERE parameter = 'databaseID'");
}

// A copy whose central row is gone, with a dependent row, and the user's own
// rows beside the copies.
inline void changeLocal(testsupport::OdbcSession& local) {
    local.execute("INSERT INTO ref_type (typeID, type) VALUES (-950, 'vervallen')");
    local.execute("INSERT INTO waardenlijst (typeID, waarde) VALUES (-950, 'a')");
    local.execute("INSERT INTO ref_type (typeID, type) VALUES (950, 'eigen')");
    local.execute("INSERT INTO waardenlijst (typeID, waarde) VALUES (950, 'b')");
    local.execute("INSERT INTO ref_orientatie (orientatieID, orientatie) VALUES (901, 'EIGEN')");
    local.execute("INSERT INTO template (templateID, naam) VALUES (5000, 'eigen')");
    local.execute("INSERT INTO parameter (templateID, parameterID, sequencenr, waarde1) "
                  "VALUES (5000, -1, 1, '21')");
}

inline std::string copies(testsupport::OdbcSession& local, const SyncedTable& table) {
    return local.value("SELECT COUNT(*) FROM " + std::string(table.table) + " WHERE " + table.key +
                       " < 0");
}
inline std::string rows(testsupport::OdbcSession& central, const SyncedTable& table) {
    return central.value("SELECT COUNT(*) FROM " + std::string(table.table));
}

// The user's own rows that changeLocal made, still there.
inline bool ownRowsKept(testsupport::OdbcSession& local) {
    return local.value("SELECT orientatie FROM ref_orientatie WHERE orientatieID = 901") ==
               "EIGEN" &&
           local.value("SELECT waarde FROM waardenlijst WHERE typeID = 950") == "b" &&
           local.value("SELECT waarde1 FROM parameter WHERE templateID = 5000") == "21";
}

// Every row of every table of a local SQLite database, each table's rows in
// a fixed order, to tell whether anything at all changed.
using Snapshot = std::map<std::string, testsupport::OdbcSession::Rows>;
inline Snapshot snapshot(testsupport::OdbcSession& local) {
    Snapshot tables;
    for (const auto& name :
         local.query("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")) {
        testsupport::OdbcSession::Rows rows = local.query("SELECT * FROM \"" + name[0] + "\"");
        std::sort(rows.begin(), rows.end());
        tables[name[0]] = rows;
    }
    return tables;
}

// The tables whose rows differ between two snapshots.
inline std::vector<std::string> changedTables(const Snapshot& before, const Snapshot& after) {
    std::vector<std::string> changed;
    for (const auto& [table, rows] : after) {
        const auto was = before.find(table);
        if (was == before.end() || was->second != rows)
            changed.push_back(table);
    }
    for (const auto& [table, rows] : before)
        if (!after.count(table))
            changed.push_back(table);
    return changed;
}

} // namespace synctest
