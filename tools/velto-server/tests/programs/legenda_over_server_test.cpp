// legenda on a program database served by velto-server: the legend browser
// shows what it shows on the database read locally, and a legend with its
// unit rows is added, changed and deleted through the record classes the
// dialogs write with.
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/components/component_loader.h"
#include "platform/recording_message_sink.h"
#include "platform/ui/testing/widget_test.h"
#include "rorudoz/model/logische_tabellen.h"
#include "rorudoz/model/rorudoz_eenheid_weergave_tabel.h"
#include "rorudoz/model/rorudoz_tabel.h"
#include "rorudoz/ui/id_list.h"
#include "rorudoz/ui/legenda_context.h"
#include "rorudoz/ui/tabel_sql_grid.h"
#include "rorudoz/ui/weergavepatronen_dlg.h"
#include "tools/testsupport/odbc_session.h"
#include "tools/velto-server/tests/programs/served_program_database.h"

namespace {

using testsupport::OdbcEnvironment;
using testsupport::OdbcSession;
using velto_server_test::ServedProgramDatabase;

// The central program database with the shipped legends, served.
class LegendaOverServerTest : public platform::ui::testing::WidgetTest {
protected:
    void SetUp() override {
        platform::ComponentLoader::setProcessRegistry(SUITE_PLUGIN_REGISTRY);
        // Start reports its failures with ASSERT, which leaves Start alone. The wrapper here ends
        // SetUp as well, and googletest then skips the test body, so no test runs against a server
        // that did not come up.
        ASSERT_NO_FATAL_FAILURE(served.Start("talvenor_main"));
    }

    // Every criterion of the legend browser, under it its legends, under each
    // legend the rows of its grid.
    static std::vector<std::string> BrowserView(kzlClass_ProgrammaDatabase& database) {
        // The tables, the sink and the context are declared before the browser and so destroyed
        // after it.
        kzlClass_LogischeTabellen tables(&database);
        platform::RecordingMessageSink messages;
        const LegendaContext context{database, tables, messages, false,
                                     std::chrono::milliseconds(0)};
        // The view is flat text whose indent tells the level: none for a criterion, two spaces for
        // a legend, four for a grid row (three, plus the space put before each cell). A row that
        // moved to another legend therefore changes the result too.
        CWeergavepatronenDlg browser(context);
        browser.FillFirstList();
        std::vector<std::string> view;
        for (int criterion = 0; criterion < browser.List(0).count(); ++criterion) {
            // The selection has to come before List(1) is counted: the second list depends on the
            // criterion chosen, as the grid depends on the legend chosen below.
            browser.SelectRow(0, criterion);
            view.push_back(browser.List(0).item(criterion)->text().toStdString());
            for (int legend = 0; legend < browser.List(1).count(); ++legend) {
                browser.SelectRow(1, legend);
                view.push_back("  " + browser.List(1).item(legend)->text().toStdString());
                const QueryGridModel& rows = browser.Grid().Rows();
                for (int row = 0; row < rows.rowCount(); ++row) {
                    std::string line = "   ";
                    for (int column = 0; column < 6; ++column)
                        line += " " + rows.Text(row, column);
                    view.push_back(line);
                }
            }
        }
        return view;
    }

    // A query on the database file, past the server.
    OdbcSession::Rows Rows(const std::string& query) const {
        // Each call opens a session of its own on the file, so a row is found here only when the
        // server's write has been committed, not while it is pending on the server's connection.
        return OdbcSession(OdbcEnvironment::sqliteConnectionString(served.File())).query(query);
    }

