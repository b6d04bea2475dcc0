/*
 * Repeats the import on a PostgreSQL database, where logging in can really fail. The tests cover a
 * silent start, a start whose login is refused and then corrected in the dialog, and a start
 * without text in which the user picks a set from the lists. The scripted user interface shows
 * which dialogs were opened.
 */
#include "plugins/templates/tarvik-boreholes/tests/tarvik_sbb5_fixture.h"

#include "plugins/templates/tarvik-common/tarvik_keuzes.h"
#include "velto/ext_set_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace tarviktest;
using TarvikSbb5PgTest = TarvikSbb5Fixture<PostgresTarvikTest>;

TEST_F(TarvikSbb5PgTest, ReadsASectionSetNamedInTheStartText) {
    StartWith(user + ",geheim," + dataSource + ",17");
    ASSERT_EQ(record.status, 0);
    EXPECT_TRUE(ui->logins.empty());
    EXPECT_EQ(record.profileName, "Dwarsprofiel Oude Rijn");
    Read();
    ASSERT_EQ(record.status, 0);
    // An empty report means that no object of the set was skipped or failed.
    EXPECT_TRUE(ui->reports.empty()) << Report();
    ExpectSectionSet17();
}

TEST_F(TarvikSbb5PgTest, TheDataSourceMaySupplyUserAndPassword) {
    // Empty fields keep their commas, so that the data source stays third and the set number
    // fourth.
    StartWith(",," + dataSource + ",17");
    EXPECT_EQ(record.status, 0);
    EXPECT_TRUE(ui->logins.empty());
}

TEST_F(TarvikSbb5PgTest, AnUnknownUserOpensTheFilledLoginDialog) {
    StartWith("niemand,geheim," + dataSource + ",17");
    // No login answer has been scripted yet, so the dialog gives no login and the start ends with
    // status 1.
    EXPECT_EQ(record.status, 1);
    ASSERT_EQ(ui->logins.size(), 1u);
    EXPECT_EQ(ui->logins[0].user, "niemand");
    // No message may show the password from the start text.
    for (const auto& box : ui->boxes)
        EXPECT_EQ(box.text.find("geheim"), std::string::npos) << box.text;

    // Logging in in the dialog takes the set of the start text on.
    ui->loginAnswer = TarvikLogin{dataSource, user, "geheim"};
    StartWith("niemand,geheim," + dataSource + ",17");
    EXPECT_EQ(record.status, 0);
    EXPECT_EQ(record.profileName, "Dwarsprofiel Oude Rijn");
    // The set number survives the failed login, so the user is not asked to pick a set.
    EXPECT_EQ(ui->setChoices, 0);
}

TEST_F(TarvikSbb5PgTest, ListsTheSetsToChooseFrom) {
    const auto connection = MaakTarvikVerbinding({dataSource, "", ""});
    ASSERT_TRUE(connection->IsDatabaseConnectionOpen());
    EXPECT_EQ(TarvikEigenaren(*connection), (std::vector<std::string>{"GEO", "IS NULL"}));
    EXPECT_EQ(TarvikProjecten(*connection, "GEO"), (std::vector<std::string>{"Maas", "Rijn"}));
    // The entry "IS NULL" from the list of owners is passed back as it is, like an ordinary
    // owner's name.
    const std::vector<TarvikSetRegel> sets = TarvikSets(*connection, "IS NULL", "Rijn");
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(sets[0].naam, "Selectie Oude Rijn");
    // The set counts three objects, but only two become locations below.
    EXPECT_EQ(sets[0].inhoud, "3");
    EXPECT_EQ(sets[0].id, "218");

    ui->setAnswer = TarvikSetKeuzeVan(&sets[0]);
    ui->loginAnswer = TarvikLogin{dataSource, user, "geheim"};
    // No start text is given here, which leads to the login dialog and the choice of a set.
    component->init(&record);
    component->setProfileLineDefinition(&record);
    ASSERT_EQ(record.status, 0);
    Read();
    EXPECT_EQ(record.status, 0);
    EXPECT_EQ(Ids(map.map), (std::vector<std::string>{"B31H0103", "GIH-0101"}));
    // A selection set puts nothing on the profile line, unlike a section set.
    EXPECT_EQ(map.line.GetProfielLocaties().GetCount(), 0u);
}

} // namespace
