/*
 * Loads the definitions from a PostgreSQL program database and checks what arrives in the
 * document. The fixture makes a central and a local database, fills the local one through a direct
 * session and installs the stub components. A test then opens its own program database on the data
 * source and runs the loader, which fills the shared definitions object and returns its errors as
 * one text. Rows must be in place before that run, because only its result is examined.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/framework_services.h"
#include "platform/components/component_loader.h"
#include "platform/progress.h"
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
using testsupport::PostgresCluster;

// The definitions on a local program database on the server, known as the
// data source "talvenor_user". The server sorts names by its own collation,
// so only what does not depend on which of two spellings comes first is
// compared.
class PostgresDefinitiesLaderTest : public testsupport::OdbcTest {
protected:
    void SetUp() override {
        const PostgresCluster central = PostgresCluster::freshDatabase("loaders_main");
        const PostgresCluster local = PostgresCluster::freshDatabase("loaders_user");
        // A fatal failure here also keeps the test body from running, so no test works on
        // databases that were not made.
        ASSERT_EQ(testsupport::runProgram({PROGRAMDB_CREATE_COMMAND, "--empty", "--postgres",
                                           central.conninfo(), local.conninfo()}),
                  0);
        odbc().addPostgresDataSource("talvenor_user", local);
        // Kept as a member because a test may open a further session to add its own rows before
        // loading.
        lokaal = OdbcEnvironment::postgresConnectionString(local);
        OdbcSession session(lokaal);
        for (const std::string& statement : SqlStatements(SUITE_TEST_DATA_DIR "/definities.sql"))
            session.execute(statement);
        platform::ComponentLoader::setProcessRegistry(LOADER_STUB_REGISTRY);
        diensten.messages = &boxes;
        definities.SetFrameworkServices(&diensten);
    }

    // Declared before the definitions that receive its address, so it is destroyed after them.
    FrameworkServices diensten;
    kzlClass_Definities definities;
    BoxLog boxes;
    std::string lokaal;
};

// The server's collation does not decide which spelling is kept or the order.
TEST_F(PostgresDefinitiesLaderTest, ReportTemplatesSortByTheirBytesAsOnSqlite) {
    // The session is a temporary that ends with this statement, before the program database is
    // opened.
    OdbcSession(lokaal).execute(rapportTemplateRijen);
    kzlClass_ProgrammaDatabase database("talvenor_main", "talvenor_user", nullptr, 0, 15, 0, "", 0);
    // Stops here on failure, since the lookups below use their result without a null check.
    ASSERT_EQ(database.IsConnected(), 1);
    platform::NullProgress progress;
    const std::string errors = DefinitiesLader(definities, database).LaadAlles(progress);

    // In byte order 'Z' (0x5A) comes before 'b' (0x62), and 0xC9 comes after both. The escape ends
    // at C9 because 'm' is not a hexadecimal digit.
    EXPECT_EQ(RapportTemplateNamen(definities),
              (std::vector<std::string>{"Alfa", "Kapot", "Standaard rapport", "Zulu", "beta",
                                        "\xC9mile"}));
    // The lower-case lookup finds the kept "Alfa", and the header text shows which of the two rows
    // supplied it.
    EXPECT_EQ(definities.ZoekBoorstaatTemplate("alfa")->GetHeaderText(), "groot");
    for (const char* regel :
         {"De rapporttemplate alfa is dubbel gedefinieerd.",
          "De rapporttemplate standaard rapport is dubbel gedefinieerd.",
          "De rapport template 'Kapot' kon niet gelezen worden; de standaard template wordt "
          "gebruikt."})
        EXPECT_NE(errors.find(regel), std::string::npos) << regel;
}

TEST_F(PostgresDefinitiesLaderTest, LoadsEveryKindOfDefinition) {
    kzlClass_ProgrammaDatabase database("talvenor_main", "talvenor_user", nullptr, 0, 15, 0, "", 0);
    ASSERT_EQ(database.IsConnected(), 1);
    platform::NullProgress progress;
    const std::string errors = DefinitiesLader(definities, database).LaadAlles(progress);
    // The quoted name ends in a space, hence the two blanks before "is"; it still counts as a
    // duplicate.
    EXPECT_NE(errors.find("Het criterium LITHOLOGIE  is dubbel gedefinieerd."), std::string::npos);

    EXPECT_EQ(definities.GetHoogteGrids().GetCount(), 2u);
    EXPECT_EQ(definities.GetTemplates().GetCount(), 1u);
    EXPECT_EQ(definities.GetCriteria().GetCount(), 2u);
    // An empty database already brings ten data types, and the script adds one.
    EXPECT_EQ(definities.GetDataTypes().GetCount(), 11u);
    EXPECT_EQ(definities.GetDatadefinities().GetCount(), 1u);
    EXPECT_EQ(definities.GetDataInterpretaties().GetCount(), 2u);
    EXPECT_EQ(definities.GetRorudozLijst().GetCount(), 2u);
    EXPECT_EQ(definities.GetDocInis().size(), 2u);
    EXPECT_EQ(definities.GetBoorstaatTemplates().GetCount(), 1u);
    EXPECT_EQ(definities.GetDatabaseVersie(), "1.80");

    kzlClass_Datainterpretatie* grondsoort = definities.ZoekDatainterpretatie("GRONDSOORT", "");
    ASSERT_TRUE(grondsoort);
    EXPECT_EQ(grondsoort->GetVoorwaarden().GetCount(), 2u);

    kzlClass_Rorudoz* lithologie = definities.ZoekRorudoz("Lithologie standaard", "");
    ASSERT_TRUE(lithologie);
    const auto& eenheden = lithologie->GetEenheidWeergaven().GetElements();
    ASSERT_EQ(eenheden.size(), 2u);
    // Compares pointers: the unit must share the registered pattern, not hold an equal copy.
    EXPECT_EQ(eenheden[0]->GetWeergavePatroon(), definities.ZoekWeergavePatroon(stubPatternProgId));
    ASSERT_TRUE(eenheden[1]->GetWeergavePatroon());
    EXPECT_EQ(eenheden[1]->GetWeergavePatroon()->GetLijnkleur(), 255u);

    kzlClass_DocIni* standaard = definities.ZoekDocIni("standaard");
    ASSERT_TRUE(standaard);
    // Starts at zero so that a parameter that was never filled in cannot pass for 500.
    std::int32_t schaal = 0;
    standaard->GetParameter(602, &schaal);
    EXPECT_EQ(schaal, 500);
}

} // namespace
