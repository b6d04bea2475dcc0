/*
 * Checks that column components can be made through the component registry and that they describe
 * themselves as expected. The fixture hands the registry to the loader before each test; the tests
 * then make components through its one helper and read them only through GetObjValue and
 * GetObjText with get tags.
 */
#include "framework/contracts/contract_calls.h"
#include "framework/contracts/kolom_weergave_interface.h"
#include "platform/components/component_loader.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

class ColumnPluginTest : public ::testing::Test {
protected:
    void SetUp() override { platform::ComponentLoader::setProcessRegistry(COLUMN_PLUGIN_REGISTRY); }

    // A failed creation is recorded here with its ProgID and error text, but the caller still
    // receives the empty pointer, so each test asserts on the result before dereferencing it.
    static std::unique_ptr<IKolomWeergave> Create(const char* progId) {
        std::string error;
        auto component = CreateContractComponent<IKolomWeergave>(progId, error);
        // EXPECT rather than ASSERT, because a fatal gtest assertion returns without a value and
        // cannot be used in a function that returns one.
        EXPECT_TRUE(component) << progId << ": " << error;
        return component;
    }
};

} // namespace

TEST_F(ColumnPluginTest, AreMadeByProgIdAndVersionIndependentProgId) {
    // Each component has two rows, with and without the ".1" suffix, and both must report the same
    // kind and name.
    const struct {
        const char* progId;
        std::int32_t kind;
        const char* name;
    } rows[] = {
        {"YSchaalKolom.KolomWeergave.1", kolom_weergave::kind::yScale, "Yschaal kolom"},
        {"YSchaalKolom.KolomWeergave", kolom_weergave::kind::yScale, "Yschaal kolom"},
        {"AnalogeKolom.KolomWeergave.1", kolom_weergave::kind::analog, "Analoge kolom"},
        {"AnalogeKolom.KolomWeergave", kolom_weergave::kind::analog, "Analoge kolom"},
        {"LagenKolom.KolomWeergave.1", kolom_weergave::kind::plain, "Lagen kolom"},
        {"LagenKolom.KolomWeergave", kolom_weergave::kind::plain, "Lagen kolom"},
        {"TekstKolom.KolomWeergave.1", kolom_weergave::kind::plain, "Tekst kolom"},
        {"TekstKolom.KolomWeergave", kolom_weergave::kind::plain, "Tekst kolom"},
        {"StavenKolom.KolomWeergave.1", kolom_weergave::kind::plain, "Staven kolom"},
        {"StavenKolom.KolomWeergave", kolom_weergave::kind::plain, "Staven kolom"},
        {"SymbolenKolom.KolomWeergave.1", kolom_weergave::kind::plain, "Symbolen kolom"},
        {"SymbolenKolom.KolomWeergave", kolom_weergave::kind::plain, "Symbolen kolom"},
        {"BoorgatInrichtingKolom.KolomWeergave.1", kolom_weergave::kind::plain,
         "Boorgatinrichting kolom"},
        {"BoorgatInrichtingKolom.KolomWeergave", kolom_weergave::kind::plain,
         "Boorgatinrichting kolom"},
    };
    for (const auto& row : rows) {
        auto component = Create(row.progId);
        // Fatal inside the loop: the first ProgID that yields nothing ends the whole test, so
        // later rows are not tried.
        ASSERT_TRUE(component);
        EXPECT_EQ(GetObjValue<std::int32_t>(*component, kolom_weergave::get_tag::kind), row.kind);
        EXPECT_EQ(GetObjText(*component, kolom_weergave::get_tag::name), row.name);
    }
}

TEST_F(ColumnPluginTest, TheInstallationColumnTakesOneBooleanSettingAndSeveralEngines) {
    auto component = Create("BoorgatInrichtingKolom.KolomWeergave.1");
    ASSERT_TRUE(component);
    // One row of five tab-separated fields without a line end; a second setting or a trailing
    // newline would fail the comparison.
    EXPECT_EQ(GetObjText(*component, kolom_weergave::get_tag::settingsTable),
              "2001\tBOOL\tFALSE\tGrenslijnen weergeven\tTRUE of FALSE");
    EXPECT_EQ(GetObjValue<std::int32_t>(*component, kolom_weergave::get_tag::acceptsSeveralEngines),
              1);
    EXPECT_EQ(GetObjText(*component, kolom_weergave::get_tag::aboutText),
              "Boorgatinrichting kolom\n------------------\n"
              "Dit component draagt zorg voor het weergeven van de boorgat inrichting.");
}
