#pragma once

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/progress.h"
#include "talvenor/shell/logging_set_manager.h"
#include "talvenor/shell/programma_database.h"
#include "tools/testsupport/odbc_session.h"

namespace upgradetest {

inline const std::filesystem::path programdbFolder = PROGRAMDB_FOLDER;
inline const std::filesystem::path fixtureFolder =
    std::filesystem::path(SUITE_TEST_DATA_DIR) / "upgrade";

// The rows every program database holds, identity rows left out.
inline const std::vector<std::string> systemRowQueries = {
    "SELECT parameter, waarde FROM s_database WHERE parameter NOT IN ('databaseID', "
    "'sync_databaseID') ORDER BY parameter",
    "SELECT tabel1, tabel2, conditie FROM s_join_condities ORDER BY tabel1, tabel2",
    "SELECT gebruikersgroepID, naam, beveiligingsniveau FROM gebruikersgroep ORDER BY 1",
    "SELECT orientatieID, orientatie FROM ref_orientatie ORDER BY 1",
    "SELECT typeID, type, omschrijving FROM ref_type ORDER BY 1",
    "SELECT activexID, type_cd, naam, omschrijving, clsid FROM activex ORDER BY 1",
    "SELECT parameterID, parameter_code, typeID, parameter_naam, parameter_multiply_fact, "
    "parameter_omschrijving FROM ref_parameter ORDER BY 1",
};

// The definitions that the upgrade adds to a central database, found by
// name. Data objects whose values their XPaths read are listed without the
// XPath: a fresh database reads the XML that Delvo3 writes, where the upgrade
// keeps the paths of the files an older database was used with.
inline const std::string upgradeObjects =
    "FROM datadefinitie d, data_object o WHERE o.datadefinitieID = d.datadefinitieID AND "
    "(o.naam LIKE '%#UOM' OR o.naam = 'COE' OR d.naam IN ('Monsters', 'Boorgatmeting'))";
inline const std::vector<std::string> upgradeRowQueries = {
    "SELECT naam, omschrijving, data_orientatieID, versienr FROM datadefinitie WHERE naam IN "
    "('Monsters', 'Boorgatmeting') ORDER BY 1",
    "SELECT d.naam, o.naam, o.xpath " + upgradeObjects +
        " AND (o.naam LIKE '%#UOM' OR o.naam = 'COE' OR d.naam = 'Boorgatmeting') ORDER BY 1, 2",
    "SELECT naam, omschrijving, interpretatie_orientatieID, versienr FROM criterium WHERE naam = "
    "'Boorgatmeting'",
    "SELECT i.naam, i.kolomkoptekst, i.kolombreedte, i.omschrijving, i.kolomweergaveID, "
    "i.versienr, u.criteriumeenheid, u.naam, u.omschrijving, l.prioriteit, l.voorwaarde FROM "
    "criteriumeenheid u, data_criteriumeenheid l, datainterpretatie i, criterium c, "
    "datadefinitie d WHERE l.criteriumeenheidID = u.criteriumeenheidID AND "
    "l.datainterpretatieID = i.datainterpretatieID AND c.criteriumID = u.criteriumID AND "
    "c.criteriumID = i.criteriumID AND d.datadefinitieID = i.datadefinitieID AND "
    "c.naam = 'Boorgatmeting' AND d.naam = 'Boorgatmeting' ORDER BY l.prioriteit",
};

// Expects a fresh central database to hold the definitions that the upgrade
// added to the upgraded one: the same rows (the curve units first), and at
// least its data objects.
inline void expectFreshHoldsUpgradeRows(testsupport::OdbcSession& upgraded,
                                        testsupport::OdbcSession& fresh) {
    for (const std::string& query : upgradeRowQueries) {
        const testsupport::OdbcSession::Rows rows = upgraded.query(query);
        testsupport::OdbcSession::Rows freshRows = fresh.query(query);
        EXPECT_FALSE(rows.empty()) << query;
        // A fresh database ships more curve units than the upgrade adds,
        // after the upgrade's own.
        if (&query == &upgradeRowQueries.back() && freshRows.size() > rows.size())
            freshRows.resize(rows.size());
        EXPECT_EQ(rows, freshRows) << query;
    }
    const std::string objects =
        "SELECT d.naam, o.naam, o.typeID, o.omschrijving " + upgradeObjects + " ORDER BY 1, 2";
    const testsupport::OdbcSession::Rows held = fresh.query(objects);
    for (const auto& row : upgraded.query(objects))
        EXPECT_NE(std::find(held.begin(), held.end(), row), held.end())
            << row[0] << " " << row[1] << " missing from a fresh database";
}

// Expects the two databases to hold the same system rows and, by
// `catalogueQuery` (table and column names), the same tables and columns.
inline void expectSameSchemaAndSystemRows(testsupport::OdbcSession& upgraded,
                                          testsupport::OdbcSession& fresh,
                                          const std::string& catalogueQuery) {
    EXPECT_EQ(upgraded.query(catalogueQuery), fresh.query(catalogueQuery));
    for (const std::string& query : systemRowQueries)
        EXPECT_EQ(upgraded.query(query), fresh.query(query)) << query;
}

// A connection of the synchronisation's kind to a program database.
inline std::unique_ptr<kzlClass_LoggingSetManager>
centralConnection(const std::string& source, const std::string& logFile = "") {
    auto central = std::make_unique<kzlClass_LoggingSetManager>("", nullptr, 1, 15, 1, logFile, 0);
    central->SetNewConnectionString(ProgramDatabaseConnectionString(source), 1, "");
    return central;
}

// What the progress bars of an upgrade showed.
struct ProgressRecord {
    int bars = 0;
    int barSteps = 0;
    int steps = 0;
    std::string action;

    kzlClass_ProgrammaDatabase::ProgressMaker maker() {
        return [this] { return std::make_unique<Bar>(*this); };
    }

private:
    struct Bar : platform::Progress {
        explicit Bar(ProgressRecord& record) : record(record) { ++record.bars; }
        void setSteps(int steps) override { record.barSteps = steps; }
        void setAction(const std::string& text) override { record.action = text; }
        void step() override { ++record.steps; }
        ProgressRecord& record;
    };
};

} // namespace upgradetest
