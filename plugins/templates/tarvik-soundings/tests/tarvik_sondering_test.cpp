/*
 * Runs the shared sounding checks on SQLite and adds the paths around them: an unknown sounding, a
 * choice through the dialogs, a connection that fails between choosing and reading, and the
 * version check. The scripted interface supplies the answers to the dialogs and collects the
 * message boxes. Answers are set before the call that asks for them.
 */
#include "plugins/templates/tarvik-soundings/tests/tarvik_sondering_fixture.h"

#include "framework/contracts/contract_calls.h"
#include "framework/kolom_data.h"
#include "plugins/templates/tarvik-common/tests/support/tarvik_test_support.h"
#include "talvenor/document/profiel_locatie.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace tarviktest;
namespace set_tag = talvenor_template::set_tag;
namespace get_tag = talvenor_template::get_tag;

using TarvikSonderingTest = TarvikSonderingFixture<SqliteTarvikTest>;

TEST_F(TarvikSonderingTest, CannotAddLocationsToAnOpenProfile) {
    EXPECT_EQ(GetObjValue<std::intptr_t>(*component, get_tag::canAddLocations), 0);
    EXPECT_EQ(GetObjText(*component, get_tag::name), "Tarvik 1.1 (sonderingen)");
}

TEST_F(TarvikSonderingTest, ReadsASoundingOfTheNormalEnvironmentByItsNumber) {
    ExpectNormalSounding();
}

TEST_F(TarvikSonderingTest, TheConnectionShowsItsNotificationAreaIcon) {
    ExpectNormalSounding();
    // At least one, since choosing and reading both make a connection.
    EXPECT_GE(ui->iconsShown, 1);
}

TEST_F(TarvikSonderingTest, ReadsANumberHoldingAQuoteSafely) {
    ExpectQuotedSounding();
}

TEST_F(TarvikSonderingTest, ReadsASoundingOfTheImportEnvironment) {
    ExpectImportSounding();
}

TEST_F(TarvikSonderingTest, AnUnknownSoundingEndsWithAMessageAndNoLocation) {
    // An unused number, a text with a quote and a piece of SQL. Were the last one taken as a
    // condition it would match every record, so finding nothing shows that it stays a plain value.
    for (const char* sounding : {"9999", "geen'nummer", "1 OR 1=1"}) {
        // Without this a box of the previous round could pass for one of this round.
        ui->boxes.clear();
        StartWith(sounding);
        // Choosing does not fail on an unknown sounding: the text goes along as the identifier,
        // and it is the reading that ends with status 2 and names it.
        ASSERT_EQ(record.status, 0) << sounding;
        EXPECT_EQ(record.profileName, "") << sounding;
        Read();
        EXPECT_EQ(record.status, 2) << sounding;
        ASSERT_FALSE(ui->boxes.empty()) << sounding;
        EXPECT_EQ(ui->boxes.back().text,
                  "Sondering '" + std::string(sounding) + "' is niet gevonden.");
        EXPECT_EQ(map.map.GetLocaties().GetCount(), 0u) << sounding;
    }
}

TEST_F(TarvikSonderingTest, ChoosesTheSoundingAfterTheLoginDialog) {
    // The input text stays empty, which leads to the login dialog and then to the choice.
    component->init(&record);
    ui->loginAnswer = TarvikLogin{dataSource, "jan", "geheim"};
    // The number comes first and becomes the profile name; the identifier follows and goes into
    // the context.
    ui->soundingAnswer = TarvikSonderingKeuze{"S31H0201", "201"};
    component->setProfileLineDefinition(&record);
    ASSERT_EQ(record.status, 0);
    EXPECT_EQ(ui->logins.size(), 1u);
    EXPECT_EQ(ui->soundingChoices, 1);
    EXPECT_EQ(record.profileName, "S31H0201");
    Read();
    EXPECT_EQ(record.status, 0);
    EXPECT_EQ(map.map.GetLocaties().GetCount(), 1u);
}

TEST_F(TarvikSonderingTest, ReadingWithoutConnectionEndsWithAMessage) {
    component->init(&record);
    ui->loginAnswer = TarvikLogin{dataSource, "jan", "geheim"};
    ui->soundingAnswer = TarvikSonderingKeuze{"S31H0201", "201"};
    component->setProfileLineDefinition(&record);
    // The choice above succeeded with the right source. Reading connects anew from the context, so
    // changing the source here makes only that second connection fail.
    static_cast<tarvik_sondering::Context*>(record.context)->login.dataSource = "geen_bron";
    Read();
    EXPECT_EQ(record.status, template_status::cancelled);
    ASSERT_FALSE(ui->boxes.empty());
    // The box gives the driver's reason under its own line.
    EXPECT_EQ(ui->boxes.back().text.rfind("Inloggen mislukt!\n", 0), 0u);
    EXPECT_NE(ui->boxes.back().text.find("Data source name not found"), std::string::npos);
    EXPECT_EQ(map.map.GetLocaties().GetCount(), 0u);
}

TEST(TarvikSonderingVersion, RefusesAnotherLibraryVersion) {
    EXPECT_FALSE(tarvik_sondering::VersieWeigering("4.3.7"));
    // An optional equals a text only when it holds one, so this also shows that the version is
    // refused.
    EXPECT_EQ(tarvik_sondering::VersieWeigering("4.2.0"),
              "De benodigde Velto dll heeft de verkeerde versie (4.2.0)!\nTarvik Sonderingen "
              "Inleescomponent is gebouwd voor Velto interface versie 4.3.7.");
}

} // namespace
