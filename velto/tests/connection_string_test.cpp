#include "velto/connection_string.h"

#include <gtest/gtest.h>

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
