/*
 * Tests the template manager against a real program database, created afresh for each test,
 * together with a registry that starts empty. Names and edits come from callbacks instead of
 * windows: Namen answers the name prompts and Zet plays the user who changes the header text and
 * confirms. Message boxes are caught in a list and answered from a queue. The tests then compare
 * the manager's rows, the XML stored in the database and the templates in the registry, which must
 * agree after a success and stay untouched after a failed write.
 */
#include <gtest/gtest.h>

#include <deque>
#include <memory>

#include "platform/message_sink.h"
#include "talvenor/dialogs/report/rapport_template_beheer.h"
#include "talvenor/document/boorstaat_template.h"
#include "talvenor/document/definities.h"
#include "talvenor/shell/programma_database.h"
#include "tools/testsupport/odbc_environment.h"
#include "tools/testsupport/run_program.h"

namespace {

// Keeps every box; answers from its queue, then OK or Yes.
class Meldingen : public platform::MessageSink {
public:
    // Queued answers go first, one per box. With an empty queue the default for the buttons is
    // given, so a test needs to queue answers only where it wants another one.
    int show(const std::string& text, const std::string&, platform::Buttons buttons,
             platform::Icon) override {
        teksten.push_back(text);
        if (!antwoorden.empty()) {
            const int antwoord = antwoorden.front();
            antwoorden.pop_front();
            return antwoord;
        }
        return platform::defaultAnswer(buttons);
    }
    std::vector<std::string> teksten;
    std::deque<int> antwoorden;
};

// A program database whose transactions can be made to fail: a statement
// on a table that does not exist goes first.
class ProefDatabase : public kzlClass_ProgrammaDatabase {
public:
    using kzlClass_ProgrammaDatabase::kzlClass_ProgrammaDatabase;
    // The failing statement opens the transaction and the caller's own statement is added behind
    // it. The caller thus goes through its normal steps and meets the failure of the transaction
    // as a whole.
    int NewTransaction(const std::string& eerste) override {
        if (!weiger)
            return kzlClass_ProgrammaDatabase::NewTransaction(eerste);
        const int gestart =
            kzlClass_ProgrammaDatabase::NewTransaction("UPDATE bestaat_niet SET x = 1");
        AddToTransaction(eerste);
        return gestart;
    }
    bool weiger = false;
};

class RapportTemplateBeheerTest : public ::testing::Test {
protected:
    // The order matters: the database must exist before the connection is made, and the manager
    // needs an open connection before Vul can read the rows. A failed assertion here keeps the
    // test body from running.
    void SetUp() override {
        ASSERT_EQ(testsupport::runProgram({PROGRAMDB_CREATE_COMMAND, odbc.folder().string()}), 0);
        database = std::make_unique<ProefDatabase>("talvenor_main",
                                                   (odbc.folder() / "talvenor_user.db").string(),
                                                   nullptr, 0, 15, 0, "", 0);
        ASSERT_TRUE(database->IsConnected());
        // The database reports to a list of its own, so the counts on meldingen cover the
        // manager's boxes only.
        database->SetMessageSink(&databaseMeldingen);
        beheer = std::make_unique<RapportTemplateBeheer>(*database, definities, meldingen);
        beheer->Vul();
    }

    // Answers the name prompts in turn; Cancel once they run out.
    RapportTemplateBeheer::NaamVraag Namen(std::deque<std::string> namen) {
        // The lambda is mutable because it uses up its own copy of the queue, one name per prompt.
        return [namen]() mutable -> std::optional<std::string> {
            if (namen.empty())
                return std::nullopt;
            std::string naam = namen.front();
            namen.pop_front();
            return naam;
        };
    }
    RapportTemplateBeheer::Bewerk Zet(const std::string& kop) {
        return [this, kop](kzlClass_BoorstaatTemplate& templ) {
            // The header is noted before it is overwritten, so bewerkt tells which template each
            // edit started from.
            bewerkt.push_back(templ.GetHeaderText());
            templ.SetHeaderText(kop);
            return true;
        };
    }
    // Reads the stored XML straight from the table, independent of the manager's rows and the
    // registry.
    std::string Xml(long id) {
        return database->sFetchFirstMember(
            "SELECT templateXML FROM boorstaattemplate WHERE boorstaattemplateID = " +
                std::to_string(id),
            0, 1, nullptr, 0, nullptr);
    }
    std::vector<std::string> Namen() const {
        std::vector<std::string> namen;
        for (const auto& rij : beheer->GetRijen())
            namen.push_back(rij.naam);
        return namen;
    }