    // googletest builds a new fixture for each test, so the legend one test writes is not in the
    // database another test reads.
    ServedProgramDatabase served;
};

TEST_F(LegendaOverServerTest, TheLegendBrowserShowsWhatItShowsLocally) {
    auto local = served.ConnectLocal(nullptr);
    const std::vector<std::string> expected = BrowserView(*local);
    // Two empty views would be equal as well. With 20 lines or fewer the comparison below is not
    // made.
    ASSERT_GT(expected.size(), 20u);

    auto remote = served.ConnectRemote(nullptr);
    EXPECT_EQ(BrowserView(*remote), expected);
    EXPECT_EQ(served.Log().find("Error\t"), std::string::npos) << served.Log();
}

// Shipped: criterion 3 has unit 30; patterns 1 and 2 are the SBB5
// component's; legend ids go up to 11.
TEST_F(LegendaOverServerTest, ALegendAndItsUnitRowsAreWrittenThroughTheServer) {
    platform::RecordingMessageSink messages;
    // The sink goes in with the connection, so that the last checks can tell that no box was shown
    // during all the writes.
    auto remote = served.ConnectRemote(&messages);
    kzlClass_LogischeTabellen tables(remote.get());
    // A cast to a reference throws when GetTable gives another class, which fails the test at this
    // line instead of at a later use of a null pointer.
    auto& legends = dynamic_cast<kzlClass_RorudozTabel&>(*tables.GetTable(LT_RORUDOZ));
    auto& units = dynamic_cast<kzlClass_RorudozEenheidWeergaveTabel&>(
        *tables.GetTable(LT_RORUDOZ_EENHEID_WEERGAVE));
    const std::string legend = "SELECT naam, versienr FROM rorudoz WHERE rorudozID = 12";
    const std::string unitRows =
        "SELECT criteriumeenheidID, weergavepatroonID FROM rorudoz_eenheid_weergave "
        "WHERE rorudozID = 12";

    // The check answers "." when the write may go ahead. The quote in the name has to survive both
    // the SQL text and the trip through the server. The new id is 12, the first after the shipped
    // 11.
    EXPECT_EQ(legends.CheckInsert(3, "Bert's legenda", "Eigen", 0), ".");
    ASSERT_EQ(legends.Insert(3, "Bert's legenda", "Eigen", 0), 12);
    EXPECT_EQ(Rows(legend), (OdbcSession::Rows{{"Bert's legenda", "0"}}));

    EXPECT_EQ(legends.CheckUpdate(12, 3, "Bert's", "", 0), ".");
    // The update must raise versienr from 0 to 1, which the query on the file shows next.
    ASSERT_NE(legends.Update(12, 3, "Bert's", "", 0), 0);
    EXPECT_EQ(Rows(legend), (OdbcSession::Rows{{"Bert's", "1"}}));

    EXPECT_EQ(units.CheckInsert(30, 12, 1), ".");
    // The key of a unit row is the pair of unit 30 and legend 12; the third argument is the
    // pattern, which the update below changes from 1 to 2.
    ASSERT_EQ(units.Insert(30, 12, 1), 1);
    EXPECT_EQ(units.CheckUpdate(30, 12, 2), ".");
    ASSERT_NE(units.Update(30, 12, 2), 0);
    EXPECT_EQ(Rows(unitRows), (OdbcSession::Rows{{"30", "2"}}));

    long criteriumID = 0, version = 0;
    char isVast = 1;
    std::string criteriumNaam, naam, omschrijving;
    ASSERT_EQ(legends.Load(12, criteriumID, criteriumNaam, naam, omschrijving, isVast, version, 0),
              1);
    EXPECT_EQ(naam, "Bert's");
    // The legend's own update left the version at 1. Since then only its unit row was inserted and
    // updated, so 3 means that those two writes raised the legend's version by two.
    EXPECT_EQ(version, 3);

    // The unit row goes first, so that no row refers to legend 12 when CheckDelete is asked about
    // it.
    ASSERT_NE(units.Delete(30, 12), 0);
    EXPECT_EQ(Rows(unitRows), OdbcSession::Rows{});
    EXPECT_EQ(legends.CheckDelete(12), ".");
    ASSERT_NE(legends.Delete(12), 0);
    EXPECT_EQ(Rows(legend), OdbcSession::Rows{});

    EXPECT_TRUE(messages.boxes().empty());
    EXPECT_EQ(served.Log().find("Error\t"), std::string::npos) << served.Log();
}

} // namespace
