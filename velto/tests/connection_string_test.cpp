/*
 * Pins down the conversions around ODBC connection strings: a user/password@name text to a
 * connection string, a SQLite file path to one, and a connection text back into its keys and
 * values. The larger tests run a table of cases through one loop and print the input of a case
 * that fails. The braces that the first two conversions write around a value are one of the
 * quotings the third reads.
 */
#include "velto/connection_string.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

// The last @ splits off the name, and a / before it splits user from password, unless it comes
// first: "/piet@Lokaal" has the user /piet. An empty password leaves PWD out, but an empty user
// still writes "UID=". Blanks around the name and user go, those of a password stay.
TEST(DSNToConnectionString, ReadsUserPasswordAndName) {
    struct Case {
        const char* text;
        const char* connection;
    } cases[] = {
        {"  Lokaal  ", "ODBC;DSN=Lokaal"},
        {"piet@Lokaal", "ODBC;DSN=Lokaal;UID=piet"},
        {" piet / geheim @ Lokaal ", "ODBC;DSN=Lokaal;UID=piet;PWD= geheim "},
        {"piet/@Lokaal", "ODBC;DSN=Lokaal;UID=piet"},
        {"/piet@Lokaal", "ODBC;DSN=Lokaal;UID=/piet"},
        {"piet@Lokaal/2", "ODBC;DSN=Lokaal/2;UID=piet"},
        {"@Lokaal", "ODBC;DSN=Lokaal;UID="},
        {"piet@firma.nl/geheim@Lokaal", "ODBC;DSN=Lokaal;UID=piet@firma.nl;PWD=geheim"},
        {"piet/ge/heim@Lokaal", "ODBC;DSN=Lokaal;UID=piet;PWD=ge/heim"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.connection, DSNToConnectionString(c.text)) << c.text;
}

// A value with ; or = goes in braces and a } inside it is doubled: ge;heim} becomes {ge;heim}}},
// where the last brace closes.
TEST(DSNToConnectionString, QuotesValuesThatCouldAddAttributes) {
    struct Case {
        const char* text;
        const char* connection;
    } cases[] = {
        {"Lokaal;DRIVER=evil", "ODBC;DSN={Lokaal;DRIVER=evil}"},
        {"piet;X=1@Lokaal", "ODBC;DSN=Lokaal;UID={piet;X=1}"},
        {"piet/ge;heim}@Lokaal", "ODBC;DSN=Lokaal;UID=piet;PWD={ge;heim}}}"},
        {"piet/a=b@Lokaal", "ODBC;DSN=Lokaal;UID=piet;PWD={a=b}"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.connection, DSNToConnectionString(c.text)) << c.text;
}

TEST(SQLiteFileConnectionString, NamesTheDriverAndTheFile) {
    EXPECT_EQ("DRIVER=SQLite3;Database=/data/programma.db",
              SQLiteFileConnectionString("/data/programma.db"));
    EXPECT_EQ("DRIVER=SQLite3;Database={/data/a;DRIVER=x.db}",
              SQLiteFileConnectionString("/data/a;DRIVER=x.db"));
}

// The first = of an item ends its key, so "PWD=a=b" gives a=b. An unclosed quoting, or text after
// a closed one, refuses the whole text and not just that item.
TEST(ReadConnectionTextItems, ReadsKeyValueItemsAndRefusesOtherTexts) {
    using Items = std::vector<std::pair<std::string, std::string>>;
    struct Case {
        const char* text;
        std::optional<Items> items;
    } cases[] = {
        {"DSN=NOPE;UID=u;PWD=secret", Items{{"DSN", "NOPE"}, {"UID", "u"}, {"PWD", "secret"}}},
        {" Driver = SQLite3 ; Database=/x/y.db;",
         Items{{"Driver", "SQLite3"}, {"Database", "/x/y.db"}}},
        {"DSN=a;PWD={ge;he}}im} ;UID=u", Items{{"DSN", "a"}, {"PWD", "ge;he}im"}, {"UID", "u"}}},
        {"Driver={PostgreSQL Unicode};Servername=/var/run/postgresql;PWD=a=b",
         Items{{"Driver", "PostgreSQL Unicode"},
               {"Servername", "/var/run/postgresql"},
               {"PWD", "a=b"}}},
        {"Driver=SQLite3;Database=/x/y.db;PWD=\"ge;heim\"",
         Items{{"Driver", "SQLite3"}, {"Database", "/x/y.db"}, {"PWD", "ge;heim"}}},
        {"DSN=a;PWD = 'ge;h\"im' ;UID=u", Items{{"DSN", "a"}, {"PWD", "ge;h\"im"}, {"UID", "u"}}},
        {"DSN=a;;", Items{{"DSN", "a"}}},
        {"DSN=a;PWD=\"open;UID=u", std::nullopt},
        {"DSN=a;PWD=\"x\"y", std::nullopt},
        {"DSN=a;PWD={open", std::nullopt},
        {"DSN=a;PWD={x}y", std::nullopt},
        {"talvenor_user", std::nullopt},
        {"jan/geheim@talvenor_user", std::nullopt},
        {"jan/a=b@talvenor_user", std::nullopt},
        {"/data/a=b.db", std::nullopt},
        {"DSN=a;x", std::nullopt},
        {"=a", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto items = ReadConnectionTextItems(c.text);
        // Stops the test on a mismatch, so that c.items surely holds a value where it is read
        // below.
        ASSERT_EQ(items.has_value(), c.items.has_value()) << c.text;
        if (!items)
            continue;
        Items read;
        for (const ConnectionTextItem& item : *items)
            read.emplace_back(item.key, item.value);
        EXPECT_EQ(read, *c.items) << c.text;
    }
}