    // Members are destroyed in reverse order: the manager goes before the database, registry and
    // message list it refers to, and the environment with the database folder goes last.
    testsupport::OdbcEnvironment odbc;
    Meldingen databaseMeldingen;
    Meldingen meldingen;
    std::unique_ptr<ProefDatabase> database;
    kzlClass_Definities definities;
    std::unique_ptr<RapportTemplateBeheer> beheer;
    std::vector<std::string> bewerkt;
};

TEST_F(RapportTemplateBeheerTest, NewStartsFromTheBuiltInDefaultWithoutAStandardTemplate) {
    // The new database already has a row for the standard template, while the registry is still
    // empty; that is why the built-in default is used below.
    EXPECT_EQ(beheer->ZoekRij("standaard"), 0);
    // The prompt is repeated until a name is accepted: two blanks are refused, " standaard "
    // counts as the existing Standaard, and "Boorstaat 2" passes. That makes two messages.
    const int rij = beheer->Nieuw(Namen({"  ", " standaard ", "Boorstaat 2"}), Zet("Nieuwe kop"));
    ASSERT_GE(rij, 0);
    // Blank and existing names are refused, case and blanks ignored.
    ASSERT_EQ(meldingen.teksten.size(), 2u);
    EXPECT_EQ(meldingen.teksten[1],
              "Er bestaat al een template met deze naam! Kies een nieuwe naam.");
    const auto& nieuw = beheer->GetRijen()[std::size_t(rij)];
    EXPECT_EQ(nieuw.naam, "Boorstaat 2");
    // The settings opened at once on the default layout, and were stored.
    EXPECT_EQ(bewerkt, std::vector<std::string>{kzlClass_BoorstaatTemplate().GetHeaderText()});
    // Parsing the stored text again shows that the edited header reached the database, not just
    // the copy in memory.
    kzlClass_BoorstaatTemplate gelezen;
    gelezen.FromXML(Xml(nieuw.id), nullptr);
    EXPECT_EQ(gelezen.GetHeaderText(), "Nieuwe kop");
    EXPECT_EQ(gelezen.GetRapporteren(), kzlClass_BoorstaatTemplate().GetRapporteren());
    ASSERT_NE(definities.ZoekBoorstaatTemplate("boorstaat 2"), nullptr);
    EXPECT_EQ(definities.ZoekBoorstaatTemplate("boorstaat 2")->GetHeaderText(), "Nieuwe kop");

    // Cancel at the name makes nothing.
    EXPECT_EQ(beheer->Nieuw(Namen({}), Zet("x")), -1);
    // Standaard and the template made above; the cancelled attempt added no row.
    EXPECT_EQ(beheer->GetRijen().size(), 2u);
}

TEST_F(RapportTemplateBeheerTest, CopiesSortsByteWiseAndDeletesAfterAsking) {
    auto standaard = std::make_unique<kzlClass_BoorstaatTemplate>();
    standaard->SetNaam("Standaard");
    standaard->SetHeaderText("Kop van standaard");
    // With this entry in the registry a copy of row 0 starts from its header instead of the
    // built-in one.
    definities.GetBoorstaatTemplates().Add(std::move(standaard));

    // The apostrophe checks that a name survives being written to the database and read back.
    ASSERT_GE(beheer->Kopieer(0, Namen({"b'kopie"}), Zet("b")), 0);
    ASSERT_GE(beheer->Kopieer(0, Namen({"a"}), Zet("a")), 0);
    EXPECT_EQ(bewerkt, (std::vector<std::string>{"Kop van standaard", "Kop van standaard"}));
    beheer->Vul();
    // By byte value 'S' (83) comes before 'a' (97) and 'b' (98), so the capital leads, although
    // b'kopie was made before a.
    EXPECT_EQ(Namen(), (std::vector<std::string>{"Standaard", "a", "b'kopie"}));

    // The first deletion is answered No and must leave row 2 in place, so that the second call,
    // answered Yes, still finds the same template there.
    meldingen.antwoorden = {platform::AnswerNo, platform::AnswerYes};
    EXPECT_FALSE(beheer->Verwijder(2));
    EXPECT_TRUE(beheer->Verwijder(2));
    EXPECT_EQ(meldingen.teksten[0],
              "Weet u zeker dat u de rapport template 'b'kopie' wilt verwijderen?");
    // Reads the rows anew, which shows that the deletion reached the database.
    beheer->Vul();
    EXPECT_EQ(Namen(), (std::vector<std::string>{"Standaard", "a"}));
}

TEST_F(RapportTemplateBeheerTest, TheRegistryFollowsOnlyAWriteThatCommitted) {
    auto standaard = std::make_unique<kzlClass_BoorstaatTemplate>();
    standaard->SetNaam("Standaard");
    standaard->SetHeaderText("Oud");
    // Keeps the pointer to the registered object, to see whether that very template is changed by
    // an edit.
    kzlClass_BoorstaatTemplate* geregistreerd =
        definities.GetBoorstaatTemplates().Add(std::move(standaard));

    database->weiger = true;
    // The edit itself is confirmed, but the write fails: the registered template must keep its old
    // header.
    EXPECT_FALSE(beheer->Wijzig(0, Zet("Nieuw")));
    EXPECT_EQ(geregistreerd->GetHeaderText(), "Oud");
    EXPECT_EQ(beheer->Nieuw(Namen({"Mislukt"}), Zet("x")), -1);
    EXPECT_EQ(definities.ZoekBoorstaatTemplate("Mislukt"), nullptr);
    // The failed creation leaves no trace in the registry or in the rows; only Standaard remains.
    EXPECT_EQ(beheer->GetRijen().size(), 1u);

    database->weiger = false;
    // The same edit now commits, and the registered object follows.
    EXPECT_TRUE(beheer->Wijzig(0, Zet("Nieuw")));
    EXPECT_EQ(geregistreerd->GetHeaderText(), "Nieuw");
}

TEST_F(RapportTemplateBeheerTest, AnUnreadableTemplateIsToldByNameAndEditedFromTheDefault) {
    // Stores XML that breaks off inside its first tag, so it cannot be parsed when the template is
    // opened.
    database->NewTransaction("UPDATE boorstaattemplate SET templateXML = '<boorstaat' "
                             "WHERE naam = 'Standaard'");
    ASSERT_TRUE(database->CommitTransaction(0, 1));
    // The edit still goes through: one message names the template, the callback gets the built-in
    // default, and the result replaces the broken text.
    EXPECT_TRUE(beheer->Wijzig(0, Zet("Hersteld")));
    ASSERT_EQ(meldingen.teksten.size(), 1u);
    EXPECT_NE(meldingen.teksten[0].find("'Standaard'"), std::string::npos);
    EXPECT_EQ(bewerkt, std::vector<std::string>{kzlClass_BoorstaatTemplate().GetHeaderText()});
    kzlClass_BoorstaatTemplate gelezen;
    gelezen.FromXML(Xml(beheer->GetRijen()[0].id), nullptr);
    EXPECT_EQ(gelezen.GetHeaderText(), "Hersteld");
}

} // namespace
