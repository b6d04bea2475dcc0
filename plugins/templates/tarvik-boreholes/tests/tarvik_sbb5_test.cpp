/*
 * Runs the borehole component from start to read against a test database. In the fixture's tests a
 * start text or scripted dialog answers first pick a set, setProfileLineDefinition names it in the
 * record, and reading then puts its objects in the map and, for a section set, on the profile
 * line. The record, the map and the scripted user interface are shared by these steps, so the
 * expectations look at the status, the boxes, the report and the locations left in them. The order
 * is fixed: init, the choice of a set, then the read.
 */
#include "plugins/templates/tarvik-boreholes/tests/tarvik_sbb5_fixture.h"

#include "framework/contracts/contract_calls.h"
#include "talvenor/document/doc_ini.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace tarviktest;
using TarvikSbb5Test = TarvikSbb5Fixture<SqliteTarvikTest>;
namespace set_tag = talvenor_template::set_tag;

// The start text holds user, password, data source and set, so neither dialog has anything left to
// ask. The counts of logins and set choices prove that the start stayed silent.
TEST_F(TarvikSbb5Test, ReadsASectionSetNamedInTheStartText) {
    StartWith("jan,geheim," + dataSource + ",17");
    ASSERT_EQ(record.status, 0);
    EXPECT_TRUE(ui->logins.empty());
    EXPECT_EQ(ui->setChoices, 0);
    EXPECT_EQ(record.profileName, "Dwarsprofiel Oude Rijn");

    Read();
    ASSERT_EQ(record.status, 0);
    EXPECT_TRUE(ui->reports.empty()) << Report();
    ExpectSectionSet17();
}

TEST_F(TarvikSbb5Test, TheConnectionShowsItsNotificationAreaIcon) {
    StartWith("jan,geheim," + dataSource + ",17");
    Read();
    ASSERT_EQ(record.status, 0);
    // One icon or more will do, so the test does not depend on how often the icon is shown during
    // a start and a read.
    EXPECT_GE(ui->iconsShown, 1);
}

TEST_F(TarvikSbb5Test, ReadsAChosenSelectionSetAfterTheLoginDialog) {
    component->init(&record);
    // This tag asks for the login dialog; without a start text the set must then come from the
    // scripted answers below.
    component->setObj(set_tag::askForLogin, nullptr);
    ui->loginAnswer = TarvikLogin{dataSource, "jan", "geheim"};
    // Section set 0 and selection set 18: just one of the two keys is filled, and that tells the
    // reader which kind of set to open.
    ui->setAnswer = TarvikSetKeuze{0, 18, "Selectie Oude Rijn"};
    component->setProfileLineDefinition(&record);
    ASSERT_EQ(record.status, 0);
    ASSERT_EQ(ui->logins.size(), 1u);
    EXPECT_EQ(ui->setChoices, 1);
    EXPECT_EQ(record.profileName, "Selectie Oude Rijn");

    Read();
    EXPECT_EQ(record.status, 0);
    // The virtual point is passed over without a word; no profile points.
    EXPECT_EQ(Ids(map.map), (std::vector<std::string>{"B31H0103", "GIH-0101"}));
    EXPECT_TRUE(ui->reports.empty()) << Report();
    // A selection set puts locations in the map only; section set 17 also gives profile points, as
    // the later tests count.
    EXPECT_EQ(map.line.GetProfielLocaties().GetCount(), 0u);
}

TEST_F(TarvikSbb5Test, AFailedSilentLoginOpensTheFilledDialog) {
    // No login answer is scripted yet, so the dialog opens with the values of the start text and
    // the start ends with status 1.
    StartWith("jan,geheim,geen_bron,17");
    EXPECT_EQ(record.status, 1);
    ASSERT_EQ(ui->logins.size(), 1u);
    EXPECT_EQ(ui->logins[0].dataSource, "geen_bron");
    EXPECT_EQ(ui->logins[0].password, "geheim");
    // The password may stand in the dialog's own field, but it must not turn up in any message.
    for (const auto& box : ui->boxes)
        EXPECT_EQ(box.text.find("geheim"), std::string::npos) << box.text;

    // Another data source chosen in the dialog: the set of the start text is
    // not its set, so the user picks one.
    ui->loginAnswer = TarvikLogin{dataSource, "jan", "geheim"};
    ui->setAnswer = TarvikSetKeuze{0, 18, "Selectie Oude Rijn"};
    StartWith("jan,geheim,geen_bron,17");
    EXPECT_EQ(record.status, 0);
    // The count covers both starts. It is 1 because the first start ended at the login and never
    // reached the set choice.
    EXPECT_EQ(ui->setChoices, 1);
    EXPECT_EQ(record.profileName, "Selectie Oude Rijn");
}

TEST_F(TarvikSbb5Test, ASetThatIsNoNumberIsToldAsSuchNotAsEmpty) {
    // The three cases are a text without digits, an empty text, and "17x", which a reading of
    // leading digits alone would take for set 17.
    for (const std::string set : {"abc", "", "17x"}) {
        // Clearing the boxes makes the last box belong to this set and not to the previous round.
        ui->boxes.clear();
        // The comma before the set is there even when the set is empty. NeemStartTekstOver then
        // returns an empty rest, which differs from no rest at all.
        StartWith(",," + dataSource + "," + set);
        EXPECT_EQ(record.status, 1) << set;
        ASSERT_FALSE(ui->boxes.empty()) << set;
        EXPECT_EQ(ui->boxes.back().text,
                  "De set in de starttekst (\"" + set + "\") is geen setnummer");
        for (const auto& box : ui->boxes)
            EXPECT_EQ(box.text.find("leeg"), std::string::npos) << box.text;
    }
}

