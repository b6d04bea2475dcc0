/*
 * Pins how a start text is taken apart, how a login becomes an ODBC connection string, how a
 * failed login is worded and when a login test succeeds. The first three call plain functions on
 * fixed input; the last needs the SQLite data source that its fixture registers.
 */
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
    // The start text runs user, password, data source, while TarvikLogin is filled as data source,
    // user, password. Only the first three commas divide the text, so "17,x" stays whole as the
    // rest. A text that ends at the data source gives no rest at all, which differs from an empty
    // one.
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
    // An empty user and password drop UID and PWD altogether instead of sending them empty, so
    // that the data source's own settings can apply.
    EXPECT_EQ(TarvikConnectionString({"tarvik", "", ""}), "ODBC;DSN=tarvik");
    // A semicolon separates the fields of a connection string. Without the braces the password
    // would end at "ge" and "heim" would be read as a field of its own.
    EXPECT_EQ(TarvikConnectionString({"tarvik", "jan", "ge;heim"}),
              "ODBC;DSN=tarvik;UID=jan;PWD={ge;heim}");
}

// Only a login the database refused is called wrong login data; one that
// never reached or never heard from the database failed.
TEST(TarvikLoginMelding, TellsAFailedLoginFromWrongLoginData) {
    // State 08001 occurs under both headings, so the state alone cannot decide: with "role ...
    // does not exist" it means wrong login data, with "timeout expired" or "Connection refused" a
    // failed login.
    const struct {
        const char* reden;
        const char* begin;
    } cases[] = {
        {"State: 08001 - connection to server at \"127.0.0.1\", port 5432 failed: FATAL:  "
         "role \"niemand\" does not exist",
         "Logingegevens onjuist!\n"},
        {"State: IM002 - [unixODBC][Driver Manager]Data source name not found",
         "Logingegevens onjuist!\n"},
        {"State: 08001 - connection to server at \"127.0.0.1\", port 5432 failed: timeout expired",
         "Inloggen mislukt!\n"},
        {"State: 08001 - connection to server at \"127.0.0.1\", port 1 failed: Connection refused "
         "Is the server running on that host and accepting TCP/IP connections?",
         "Inloggen mislukt!\n"},
        {"Kon geen connectie maken met 127.0.0.1:7700: geen antwoord binnen 15 s",
         "Inloggen mislukt!\n"},
        {"State: 08S01 - ##NOT CONNECTED TO SERVER##", "Inloggen mislukt!\n"},
    };
    // The reason must follow the heading complete and unchanged.
    for (const auto& c : cases)
        EXPECT_EQ(TarvikLoginMelding(c.reden), c.begin + std::string(c.reden)) << c.reden;
}

class TarvikLoginTest : public tarviktest::SqliteTarvikTest {};

TEST_F(TarvikLoginTest, ConnectsToAKnownDataSourceOnly) {
    std::string fout;
    EXPECT_TRUE(TestTarvikLogin({dataSource, "jan", "geheim"}, &fout)) << fout;
    EXPECT_FALSE(TestTarvikLogin({"geen_bron", "jan", "geheim"}, &fout));
    EXPECT_FALSE(fout.empty());
    // The reason is meant for a message box, so it must not repeat the password.
    EXPECT_EQ(fout.find("geheim"), std::string::npos) << fout;
}

} // namespace
