/*
 * Starts the program, closes it, changes the central database over ODBC and starts it again,
 * expecting one question that is answered with Yes. The local database is then read directly to
 * see that the change has arrived. A last start runs with no answer script in place.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "talvenor/shell/app/tests/talvenor_venster_test.h"
#include "talvenor/shell/eerste_start.h"
#include "talvenor/shell/tests/sync_test_support.h"
#include "tools/testsupport/odbc_environment.h"
#include "tools/testsupport/odbc_session.h"

namespace {

using platform::ui::testing::ModalScript;
using testsupport::OdbcEnvironment;
using testsupport::OdbcSession;

// The first start made the program databases with AutoSync on; the central
// one changes before the next start.
TEST_F(TalvenorVensterTest, StartingAfterTheCentralDatabaseChangedAsksAndSynchronises) {
    Start();
    // The program is closed before its database file is opened here, so the change falls between
    // two starts.
    app.reset();
    const auto map = EersteStart::DataMap();
    {
        OdbcSession central(
            OdbcEnvironment::sqliteConnectionString(map / EersteStart::centraalBestand));
        synctest::changeCentral(central);
    }
    {
        ModalScript script;
        script.answer(platform::AnswerYes);
        Start();
        ASSERT_EQ(script.shown().size(), 1u);
        EXPECT_NE(script.shown()[0].find("De gegevens in de centrale database zijn verniewd!"),
                  std::string::npos);
    }
    // Opened after the second start, so it reads what the synchronisation left behind.
    OdbcSession lokaal(OdbcEnvironment::sqliteConnectionString(map / EersteStart::lokaalBestand));
    EXPECT_EQ(lokaal.value("SELECT orientatie FROM ref_orientatie WHERE orientatieID = -900"),
              "SCHUIN");
    EXPECT_EQ(lokaal.value(synctest::syncedQuery), synctest::newCentralIdentity);

    // Synchronised: the next start asks nothing.
    app.reset();
    Start();
}

} // namespace
