/*
 * Tests saving a report template under a name that a callback supplies, against a database made
 * anew in a temporary folder for each test. The fixture wires one recording message sink into the
 * definitions, the database and the store under test, so what a user would be told can be checked
 * as text. Each test then compares the result of Bewaar with the messages and, where it matters,
 * with the template list in memory and the rows in the table.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/framework_services.h"
#include "talvenor/document/boorstaat_template.h"
#include "talvenor/document/definities.h"
#include "talvenor/shell/app/rapport_template_opslag.h"
#include "talvenor/shell/app/tests/odbc_voor_alle_tests.h"
#include "talvenor/shell/programma_database.h"
#include "tools/testsupport/run_program.h"
#include "tools/testsupport/temporary_folder.h"

namespace {

// Answers every box with OK and keeps its text.
class Meldingen : public platform::MessageSink {
public:
    int show(const std::string& text, const std::string&, platform::Buttons,
             platform::Icon) override {
        teksten.push_back(text);
        return platform::AnswerOk;
    }
    // In order of showing, so back() is the latest message.
    std::vector<std::string> teksten;
};

class RapportTemplateOpslagTest : public ::testing::Test {
protected:
    // A create command that fails ends the set-up with a fatal failure, and gtest then skips the
    // test body.
    void SetUp() override {
        OdbcVoorAlleTests();
        diensten.messages = &meldingen;
        definities.SetFrameworkServices(&diensten);
        ASSERT_EQ(
            testsupport::runProgram({PROGRAMDB_CREATE_COMMAND, "--empty", folder.path().string()}),
            0);
    }

    std::string Lokaal() const { return folder.file("talvenor_user.db").string(); }
    kzlClass_ProgrammaDatabase& Database() {
        // Built on first use, so after SetUp has run the create command; later calls share this
        // one object.
        if (!database)
            database = std::make_unique<kzlClass_ProgrammaDatabase>(
                "talvenor_main", Lokaal(), nullptr, 0, 15, 1, "", 0, &meldingen);
        return *database;
    }
    RapportTemplateOpslag::NaamVraag Namen(std::vector<std::string> namen) {
        // The closure keeps its own copy of the names and its position, hence mutable: with two
        // names the third call returns nullopt.
        return [namen, volgende = std::size_t{0}]() mutable -> std::optional<std::string> {
            if (volgende == namen.size())
                return std::nullopt;
            return namen[volgende++];
        };
    }
    long Aantal(const std::string& naam) {
        return Database().lFetchFirstMember(
            "SELECT COUNT(*) FROM boorstaattemplate WHERE naam = '" + naam + "'", 0, 1, nullptr, 0,
            nullptr);
    }

    // Members are destroyed in reverse order, so the database goes first, while the sink it points
    // to and the folder holding its file still exist.
    testsupport::TemporaryFolder folder;
    Meldingen meldingen;
    FrameworkServices diensten;
    kzlClass_Definities definities;
    kzlClass_BoorstaatTemplate huidig;
    std::unique_ptr<kzlClass_ProgrammaDatabase> database;
};

TEST_F(RapportTemplateOpslagTest, TheFirstTemplateGetsIdentifierOneInOneCommittedTransaction) {
    // Read before saving, to compare at the end with the identity that a second database object
    // reads from the same file.
    const std::string identiteit = Database().GetDatabaseID();
    RapportTemplateOpslag opslag(&Database(), definities, meldingen);
    ASSERT_TRUE(opslag.Bewaar(huidig, Namen({"Mijn 'rapport'"})));
    EXPECT_EQ(Database().lFetchFirstMember("SELECT boorstaattemplateID FROM boorstaattemplate "
                                           "WHERE naam = 'Mijn ''rapport'''",
                                           0, 1, nullptr, 0, nullptr),
              1);
    EXPECT_TRUE(definities.ZoekBoorstaatTemplate("Mijn 'rapport'"));
    EXPECT_TRUE(meldingen.teksten.empty());
    // Every commit gives the database a new identity.
    EXPECT_NE(kzlClass_ProgrammaDatabase("talvenor_main", Lokaal(), nullptr, 0, 15, 0, "", 0)
                  .GetDatabaseID(),
              identiteit);
}

TEST_F(RapportTemplateOpslagTest, ANameInUseIsToldAndAskedAgain) {
    auto bestaand = std::make_unique<kzlClass_BoorstaatTemplate>();
    bestaand->SetNaam("Standaard");
    definities.GetBoorstaatTemplates().Add(std::move(bestaand));
    RapportTemplateOpslag opslag(&Database(), definities, meldingen);
    // "standaard" differs from "Standaard" only in case and still counts as in use: one message,
    // then the second call yields "Ander", which is stored.
    ASSERT_TRUE(opslag.Bewaar(huidig, Namen({"standaard", "Ander"})));
    ASSERT_EQ(meldingen.teksten.size(), 1u);
    EXPECT_EQ(meldingen.teksten[0],
              "Er bestaat al een template met deze naam! Kies een nieuwe naam.");
    EXPECT_EQ(Aantal("Ander"), 1);
}

TEST_F(RapportTemplateOpslagTest, AnUnconnectedDatabaseIsRefusedWithoutAskingAName) {
    meldingen.teksten.clear();
    kzlClass_ProgrammaDatabase weg("talvenor_main", folder.file("weg.db").string(), nullptr, 0, 15,
                                   0, "", 0);
    RapportTemplateOpslag opslag(&weg, definities, meldingen);
    bool gevraagd = false;
    EXPECT_FALSE(opslag.Bewaar(huidig, [&]() -> std::optional<std::string> {
        // Records that a name was asked for, which must not happen here.
        gevraagd = true;
        return "X";
    }));
    EXPECT_FALSE(gevraagd);
    ASSERT_EQ(meldingen.teksten.size(), 1u);
    EXPECT_NE(meldingen.teksten[0].find("Read-Only"), std::string::npos);
}

TEST_F(RapportTemplateOpslagTest, AFailedInsertIsToldAndAddsNothing) {
    RapportTemplateOpslag opslag(&Database(), definities, meldingen);
    // The database refuses every new row.
    ASSERT_EQ(Database().Statement("CREATE TRIGGER weiger BEFORE INSERT ON boorstaattemplate "
                                   "BEGIN SELECT RAISE(ABORT, 'geweigerd'); END",
                                   1, nullptr, 0),
              1);
    // Drops whatever was reported before the save.
    meldingen.teksten.clear();
    EXPECT_FALSE(opslag.Bewaar(huidig, Namen({"Tweede"})));
    ASSERT_FALSE(meldingen.teksten.empty());
    // Only the last text is compared, since the database reports to the same sink and may add its
    // own message first.
    EXPECT_EQ(meldingen.teksten.back(),
              "De rapport template kon niet bewaard worden in de programma database.");
    EXPECT_FALSE(definities.ZoekBoorstaatTemplate("Tweede"));
    EXPECT_EQ(Aantal("Tweede"), 0);
}

} // namespace
