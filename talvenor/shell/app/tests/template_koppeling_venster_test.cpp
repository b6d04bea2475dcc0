/*
 * Makes a new profile against a freshly created program database that the test has altered
 * beforehand. The database is built and changed first, the settings are pointed at it next, and
 * only then does the window start and the scripted profile run. The outcome is judged by the texts
 * of the windows that opened.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "talvenor/shell/app/tests/talvenor_venster_test.h"
#include "talvenor/shell/program_database_settings.h"
#include "tools/testsupport/odbc_environment.h"
#include "tools/testsupport/odbc_session.h"
#include "tools/testsupport/run_program.h"

namespace {

// A program database in which the sounding's legend that the template
// "standaard" links was renamed: a new profile says so in a box before its
// settings wizard, and is made without that link.
TEST_F(TalvenorVensterTest, ANewProfileNamesATemplateLinkToAMissingLegend) {
    const auto map = folder.file("db");
    ASSERT_EQ(testsupport::runProgram({PROGRAMDB_CREATE_COMMAND, map.string()}), 0);
    for (const char* bestand : {"talvenor_main.db", "talvenor_user.db"})
        testsupport::OdbcSession(
            testsupport::OdbcEnvironment::sqliteConnectionString(map / bestand))
            .execute("UPDATE rorudoz SET naam = 'Sondering oud' WHERE naam = 'Sonderingcurve'");
    instellingen.write(programDatabaseSection, primaryDsnKey, (map / "talvenor_main.db").string());
    instellingen.write(programDatabaseSection, secondaryDsnKey,
                       (map / "talvenor_user.db").string());
    Start();

    platform::ui::testing::ModalScript script;
    // The steps are taken in the order in which the windows open. The test in
    // venster_titels_test.cpp makes its profile from the same start text with one OK fewer; the
    // extra one here answers the box about the link.
    script.act([](QWidget*) {})
        .answer(platform::AnswerOk)
        .answer(platform::AnswerOk)
        .answer(platform::AnswerOk);
    ASSERT_TRUE(Frame().NieuwProfielMetStarttekst(startTekst));
    const std::string melding =
        "profiel template \"standaard\": de koppeling van datainterpretatie \"Sonderingcurve\" "
        "aan legenda \"Sonderingcurve\" is weggelaten, want de legenda bestaat niet in de "
        "programma database";
    EXPECT_TRUE(std::any_of(
        script.shown().begin(), script.shown().end(),
        [&](const std::string& venster) { return venster.find(melding) != std::string::npos; }))
        << testing::PrintToString(script.shown());
}

} // namespace
