/*
 * Checks how ProfielTemplateOpslag turns a kzlClass_DocIni into rows of the template, parameter
 * and parameter_activex tables, and how it changes or deletes them. A save is all or nothing:
 * Toevoegen returns the new ID, or 0 when nothing was stored. BewaarHuidigeTemplate sits on top of
 * it, asking for a free name, storing through a callback and adding the result to the registry.
 * Results are read back with SQL, and messages come from a sink whose answers are scripted
 * beforehand.
 */
#include <gtest/gtest.h>

#include "talvenor/dialogs/templates/huidige_template_opslag.h"
#include "talvenor/dialogs/templates/profiel_template_opslag.h"
#include "talvenor/dialogs/templates/tests/programma_database_fixture.h"
#include "talvenor/document/doc_ini.h"

namespace {

// The local copy of the shipped report template "Standaard".
constexpr long standaardRapport = -1;

class ProfielTemplateOpslagTest : public ::testing::Test, public ProgrammaDatabaseTest {
protected:
    void SetUp() override { MaakDatabase(); }

    // Counts the rows, so that a retry that stores a template twice is seen as 2.
    long Templates(const std::string& naam) {
        return Tel("SELECT COUNT(*) FROM template WHERE naam = '" + naam + "'");
    }
};

TEST_F(ProfielTemplateOpslagTest, ANewTemplateWritesItsRowParametersListsAndComponentsTogether) {
    // The quotes in the name must reach the table unchanged, so the save has to quote them in its
    // SQL.
    kzlClass_DocIni instellingen("Mijn 'profiel'");
    instellingen.SetParameter(INI_X_AS_SCALE, 2500);
    instellingen.SetLijst(DEF_INTERPRET_KOPPELING,
                          {"BORING\tLITHO\tEXTRA", "SONDERING\tCONUS", "PEILBUIS\tFILTER"});
    instellingen.SetComponentParameter("Analoge kolom", 2001, "STRING", "a\nb", "Naam",
                                       "Omschrijving");
    ProfielTemplateOpslag opslag(database.get(), meldingen);
    const long id = opslag.Toevoegen(instellingen, "", standaardRapport);
    ASSERT_GT(id, 0);
    const std::string t = "templateID = " + std::to_string(id);
    EXPECT_EQ(Tekst("SELECT naam FROM template WHERE " + t), "Mijn 'profiel'");
    // An empty description is stored as a single space.
    EXPECT_EQ(Tekst("SELECT omschrijving FROM template WHERE " + t), " ");
    // These queries take the absolute value of parameterID, so they find the row whichever sign it
    // was stored with.
    EXPECT_EQ(Tekst("SELECT waarde1 FROM parameter WHERE abs(parameterID) = 602 AND " + t), "2500");
    EXPECT_EQ(Tel("SELECT COUNT(*) FROM parameter WHERE abs(parameterID) = 1000 AND " + t), 3);
    // A list gets one row per line, numbered from 1. The line is split at its first tab only, so
    // the second value keeps the tab between LITHO and EXTRA.
    EXPECT_EQ(
        Tekst("SELECT waarde2 FROM parameter WHERE abs(parameterID) = 1000 AND sequencenr = 1 "
              "AND " +
              t),
        "LITHO\tEXTRA");
    // The newline in the value is stored as the escape #N#.
    EXPECT_EQ(Tekst("SELECT waarde FROM parameter_activex WHERE parametercode = 2001 AND " + t),
              "a#N#b");
    EXPECT_TRUE(meldingen.boxes().empty());
}

TEST_F(ProfielTemplateOpslagTest, AComponentMissingFromTheDatabaseIsSkippedAndTold) {
    kzlClass_DocIni instellingen("nieuw");
    // Unquoted, this name would turn the lookup into a condition that is true for existing
    // components. Quoted, it matches none, and the setting is skipped while the template itself is
    // still saved.
    instellingen.SetComponentParameter("bestaat niet' OR '1'='1", 2001, "BOOL", "1", "n", "o");
    ProfielTemplateOpslag opslag(database.get(), meldingen);
    meldingen.script(platform::AnswerOk);
    const long id = opslag.Toevoegen(instellingen, "omschrijving", standaardRapport);
    ASSERT_GT(id, 0);
    EXPECT_EQ(
        Tel("SELECT COUNT(*) FROM parameter_activex WHERE templateID = " + std::to_string(id)), 0);
    ASSERT_EQ(meldingen.boxes().size(), 1u);
    EXPECT_NE(meldingen.boxes()[0].text.find("staat niet in de programma database"),
              std::string::npos)
        << meldingen.boxes()[0].text;
}

TEST_F(ProfielTemplateOpslagTest, AFailedSaveLeavesNothingAndARetryAddsOneTemplate) {
    kzlClass_DocIni instellingen("tweemaal");
    instellingen.SetComponentParameter("Analoge kolom", 2001, "STRING", "x", "n", "o");
    // The component rows come last; refusing them fails the whole save.
    ASSERT_TRUE(database->Statement("CREATE TRIGGER weiger BEFORE INSERT ON parameter_activex "
                                    "BEGIN SELECT RAISE(ABORT, 'geweigerd'); END",
                                    1, nullptr, 1));
    ProfielTemplateOpslag opslag(database.get(), meldingen);
    // Queues more answers than may be needed; the test fixes only the text of the last message,
    // not how many there are.
    for (int i = 0; i < 4; ++i)
        meldingen.script(platform::AnswerOk);
    EXPECT_EQ(opslag.Toevoegen(instellingen, "", standaardRapport), 0);
    EXPECT_EQ(Templates("tweemaal"), 0);
    // No parameter rows may stay behind for a template that was rolled back.
    EXPECT_EQ(Tel("SELECT COUNT(*) FROM parameter WHERE templateID NOT IN (SELECT templateID FROM "
                  "template)"),
              0);
    ASSERT_FALSE(meldingen.boxes().empty());
    EXPECT_EQ(meldingen.boxes().back().text, "Er zit een fout in de ingevoerde data");

    // The retry uses the same storage object and connection, so the failed save must not leave a
    // transaction open.
    ASSERT_TRUE(database->Statement("DROP TRIGGER weiger", 1, nullptr, 1));
    EXPECT_GT(opslag.Toevoegen(instellingen, "", standaardRapport), 0);
    EXPECT_EQ(Templates("tweemaal"), 1);
}

TEST_F(ProfielTemplateOpslagTest, ChangingOrDeletingAnUnknownTemplateIsRefusedAndTouchesNothing) {
    const long voor = Tel("SELECT COUNT(*) FROM parameter");
    kzlClass_DocIni instellingen("weg");
    ProfielTemplateOpslag opslag(database.get(), meldingen);
    // One answer for each of the three refused calls below.
    meldingen.script(platform::AnswerOk);
    meldingen.script(platform::AnswerOk);
    meldingen.script(platform::AnswerOk);
    // Neither 0 nor 4711 is the ID of a stored template, so there is nothing to change.
    EXPECT_FALSE(opslag.Bijwerken(0, instellingen, "", standaardRapport));
    EXPECT_FALSE(opslag.Bijwerken(4711, instellingen, "", standaardRapport));
    EXPECT_FALSE(opslag.Verwijderen(4711));
    EXPECT_EQ(meldingen.boxes().size(), 3u);
    EXPECT_EQ(Tel("SELECT COUNT(*) FROM parameter"), voor);
}

TEST_F(ProfielTemplateOpslagTest, AReadOnlyDatabaseRefusesEveryChangeWithItsMessage) {
    kzlClass_ProgrammaDatabase weg("talvenor_main", folder.file("weg.db").string(), nullptr, 1, 15,
                                   0, "", 0);
    ProfielTemplateOpslag opslag(&weg, meldingen);
    meldingen.script(platform::AnswerOk);
    // The refusal comes as 0 with a single error message.
    EXPECT_EQ(opslag.Toevoegen(kzlClass_DocIni("x"), "", standaardRapport), 0);
    ASSERT_EQ(meldingen.boxes().size(), 1u);
    EXPECT_EQ(meldingen.boxes()[0].text,
              "Kan geen wijzigingen aanbrengen in de\ndatabase omdat deze Read-Only is.");
    EXPECT_EQ(meldingen.boxes()[0].icon, platform::Icon::Error);
}

TEST_F(ProfielTemplateOpslagTest,
       SavingTheCurrentSettingsAsksAgainForANameInUseAndAddsToTheRegistry) {
    kzlClass_DocIni huidig("standaard");
    huidig.SetParameter(INI_Y_AS_SCALE, 250);
    // The first name is taken and gives the message, the second is free. The counter shows that
    // the name was asked for exactly twice.
    std::vector<std::string> namen = {"standaard", "eigen"};
    std::size_t gevraagd = 0;
    meldingen.script(platform::AnswerOk);
    const bool bewaard = BewaarHuidigeTemplate(
        database.get(), definities, huidig, meldingen,
        [&]() -> std::optional<std::string> { return namen[gevraagd++]; },
        [&](kzlClass_DocIni& nieuw) {
            // The callback reports success as a bool, while Toevoegen returns an ID that is 0 on
            // failure.
            return ProfielTemplateOpslag(database.get(), meldingen)
                       .Toevoegen(nieuw, "", standaardRapport) != 0;
        });
    ASSERT_TRUE(bewaard);
    EXPECT_EQ(gevraagd, 2u);
    ASSERT_EQ(meldingen.boxes().size(), 1u);
    EXPECT_EQ(meldingen.boxes()[0].text,
              "Er bestaat al een template met deze naam! Kies een nieuwe naam.");
    ASSERT_NE(definities.ZoekDocIni("eigen"), nullptr);
    EXPECT_EQ(Templates("eigen"), 1);
    // The new template holds the value set in the current settings, not that of the existing
    // template "standaard".
    EXPECT_EQ(
        Tekst("SELECT waarde1 FROM parameter WHERE abs(parameterID) = 604 AND templateID = (SELECT "
              "templateID FROM template WHERE naam = 'eigen')"),
        "250");
}

TEST(ComponentWaarde, ControlCharactersBecomeEscapes) {
    EXPECT_EQ(MetEscapes("a\fb\nc\td\re"), "a#F#b#N#c#T#d#R#e");
}

} // namespace
