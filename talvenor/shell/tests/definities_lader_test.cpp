/*
 * Runs the definitions loader against a local SQLite program database and checks the document, the
 * returned error text, the message boxes and the progress steps. The base fixture makes a database
 * with only its system rows; a test may add the script rows, insert its own or drop a table, and
 * must do so before calling LoadAll. The derived fixture does the filling and loading in its
 * set-up and keeps the errors as separate lines, so its tests only inspect the result. Problems
 * reach the user by two routes, error text and boxes, and the tests keep these apart.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/framework_services.h"
#include "framework/helpers/font_text.h"
#include "platform/components/component_loader.h"
#include "platform/recording_progress.h"
#include "talvenor/document/definities.h"
#include "talvenor/shell/definities_lader.h"
#include "talvenor/shell/programma_database.h"
#include "talvenor/shell/tests/loader_test_support.h"
#include "talvenor/shell/tests/stubs/loader_stub_names.h"
#include "tools/testsupport/odbc_environment.h"
#include "tools/testsupport/odbc_session.h"
#include "tools/testsupport/run_program.h"

namespace {

using testsupport::OdbcEnvironment;
using testsupport::OdbcSession;

// Splits at CR LF only, so a lone line feed stays inside its line. For "a\r\nb" the first search
// ends at 1 and gives "a", the next begins at 3 and gives "b". Empty text gives no lines, and text
// that ends in CR LF gives a last empty line.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t begin = 0;
    // The text does not change in the loop, so this test only matters for empty input; otherwise
    // the break ends it.
    while (!text.empty()) {
        const std::size_t end = text.find("\r\n", begin);
        // Without a further separator, end is npos and the count becomes huge; substr cuts it off
        // at the end of the text.
        lines.push_back(text.substr(begin, end - begin));
        if (end == std::string::npos)
            break;
        begin = end + 2;
    }
    return lines;
}

// A new local program database without definitions, the loaders'
// stub plug-ins as the component registry, boxes answered OK.
class DefinitiesLaderTest : public testsupport::OdbcTest {
protected:
    void SetUp() override {
        // The target is the scratch folder itself, and the tests find talvenor_user.db in it.
        ASSERT_EQ(
            testsupport::runProgram({PROGRAMDB_CREATE_COMMAND, "--empty", scratch("").string()}),
            0);
        platform::ComponentLoader::setProcessRegistry(LOADER_STUB_REGISTRY);
        diensten.messages = &boxes;
        definities.SetFrameworkServices(&diensten);
    }

    // Kept out of SetUp so that tests can also load a database with system rows only, or damage
    // the filled one first. The session is local and ends before the loaders open the file.
    void LoadDefinitions() {
        OdbcSession session(OdbcEnvironment::sqliteConnectionString(scratch("talvenor_user.db")));
        for (const char* file : {"/definities.sql", "/wezen.sql"})
            for (const std::string& statement :
                 SqlStatements(SUITE_TEST_DATA_DIR + std::string(file)))
                session.execute(statement);
    }

    // The loaders in their order against the local database; their joined error text.
    std::string LoadAll() {
        // The database object ends with this call, while the tests go on reading the definitions;
        // what they look at must not depend on an open connection.
        kzlClass_ProgrammaDatabase database("talvenor_main", scratch("talvenor_user.db").string(),
                                            nullptr, 0, 15, 0, "", 0);
        // EXPECT and not ASSERT, because a fatal assertion needs a function that returns void.
        EXPECT_EQ(database.IsConnected(), 1);
        return DefinitiesLader(definities, database).LaadAlles(progress);
    }

    // The addresses of the services and the boxes are handed out in SetUp, so these objects must
    // stay members and cannot be locals there.
    FrameworkServices diensten;
    kzlClass_Definities definities;
    BoxLog boxes;
    platform::RecordingProgress progress;
};

TEST_F(DefinitiesLaderTest, ANewDatabaseGivesItsSystemRowsAndReportsUnknownComponents) {
    // Empty although components are missing: those are told through the boxes checked below.
    EXPECT_EQ(LoadAll(), "");

    ASSERT_EQ(definities.GetHoogteGrids().GetCount(), 1u);
    EXPECT_EQ(definities.GetHoogteGrids().GetElements()[0]->GetNaam(), "NAP");
    EXPECT_EQ(definities.GetDataTypes().GetCount(), 10u);
    EXPECT_TRUE(definities.GetCriteria().IsEmpty());
    EXPECT_TRUE(definities.GetDatadefinities().IsEmpty());
    EXPECT_TRUE(definities.GetRorudozLijst().IsEmpty());
    EXPECT_TRUE(definities.GetDocInis().empty());
    EXPECT_EQ(definities.GetDatabaseVersie(), "1.80");
    EXPECT_EQ(definities.GetStandaardTemplate(), "standaard");

    // The system's plug-ins are not in the stub registry: templates are told
    // and dropped, patterns and column displays stay without a component.
    EXPECT_TRUE(definities.GetTemplates().IsEmpty());
    EXPECT_TRUE(boxes.shown("Kon template niet aanmaken!\nCLSID: XML.TalvenorTemplate.1"));
    // An exact count, one box for each of the two patterns, so a second attempt at the same
    // pattern would fail the test.
    EXPECT_EQ(std::count(boxes.texts.begin(), boxes.texts.end(),
                         "CreateDispatch failed (constructor kzlClass_WeergavePatroon)"),
              2);
    EXPECT_EQ(definities.GetWeergavePatronen().GetCount(), 2u);
    EXPECT_EQ(std::count(boxes.texts.begin(), boxes.texts.end(),
                         "CreateDispatch failed (constructor kzlClass_KolomWeergave)"),
              7);
    // All seven stay in the list in spite of the failed creation, and their component identifier
    // can still be read.
    ASSERT_EQ(definities.GetKolomWeergaven().GetCount(), 7u);
    EXPECT_EQ(definities.ZoekKolomWeergave("lagen kolom")->GetProgId(),
              "LagenKolom.KolomWeergave.1");

    // The whole list is compared, so a loader that is added, renamed or moved needs a change here
    // and in the position below. The order matters: legends refer to patterns and criteria, which
    // are therefore loaded earlier.
    EXPECT_EQ(progress.actions(),
              (std::vector<std::string>{
                  "Inlezen parameters", "Aanmaken grids", "Aanmaken weergavepatronen",
                  "Aanmaken criteria", "Aanmaken Data-types", "Aanmaken datadefinities",
                  "Aanmaken data-representatie templates", "Aanmaken data-interpretaties",
                  "Aanmaken legendas", "Aanmaken templates", "Aanmaken weergaven",
                  "Inlezen programma instellingen"}));
    // One step for each of the twelve actions.
    EXPECT_EQ(progress.position(), 12);
}

TEST_F(DefinitiesLaderTest, ReportTemplatesSortByTheirBytesAndOneNotXmlIsToldByName) {
    // Only these rows are added to the new database, not the scripts, so "Standaard rapport" is
    // absent from the names below.
    OdbcSession(OdbcEnvironment::sqliteConnectionString(scratch("talvenor_user.db")))
        .execute(rapportTemplateRijen);
    const std::vector<std::string> errors = Lines(LoadAll());

    // Windows-1252 text: the accented name sorts after every ASCII letter.
    EXPECT_EQ(RapportTemplateNamen(definities),
              (std::vector<std::string>{"Alfa", "Kapot", "Zulu", "beta", "\xC9mile"}));
    // The order of the errors is fixed too. It follows the byte order Alfa, Kapot, Zulu, alfa,
    // beta: 'K' comes before 'a', so the unreadable template is met before the duplicate.
    EXPECT_EQ(errors,
              (std::vector<std::string>{
                  "De rapport template 'Kapot' kon niet gelezen worden; de standaard template "
                  "wordt gebruikt.",
                  "De rapporttemplate alfa is dubbel gedefinieerd. De eerste definitie wordt "
                  "gebruikt."}));
    EXPECT_EQ(definities.ZoekBoorstaatTemplate("alfa")->GetHeaderText(), "groot");
    const kzlClass_BoorstaatTemplate* kapot = definities.ZoekBoorstaatTemplate("Kapot");
    kzlClass_BoorstaatTemplate standaard;
    // Sends the reference through its own XML once, so that whatever reading does to a template is
    // in it as well before the two texts are compared.
    standaard.FromXML(standaard.ToXML(), nullptr);
    EXPECT_EQ(kapot->ToXML(), standaard.ToXML());
    // No box about the XML: the error line names the template.
    for (const std::string& box : boxes.texts)
        EXPECT_EQ(box.find("Kon XML niet inlezen"), std::string::npos) << box;
}

// SetUp did make a database, but this test names another file in the folder. The loader must then
// return no error text and still supply the NAP grid, which here cannot come from a row.
TEST_F(DefinitiesLaderTest, AnUnconnectedDatabaseLeavesOnlyTheEmptyGrid) {
    kzlClass_ProgrammaDatabase database("talvenor_main", scratch("ontbreekt.db").string(), nullptr,
                                        0, 15, 0, "", 0);
    ASSERT_EQ(database.IsConnected(), 0);
    EXPECT_EQ(DefinitiesLader(definities, database).LaadAlles(progress), "");
    ASSERT_EQ(definities.GetHoogteGrids().GetCount(), 1u);
    EXPECT_EQ(definities.GetHoogteGrids().GetElements()[0]->GetNaam(), "NAP");
    EXPECT_TRUE(definities.GetDataTypes().IsEmpty());
    EXPECT_TRUE(definities.GetKolomWeergaven().IsEmpty());
    EXPECT_TRUE(definities.GetDocInis().empty());
}

TEST_F(DefinitiesLaderTest, LegendsLoadWithoutUnitsWhenTheUnitsCannotBeRead) {
    LoadDefinitions();
    // Dropped after the scripts have run, so the legends have rows and only the query for their
    // units fails.
    OdbcSession(OdbcEnvironment::sqliteConnectionString(scratch("talvenor_user.db")))
        .execute("DROP TABLE rorudoz_eenheid_weergave");
    // The returned text is left unchecked; this test is about what remains loaded.
    LoadAll();
    ASSERT_EQ(definities.GetRorudozLijst().GetCount(), 2u);
    for (const kzlClass_Rorudoz* rorudoz : definities.GetRorudozLijst())
        EXPECT_TRUE(rorudoz->GetEenheidWeergaven().IsEmpty());
    // The loaders after it still run.
    EXPECT_EQ(definities.GetTemplates().GetCount(), 1u);
    // Profile templates are read in the last step, so finding both shows that the run got to its
    // end.
    EXPECT_EQ(definities.GetDocInis().size(), 2u);
}

// With the criteria unread, the loader cannot tell whether a unit is an orphan, so it must not say
// so. A full load of the same scripts reports three orphans.
TEST_F(DefinitiesLaderTest, DetailsOfAMasterQueryThatFailedAreNotReportedAsOrphans) {
    LoadDefinitions();
    OdbcSession(OdbcEnvironment::sqliteConnectionString(scratch("talvenor_user.db")))
        .execute("DROP TABLE criterium");
    // Searches the whole text, so the orphan message is ruled out for conditions and legend units
    // too, not just for criterion units.
    EXPECT_EQ(LoadAll().find("hoort bij geen"), std::string::npos);
    EXPECT_TRUE(definities.GetCriteria().IsEmpty());
    // Legends need their criterion, so they fall away together with the criteria.
    EXPECT_TRUE(definities.GetRorudozLijst().IsEmpty());
}

// Holds the result of one full load of both scripts, made anew for each test.
class GeladenDefinitiesTest : public DefinitiesLaderTest {
protected:
    void SetUp() override {
        // The base makes the database that LoadDefinitions fills, and LoadAll reads those rows, so
        // the three calls cannot change places.
        DefinitiesLaderTest::SetUp();
        LoadDefinitions();
        errors = Lines(LoadAll());
    }

    // Matches a complete line, not a part of one, so differences in blanks and letter case count.
    bool Reported(const std::string& line) const {
        return std::find(errors.begin(), errors.end(), line) != errors.end();
    }

    std::vector<std::string> errors;
};

TEST_F(GeladenDefinitiesTest, ReportsEveryDuplicateAndOrphanOnce) {
    const std::string tail = " is dubbel gedefinieerd. De eerste definitie wordt gebruikt.";
    // Has a bare line feed, which Lines does not split, so such a message stays one element.
    const std::string within = " dubbel gedefinieerd.\nDe eerste definitie wordt gebruikt.";
    // A name is quoted as stored, with its blanks: a trailing one gives two blanks before "is",
    // and the template line has a leading one. The second grid line quotes an empty name.
    const std::vector<std::string> expected{
        "Het hoogtegrid laderstub.hoogtegrid.1;ahn.asc " + tail,
        "Het hoogtegrid " + tail,
        "Het complexe weergavepatroon STUB PATROON" + tail,
        "Het criterium LITHOLOGIE " + tail,
        "De criteriumeenheid 'Q' hoort bij geen ingelezen criterium (nummer 9) en wordt niet "
        "gebruikt.",
        "Het data-type kleurcode" + tail,
        "De datadefinitie lagen " + tail,
        "Het data-object 'grondsoort' is binnen de datadefinitie 'lagen '" + within,
        "De datarepresentatie rapport" + tail,
        "De data-template met voorwaarde 'grondsoort=K' is binnen de datarepresentatie 'rapport'" +
            within,
        "De datainterpretatie GRONDSOORT" + tail,
        "De voorwaarde 'wees' hoort bij geen ingelezen datainterpretatie (nummer 9) en wordt niet "
        "gebruikt.",
        "De legenda LITHOLOGIE STANDAARD" + tail,
        "De legenda-eenheid 'BR' hoort bij geen ingelezen legenda (nummer 7) en wordt niet "
        "gebruikt.",
        "De template  laderstub.template.1" + tail,
        "De kolomweergave stubkolom " + tail,
        "De rapporttemplate standaard rapport" + tail,
        "De profiel template STANDAARD" + tail,
    };
    for (const std::string& line : expected)
        EXPECT_TRUE(Reported(line)) << line;
    // The expected lines all differ, so finding each of them and an equal total means that each
    // came once and nothing else did. Their order is left open.
    EXPECT_EQ(errors.size(), expected.size());

    // Told in boxes only, so these two are not part of the total above.
    EXPECT_TRUE(boxes.shown("Data-Type 'kleurcode' is niet gevonden!\nKon daarom de waarde 'ZW' "
                            "niet aan deze waardenlijst toevoegen."));
    EXPECT_TRUE(boxes.shown("Dubbele LaderStub.Kolom.1 <> Ander.Kolom.1"));
}

TEST_F(GeladenDefinitiesTest, ComponentsAreRegisteredOncePerKey) {
    const auto& grids = definities.GetHoogteGrids();
    ASSERT_EQ(grids.GetCount(), 2u);
    // Place 0 belongs to the system's own grid, so the grid from the script is at 1.
    EXPECT_EQ(grids.GetElements()[1]->GetNaam(), "AHN");
    EXPECT_EQ(grids.GetElements()[1]->GetOmschrijving(), "Hoogtebestand");
    EXPECT_FALSE(grids.GetElements()[1]->IsLeeg());

    // The newest row of a pattern name wins.
    kzlClass_WeergavePatroon* patroon = definities.ZoekWeergavePatroon(stubPatternProgId);
    ASSERT_TRUE(patroon);
    EXPECT_EQ(patroon->getName(), "Stub patroon");
    // The row that lost leaves nothing behind: its component identifier finds no pattern.
    EXPECT_FALSE(definities.ZoekWeergavePatroon(otherStubPatternProgId));

    ASSERT_EQ(definities.GetTemplates().GetCount(), 1u);
    EXPECT_EQ(definities.GetTemplates().GetElements()[0]->GetProgIdTekst(), stubTemplateProgId);

    // The first of the names that sort together, by the database's order.
    kzlClass_KolomWeergave* kolom = definities.ZoekKolomWeergave("Stubkolom");
    ASSERT_TRUE(kolom);
    EXPECT_EQ(kolom->GetNaam(), "STUBKOLOM");
    // The system's seven column displays and the one of the stubs; the other spellings add none.
    EXPECT_EQ(definities.GetKolomWeergaven().GetCount(), 8u);
}

TEST_F(GeladenDefinitiesTest, DefinitionsHoldTheirPartsInTheStoredOrder) {
    kzlClass_Criterium* lithologie = definities.ZoekCriterium("LITHOLOGIE");
    ASSERT_TRUE(lithologie);
    EXPECT_EQ(lithologie->GetOrientatie(), 1);
    EXPECT_EQ(lithologie->GetVersie(), 3);
    ASSERT_EQ(lithologie->GetEenheden().GetCount(), 2u);
    EXPECT_EQ(lithologie->GetEenheden().GetElements()[0]->GetCode(), "K");
    EXPECT_EQ(lithologie->GetEenheden().GetElements()[1]->GetNaam(), "Zand");
    ASSERT_TRUE(definities.ZoekCriterium("KLEUR"));
    EXPECT_EQ(definities.ZoekCriterium("KLEUR")->GetEenheden().GetCount(), 1u);

    kzlClass_DataType* kleurcode = definities.ZoekDataType("Kleurcode");
    ASSERT_TRUE(kleurcode);
    // "GR" and "gr" are both kept: values differ by letter case, whereas names that differ only in
    // case count as duplicates. The next check shows that "gr" has a description of its own.
    EXPECT_EQ(kleurcode->GetWaarden(), (std::vector<std::string>{"BR", "GR", "gr"}));
    EXPECT_EQ(kleurcode->GetWaardeOmschrijving("gr"), "lichtgrijs");

    kzlClass_Datadefinitie* lagen = definities.ZoekDatadefinitie("Lagen", "");
    ASSERT_TRUE(lagen);
    EXPECT_EQ(lagen->GetOrientatie(), 1);
    EXPECT_EQ(lagen->GetVersie(), 2);
    ASSERT_EQ(lagen->GetDataObjecten().GetCount(), 3u);
    // The same object as the one found by name, so data objects share their type with the
    // document.
    EXPECT_EQ(lagen->ZoekDataObject("kleur")->GetDataType(), kleurcode);
    EXPECT_EQ(lagen->ZoekDataObject("kleur")->GetXPath(), "/laag/kleur");
    EXPECT_EQ(lagen->ZoekDataObject("grondsoort")->GetOmschrijving(), "Grondsoort");
    // A data object may be without a type, so users of GetDataType have to allow for null.
    EXPECT_FALSE(lagen->ZoekDataObject("kleur2")->GetDataType());

    kzlClass_Datarepresentatie* rapport = lagen->ZoekDataRepresentatie("Rapport");
    ASSERT_TRUE(rapport);
    std::vector<std::string> voorwaarden;
    for (const kzlClass_DataTemplate* dataTemplate : rapport->GetDataTemplates())
        voorwaarden.push_back(dataTemplate->GetVoorwaarde());
    // Compares the full sequence, including the template with an empty condition at the end.
    EXPECT_EQ(voorwaarden, (std::vector<std::string>{"grondsoort=K", "grondsoort=Z", ""}));
    EXPECT_EQ(rapport->GetDataTemplates().GetElements()[0]->GetTemplate(), "Klei");
}

TEST_F(GeladenDefinitiesTest, InterpretationsBelongToTheirDefinitionWithTheirConditions) {
    kzlClass_Datadefinitie* lagen = definities.ZoekDatadefinitie("Lagen", "");
    ASSERT_TRUE(lagen);
    // The interpretations are listed twice, under their definition and in the document. The
    // pointer comparison below shows that both lists refer to the same objects.
    ASSERT_EQ(lagen->GetDataInterpretaties().GetCount(), 2u);
    EXPECT_EQ(definities.GetDataInterpretaties().GetCount(), 2u);

    kzlClass_Datainterpretatie* grondsoort = definities.ZoekDatainterpretatie("GRONDSOORT", "");
    ASSERT_TRUE(grondsoort);
    EXPECT_EQ(lagen->GetDataInterpretaties().GetElements()[0], grondsoort);
    EXPECT_EQ(grondsoort->GetKolomKopTekst(), "Grond");
    EXPECT_EQ(grondsoort->GetKolomBreedte(), 500);
    EXPECT_EQ(grondsoort->GetVersie(), 4);
    EXPECT_EQ(grondsoort->GetCriterium(), definities.ZoekCriterium("LITHOLOGIE"));
    EXPECT_EQ(grondsoort->GetComponentNaam(), "Stubkolom");
    // The text after the semicolon belongs to this interpretation; the component is still known by
    // the plain name "Stubkolom".
    EXPECT_EQ(grondsoort->GetProgIdTekst(), "LaderStub.Kolom.1;breed");

    const auto& voorwaarden = grondsoort->GetVoorwaarden().GetElements();
    ASSERT_EQ(voorwaarden.size(), 2u);
    EXPECT_EQ(voorwaarden[0]->GetVoorwaarde(), "grondsoort=K");
    EXPECT_EQ(voorwaarden[0]->GetEenheidCode(), "K");
    // The condition leads to the unit itself, so its name can be read without another search of
    // the criterion.
    EXPECT_EQ(voorwaarden[1]->GetEenheid()->GetNaam(), "Zand");

    kzlClass_Datainterpretatie* kleur = definities.ZoekDatainterpretatie("KLEUR", "");
    ASSERT_TRUE(kleur);
    ASSERT_EQ(kleur->GetVoorwaarden().GetCount(), 1u);
    EXPECT_EQ(kleur->GetVoorwaarden().GetElements()[0]->GetEenheidCode(), "BR");
}

TEST_F(GeladenDefinitiesTest, LegendUnitsGetTheirOwnOrTheirComponentsPattern) {
    kzlClass_Rorudoz* lithologie = definities.ZoekRorudoz("Lithologie standaard", "");
    ASSERT_TRUE(lithologie);
    EXPECT_EQ(lithologie->GetCriterium(), definities.ZoekCriterium("LITHOLOGIE"));
    EXPECT_EQ(lithologie->GetVersie(), 2);
    const auto& eenheden = lithologie->GetEenheidWeergaven().GetElements();
    ASSERT_EQ(eenheden.size(), 2u);

    EXPECT_EQ(eenheden[0]->GetSleutel(), "K");
    // A unit with a component shares the registered pattern, so changing that pattern would show
    // in each unit that uses it.
    EXPECT_EQ(eenheden[0]->GetWeergavePatroon(), definities.ZoekWeergavePatroon(stubPatternProgId));
    EXPECT_EQ(eenheden[0]->GetEenheid(), lithologie->GetCriterium()->ZoekEenheid("K"));
    EXPECT_EQ(lithologie->ZoekSleutelBijEenheid("Zand"), "Z");

    EXPECT_EQ(eenheden[1]->GetSleutel(), "Z");
    const kzlClass_WeergavePatroon* zand = eenheden[1]->GetWeergavePatroon();
    ASSERT_TRUE(zand);
    // A unit with a pattern of its own has it registered in the document as well, here under the
    // text "1", and without a component.
    EXPECT_EQ(zand, definities.ZoekWeergavePatroon("1"));
    EXPECT_FALSE(zand->HeeftComponent());
    EXPECT_EQ(zand->GetLijnkleur(), 255u);
    EXPECT_EQ(zand->GetTekstkleur(), 16711680u);
    EXPECT_EQ(zand->GetAchtergrondkleur(), 0u);
    EXPECT_EQ(zand->GetLijndikte(), 2);
    EXPECT_EQ(zand->GetPenStyle(), 1);
    EXPECT_EQ(zand->GetBrush(), kzlClass_WeergavePatroon::noHatch);
    EXPECT_EQ(zand->GetLogFont().weight, 700);
    EXPECT_EQ(zand->GetLogFont().faceName(), "Arial");
    EXPECT_EQ(zand->GetTekst(), "zand");

    // Names outside the style tables and a too-short font keep the defaults.
    kzlClass_Rorudoz* kleuren = definities.ZoekRorudoz("kleuren", "");
    ASSERT_TRUE(kleuren);
    ASSERT_EQ(kleuren->GetEenheidWeergaven().GetCount(), 1u);
    const kzlClass_WeergavePatroon* bruin =
        kleuren->GetEenheidWeergaven().GetElements()[0]->GetWeergavePatroon();
    ASSERT_TRUE(bruin);
    // A freshly made pattern serves as the reference, so the test follows the class when its
    // defaults change.
    const kzlClass_WeergavePatroon standaard;
    EXPECT_EQ(bruin->GetLijnkleur(), platform::rgb(231, 231, 231));
    EXPECT_EQ(bruin->GetPenStyle(), standaard.GetPenStyle());
    EXPECT_EQ(bruin->GetBrush(), standaard.GetBrush());
    EXPECT_EQ(bruin->GetLogFont().faceName(), standaard.GetLogFont().faceName());

    // Two complex patterns of the system, one of the stubs, two plain ones.
    EXPECT_EQ(definities.GetWeergavePatronen().GetCount(), 5u);
    EXPECT_EQ(definities.GetRorudozLijst().GetCount(), 2u);
}

TEST_F(GeladenDefinitiesTest, ProfileTemplatesTakeOnlyTheirOwnParameters) {
    ASSERT_EQ(definities.GetDocInis().size(), 2u);
    // An empty name gives the template called "standaard".
    kzlClass_DocIni* standaard = definities.ZoekDocIni("");
    ASSERT_TRUE(standaard);
    EXPECT_EQ(standaard->GetNaam(), "standaard");
    std::string tekst;
    standaard->GetTekstParameter(-1, tekst);
    EXPECT_EQ(tekst, "Standaard profiel");
    ASSERT_TRUE(standaard->GetBoorstaatTemplate());

    // The duplicate "STANDAARD" sorts before it and sets 999: not taken.
    std::int32_t waarde = 0;
    standaard->GetParameter(602, &waarde);
    EXPECT_EQ(waarde, 500);
    // The variable still holds 500 from the read before, so the zero must have been written by
    // this call.
    standaard->GetParameter(601, &waarde);
    EXPECT_EQ(waarde, 0);
    standaard->GetParameter(606, &waarde);
    EXPECT_EQ(waarde, 1);
    standaard->GetTekstParameter(201, tekst);
    // The marker #T# stays in a text parameter as it was stored.
    EXPECT_EQ(tekst, "Koptekst#T#");
    platform::LogicalFont font;
    standaard->GetFontParameter(203, &font);
    EXPECT_EQ(font.faceName(), "Courier New");
    EXPECT_EQ(font.height, -20);

    kzlClass_DocIni::Regels regels;
    standaard->GetLijst(DEF_INTERPRET_KOPPELING, regels);
    EXPECT_EQ(regels, (kzlClass_DocIni::Regels{"Lagen\tKLEUR", "Lagen\tGRONDSOORT"}));
    // The same list is used again and must then hold one line, so GetLijst has to replace the
    // earlier content, not add to it.
    standaard->GetLijst(INTERPRET_RORUDOZ_KOPPELING, regels);
    EXPECT_EQ(regels, (kzlClass_DocIni::Regels{"GRONDSOORT\tLithologie standaard"}));

    // Escapes undone; a code outside the component's table is not stored.
    const kzlClass_DocIni::Regels* component = standaard->ZoekComponentParameterLijst("Stubkolom");
    ASSERT_TRUE(component);
    // The fields are separated by tabs, so a line feed within a text, as in "een\ntwee", does not
    // end the entry.
    EXPECT_EQ(*component, (kzlClass_DocIni::Regels{
                              "Stubkolom\t2003\tSTRING\tTitel\teen\ntwee\tTitel\tKoptekst"}));

    // Without a report template, the template keeps the one it was made with.
    ASSERT_TRUE(definities.ZoekDocIni("Zonder rapport"));
    // The profile without a report template does not add one to the document's list.
    ASSERT_EQ(definities.GetBoorstaatTemplates().GetCount(), 1u);
}

TEST_F(GeladenDefinitiesTest, ProgramWideComponentSettingsKeepTheirStoredText) {
    // Found in spite of the lower-case spelling; the entry itself keeps "Stubkolom".
    ComponentParameterRegels* regels = definities.ZoekComponentParameterLijst("stubkolom");
    ASSERT_TRUE(regels);
    // Unlike the component settings of a profile template, these keep the marker #T# in the value.
    EXPECT_EQ(*regels,
              (ComponentParameterRegels{"Stubkolom\t3001\tLONG\t12#T#\tMarge\tMarge in mm"}));
}

} // namespace
