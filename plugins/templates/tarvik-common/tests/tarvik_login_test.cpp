#include "plugins/templates/tarvik-common/tarvik_login.h"

#include "plugins/templates/tarvik-common/tests/support/tarvik_test_support.h"

#include <gtest/gtest.h>

namespace {

TEST(TarvikStartTekst, TakesLoginAndRestApartFromTheLeft) {
    struct Case {
        const char* invoer;
        TarvikLogin voor;
        TarvikLogin na;
        std::optional<std::string> rest;
    };
    const Case cases[] = {
        {"jan,geheim,tarvik,17", {}, {"tarvik", "jan", "geheim"}, "17"},
        {"jan,geheim,tarvik", {}, {"tarvik", "jan", "geheim"}, std::nullopt},
        // Without commas the text is the data source; user and password stay.
        {"tarvik", {"", "piet", "pw"}, {"tarvik", "piet", "pw"}, std::nullopt},
        {"jan,geheim,,17", {}, {"", "jan", "geheim"}, std::nullopt},
        {"jan,geheim,tarvik,17,x", {}, {"tarvik", "jan", "geheim"}, "17,x"},
    };
    for (const Case& c : cases) {
        TarvikLogin login = c.voor;
        EXPECT_EQ(NeemStartTekstOver(c.invoer, login), c.rest) << c.invoer;
        EXPECT_EQ(login.dataSource, c.na.dataSource) << c.invoer;
        EXPECT_EQ(login.user, c.na.user) << c.invoer;
        EXPECT_EQ(login.password, c.na.password) << c.invoer;
    }
}

TEST(TarvikConnectionString, LeavesOutWhatTheDataSourceSupplies) {
    EXPECT_EQ(TarvikConnectionString({"tarvik", "jan", "geheim"}),
              "ODBC;DSN=tarvik;UID=jan;PWD=geheim");
    EXPECT_EQ(TarvikConnectionString({"tarvik", "", ""}), "ODBC;DSN=tarvik");
    EXPECT_EQ(TarvikConnectionString({"tarvik", "jan", "ge;heim"}),
              "ODBC;DSN=tarvik;UID=jan;PWD={ge;heim}");
}

class TarvikLoginTest : public tarviktest::SqliteTarvikTest {};

TEST_F(TarvikLoginTest, ConnectsToAKnownDataSourceOnly) {
    std::string fout;
    EXPECT_TRUE(TestTarvikLogin({dataSource, "jan", "geheim"}, &fout)) << fout;
    EXPECT_FALSE(TestTarvikLogin({"geen_bron", "jan", "geheim"}, &fout));
    EXPECT_FALSE(fout.empty());
    EXPECT_EQ(fout.find("geheim"), std::string::npos) << fout;
}

} // namespace