TEST_F(TarvikSbb5Test, AnEmptySetEndsAsACancel) {
    component->init(&record);
    ui->loginAnswer = TarvikLogin{dataSource, "jan", "geheim"};
    // TarvikSets joins select_set_object and so lists no set without rows there; the scripted
    // answer goes past that list and can name such a set.
    ui->setAnswer = TarvikSetKeuze{0, 19, "Lege selectie"};
    component->setProfileLineDefinition(&record);
    Read();
    EXPECT_EQ(record.status, 1);
    ASSERT_FALSE(ui->boxes.empty());
    EXPECT_EQ(ui->boxes.back().text, "De gekozen selectie set is leeg");
    EXPECT_EQ(map.map.GetLocaties().GetCount(), 0u);
}

TEST_F(TarvikSbb5Test, AnObjectWithoutSurfaceLocationIsListedAndInheritsNothing) {
    // Taking the location away before the read leaves three of the four objects of set 17 to be
    // placed.
    Execute("UPDATE brh_borehole SET surface_location_dbk = NULL WHERE borehole_dbk = 102");
    StartWith(",," + dataSource + ",17");
    Read();
    EXPECT_EQ(record.status, 0);
    EXPECT_EQ(Ids(map.map), (std::vector<std::string>{"GIH-0101", "B31H0103", "S31H0201"}));
    EXPECT_NE(Report().find("Object '102' heeft geen locatie"), std::string::npos) << Report();
    // This object must show its own coordinates and ground level; values left over from another
    // object would show up here.
    const kzlClass_Locatie& next = Location(map.map, "B31H0103");
    EXPECT_EQ(next.GetX(), 155200000);
    EXPECT_EQ(next.GetMaaiveld(), -40);
    EXPECT_EQ(map.line.GetProfielLocaties().GetCount(), 3u);
}

TEST_F(TarvikSbb5Test, KeepingExistingLocationsAddsNoProfilePoints) {
    StartWith(",," + dataSource + ",17");
    Read();
    ASSERT_EQ(map.line.GetProfielLocaties().GetCount(), 4u);
    // One "no" for each of the four locations that the first read left in the map.
    ui->answers = {platform::AnswerNo, platform::AnswerNo, platform::AnswerNo, platform::AnswerNo};
    // The second run goes through init, input text and profile line definition again before it
    // reads, on the same map and profile line.
    component->init(&record);
    record.inputText = ",," + dataSource + ",17";
    component->setProfileLineDefinition(&record);
    Read();
    EXPECT_EQ(record.status, 0);
    EXPECT_EQ(map.map.GetLocaties().GetCount(), 4u);
    // Still four and not eight: a location that is kept gets no second profile point.
    EXPECT_EQ(map.line.GetProfielLocaties().GetCount(), 4u);
}

// A failed statement reads as no rows in TarvikQuery. The report line proves that the component
// tells this from a borehole that has no intervals.
TEST_F(TarvikSbb5Test, AFailedQuerySkipsTheObjectWithAReportLine) {
    Execute("DROP TABLE brh_drilled_interval");
    StartWith(",," + dataSource + ",17");
    Read();
    // The sounding needs no drilled intervals; the boreholes are skipped whole.
    EXPECT_EQ(record.status, 0);
    EXPECT_EQ(Ids(map.map), std::vector<std::string>{"S31H0201"});
    // The library's box is not shown while reading: the report gives its reason.
    EXPECT_NE(Report().find("Object '101' kon niet worden gelezen (brh_drilled_interval: "
                            "[SQLite]no such table: brh_drilled_interval"),
              std::string::npos)
        << Report();
    EXPECT_EQ(map.line.GetProfielLocaties().GetCount(), 1u);
}

TEST_F(TarvikSbb5Test, AnswersItsNamesAndProfileSettings) {
    EXPECT_EQ(GetObjText(*component, talvenor_template::get_tag::name),
              "Tarvik 1.2 (boringen en sonderingen)");
    const std::string description =
        GetObjText(*component, talvenor_template::get_tag::description).value_or("");
    // The name is 36 characters, the line end 2, and the first two dashes of the rule below it
    // make 40.
    EXPECT_EQ(description.substr(0, 40), "Tarvik 1.2 (boringen en sonderingen)\r\n--");
    EXPECT_NE(description.find(std::string(74, '-') + "\r\nDit component verzorgt de communicatie"),
              std::string::npos);
    EXPECT_EQ(GetObjValue<std::intptr_t>(*component, talvenor_template::get_tag::canAddLocations),
              1);
    kzlClass_DocIni settings;
    component->setObj(set_tag::profileSettings, &settings);
    // Both start at 0, so the values checked below can only come from the settings.
    std::int32_t width = 0;
    std::int32_t top = 0;
    settings.GetParameter(INI_LOCATION_COLUMN_WIDTH, &width);
    settings.GetParameter(INI_INNER_TOP_MARGE, &top);
    EXPECT_EQ(width, 600);
    EXPECT_EQ(top, 1000);
}

// The result is false for the version that is accepted and holds the message for one that is
// refused.
TEST(TarvikSbb5Version, RefusesAnotherLibraryVersion) {
    EXPECT_FALSE(tarvik_sbb5::VersieWeigering("4.3.7"));
    EXPECT_EQ(tarvik_sbb5::VersieWeigering("5.0.0"),
              "De benodigde Velto dll heeft de verkeerde versie (5.0.0)!\nTarvik Sbb5 "
              "Inleescomponent is gebouwd voor Velto interface versie 4.3.7.");
}

} // namespace
