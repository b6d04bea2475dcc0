/*
 * Runs the shared sounding checks on PostgreSQL and adds one on the list from which the user picks
 * a sounding.
 */
#include "plugins/templates/tarvik-soundings/tests/tarvik_sondering_fixture.h"

#include "plugins/templates/tarvik-common/tarvik_keuzes.h"
#include "velto/ext_set_manager.h"

#include <gtest/gtest.h>

namespace {

using namespace tarviktest;
using TarvikSonderingPgTest = TarvikSonderingFixture<PostgresTarvikTest>;

TEST_F(TarvikSonderingPgTest, ReadsASoundingOfTheNormalEnvironment) {
    ExpectNormalSounding();
}

TEST_F(TarvikSonderingPgTest, ReadsANumberHoldingAQuoteSafely) {
    ExpectQuotedSounding();
}

TEST_F(TarvikSonderingPgTest, ReadsASoundingOfTheImportEnvironment) {
    ExpectImportSounding();
}

TEST_F(TarvikSonderingPgTest, ListsTheSoundingsToChooseFrom) {
    // Only the data source is filled in; the user and password stay empty.
    const auto connection = MaakTarvikVerbinding({dataSource, "", ""});
    ASSERT_TRUE(connection->IsDatabaseConnectionOpen());
    // A line holds the sounding's number, a tab and its identifier.
    EXPECT_EQ(TarvikSonderingRegels(*connection),
              (std::vector<std::string>{"S'202\t202", "S31H0201\t201"}));
}

} // namespace
