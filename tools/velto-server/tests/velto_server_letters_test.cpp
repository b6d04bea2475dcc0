#include "tools/velto-server/tests/velto_server_fixture.h"

#include <gtest/gtest.h>

#include "platform/text.h"

// Texts in any letters and texts longer than their buffer, fetched and
// written back locally and through the server.
using namespace velto_server_test;

namespace {

// "Łódź 中" in UTF-8, as the database holds it.
const std::string lodzUtf8 = "\xC5\x81\xC3\xB3"
                             "d\xC5\xBA \xE4\xB8\xAD";

class VeltoServerLetters : public VeltoServerTest {
protected:
    // A connection to the main database, locally or through the server.
    std::unique_ptr<kzlClass_Database> open(bool remote) const {
        auto database = std::make_unique<kzlClass_Database>();
        database->SetErrorsInMessageboxes(0);
        std::string messages;
        const int opened =
            remote ? database->Open("ODBC;DSN=MAIN", &messages, 0, "127.0.0.1", std::stol(port_), 3)
                   : database->Open("ODBC;DSN=MAIN", &messages, 0);
        EXPECT_EQ(1, opened) << messages;
        return database;
    }
    static std::string hexOf(const std::string& bytes) {
        static const char digits[] = "0123456789ABCDEF";
        std::string hex;
        for (unsigned char byte : bytes) {
            hex += digits[byte >> 4];
            hex += digits[byte & 15];
        }
        return hex;
    }
    // The stored bytes of a column of a row, in hexadecimal.
    std::string storedHex(const std::string& column, int id) {
        return rows(*local_,
                    "SELECT hex(" + column + ") FROM boring WHERE id = " + std::to_string(id))
            .at(0);
    }
};

// Read through a recordset and written back in a statement, every value
// keeps its bytes: letters Windows-1252 lacks, and a byte that is no UTF-8.
TEST_F(VeltoServerLetters, AValueInAnyLettersReadAndWrittenBackIsUnchanged) {
    run(*local_, {"INSERT INTO boring VALUES (3, CAST(X'" + std::string("C581C3B364C5BA20E4B8AD") +
                  "' AS TEXT), CAST(X'41FF42' AS TEXT))"});
    for (const bool remote : {false, true}) {
        SCOPED_TRACE(remote ? "remote" : "local");
        auto manager = this->manager(remote ? remoteName() : std::string("MAIN"));
        const std::vector<std::string> read =
            rows(*manager, "SELECT naam, opmerking FROM boring WHERE id = 3");
        ASSERT_EQ(1u, read.size());
        const std::string naam = read[0].substr(0, read[0].find('|'));
        EXPECT_EQ(platform::windows1252ToUtf8(naam), lodzUtf8);
        EXPECT_EQ(naam.find('?'), std::string::npos);
        const std::string opmerking =
            read[0].substr(naam.size() + 1, read[0].size() - naam.size() - 2);
        run(*manager, {"UPDATE boring SET naam = '" + naam + "', opmerking = '" + opmerking +
                       "' WHERE id = 3"});
        EXPECT_EQ(storedHex("naam", 3), "C581C3B364C5BA20E4B8AD|");
        EXPECT_EQ(storedHex("opmerking", 3), "41FF42|");
    }
}

// A bound column and a bound parameter carry such letters both ways.
TEST_F(VeltoServerLetters, ABoundValueInAnyLettersIsFetchedAndWrittenAsItIs) {
    const std::string naam = platform::utf8ToCarriedWindows1252(lodzUtf8);
    for (const bool remote : {false, true}) {
        SCOPED_TRACE(remote ? "remote" : "local");
        const int id = remote ? 5 : 4;
        auto database = open(remote);
        kzlClass_ODBCAPIWrapper* api = database->GetAPI();
        SQLHANDLE statement = SQL_NULL_HANDLE;
        char value[64] = {};
        std::copy(naam.begin(), naam.end(), value);
        SQLLEN indicator = SQL_NTS;
        ASSERT_EQ(SQL_SUCCESS, api->APIAllocHandle(SQL_HANDLE_STMT, database->GetConnectionHandle(),
                                                   &statement));
        api->APIBindParameter(statement, 1, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR, 60, 0, value,
                              sizeof value, &indicator);
        ASSERT_TRUE(SQL_SUCCEEDED(api->APIExecDirect(
            statement, "INSERT INTO boring VALUES (" + std::to_string(id) + ", ?, NULL)")));
        api->APIFreeHandle(SQL_HANDLE_STMT, statement);
        api->APIEndTran(SQL_HANDLE_DBC, database->GetConnectionHandle(), SQL_COMMIT);
        EXPECT_EQ(storedHex("naam", id), "C581C3B364C5BA20E4B8AD|");

        std::fill(std::begin(value), std::end(value), '\0');
        ASSERT_EQ(SQL_SUCCESS, api->APIAllocHandle(SQL_HANDLE_STMT, database->GetConnectionHandle(),
                                                   &statement));
        ASSERT_TRUE(SQL_SUCCEEDED(api->APIExecDirect(
            statement, "SELECT naam FROM boring WHERE id = " + std::to_string(id))));
        api->APIBindCol(statement, 1, SQL_C_CHAR, value, sizeof value, &indicator);
        EXPECT_EQ(SQL_SUCCESS, api->APIFetch(statement));
        EXPECT_EQ(std::string(value), naam);
        EXPECT_EQ(indicator, SQLLEN(naam.size()));
        api->APIFreeHandle(SQL_HANDLE_STMT, statement);
        database->Close(nullptr);
    }
}

// A bound text goes whole as it stands when the statement runs, however its
// length was given when it was bound; one longer than its column, or than
// the server's wire can carry, is refused with 22001 and nothing is stored.
TEST_F(VeltoServerLetters, ABoundTextGoesWholeOrIsRefused) {
    const std::string long9000 = std::string(8999, 'k') + "\xE9";
    struct Case {
        const char* what;
        std::string boundValue;
        SQLLEN boundIndicator;
        SQLLEN bufferLength;
        SQLULEN columnSize;
        std::string value;
        SQLLEN indicator;
        // The refusal's state per path, local and remote; empty: stored whole.
        const char* localState;
        const char* remoteState;
    };
    const Case cases[] = {
        {"no buffer length", "", SQL_NTS, 0, 60, "Amsterdam-Noord", SQL_NTS, "", ""},
        {"length grown since binding", "Klei", 4, 0, 60, "Klei met zand", 13, "", ""},
        {"text beyond the buffer length given", "", SQL_NTS, 5, 60, "Amsterdam-Noord", SQL_NTS, "",
         ""},
        {"letters counted, not bytes", "", SQL_NTS, 64, 6, "\xC9\xE9n \xDF!", SQL_NTS, "", ""},
        {"longer than its column", "", SQL_NTS, 64, 10, "Amsterdam-Noord", SQL_NTS, "22001",
         "22001"},
        {"longer than the wire carries", "", SQL_NTS, 0, 9000, long9000, SQL_NTS, "", "22001"},
    };
    int id = 10;
    for (const bool remote : {false, true}) {
        SCOPED_TRACE(remote ? "remote" : "local");
        auto database = open(remote);
        kzlClass_ODBCAPIWrapper* api = database->GetAPI();
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            ++id;
            std::vector<char> buffer(9100, '\0');
            std::copy(c.boundValue.begin(), c.boundValue.end(), buffer.begin());
            SQLLEN indicator = c.boundIndicator;
            SQLHANDLE statement = SQL_NULL_HANDLE;
            ASSERT_EQ(
                SQL_SUCCESS,
                api->APIAllocHandle(SQL_HANDLE_STMT, database->GetConnectionHandle(), &statement));
            ASSERT_TRUE(SQL_SUCCEEDED(
                api->APIBindParameter(statement, 1, SQL_PARAM_INPUT, SQL_C_CHAR, SQL_VARCHAR,
                                      c.columnSize, 0, buffer.data(), c.bufferLength, &indicator)));
            std::fill(buffer.begin(), buffer.end(), '\0');
            std::copy(c.value.begin(), c.value.end(), buffer.begin());
            indicator = c.indicator;
            const SQLRETURN result = api->APIExecDirect(
                statement, "INSERT INTO boring VALUES (" + std::to_string(id) + ", ?, NULL)");
            const std::string expectedState = remote ? c.remoteState : c.localState;
            if (expectedState.empty()) {
                EXPECT_EQ(SQL_SUCCESS, result);
            } else {
                EXPECT_EQ(SQL_ERROR, result);
                std::string state, message;
                SQLINTEGER native = 0;
                EXPECT_EQ(SQL_SUCCESS, api->APIGetDiagRec(SQL_HANDLE_STMT, statement, 1, &state,
                                                          &native, &message));
                EXPECT_EQ(state, expectedState) << message;
            }
            api->APIFreeHandle(SQL_HANDLE_STMT, statement);
            api->APIEndTran(SQL_HANDLE_DBC, database->GetConnectionHandle(), SQL_COMMIT);
            const std::vector<std::string> stored =
                rows(*local_, "SELECT naam FROM boring WHERE id = " + std::to_string(id));
            if (expectedState.empty()) {
                ASSERT_EQ(1u, stored.size());
                const std::string hex = storedHex("naam", id);
                // Long values are told by their sizes.
                EXPECT_TRUE(stored[0] == c.value + "|")
                    << stored[0].substr(0, 80) << " (" << stored[0].size() - 1 << " bytes)";
                EXPECT_TRUE(hex == hexOf(platform::windows1252ToUtf8(c.value)) + "|")
                    << hex.substr(0, 80) << " (" << hex.size() / 2 << " bytes)";
            } else {
                EXPECT_TRUE(stored.empty()) << stored[0].size();
            }
        }
        database->Close(nullptr);
    }
}

// A text the server gave is written back through it whole, however many of
// its letters Windows-1252 lacks: the server's limit counts the bytes the
// database stores. One beyond it is refused, and nothing is stored.
TEST_F(VeltoServerLetters, ATextTheServerGaveIsWrittenBackThroughIt) {
    auto letters = [](std::size_t count) {
        std::string utf8;
        for (std::size_t k = 0; k < count; ++k)
            utf8 += "\xC5\x81";
        return utf8;
    };
    struct Case {
        const char* what;
        std::string utf8;
        bool stored;
    };
    const Case cases[] = {
        {"1,171 letters, 2,342 bytes", letters(1171), true},
        {"the limit's 8,191 bytes", letters(4095) + "k", true},
        {"8,192 bytes", letters(4096), false},
    };
    auto database = open(true);
    kzlClass_ODBCAPIWrapper* api = database->GetAPI();
    int id = 30;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int read = ++id, written = ++id;
        run(*local_, {"INSERT INTO boring VALUES (" + std::to_string(read) + ", CAST(X'" +
                      hexOf(c.utf8) + "' AS TEXT), NULL)"});
        SQLHANDLE statement = SQL_NULL_HANDLE;
        ASSERT_EQ(SQL_SUCCESS, api->APIAllocHandle(SQL_HANDLE_STMT, database->GetConnectionHandle(),
                                                   &statement));
        ASSERT_TRUE(SQL_SUCCEEDED(api->APIExecDirect(
            statement, "SELECT naam FROM boring WHERE id = " + std::to_string(read))));
        ASSERT_EQ(SQL_SUCCESS, api->APIFetch(statement));
        std::string value;
        SQLLEN indicator = 0;
        ASSERT_EQ(SQL_SUCCESS, api->APIGetText(statement, 1, &value, &indicator));
        ASSERT_TRUE(value == platform::utf8ToCarriedWindows1252(c.utf8)) << value.size();
        api->APIFreeHandle(SQL_HANDLE_STMT, statement);

        ASSERT_EQ(SQL_SUCCESS, api->APIAllocHandle(SQL_HANDLE_STMT, database->GetConnectionHandle(),
                                                   &statement));
        std::vector<char> buffer(value.begin(), value.end());
        buffer.push_back('\0');
        indicator = SQL_NTS;
        ASSERT_TRUE(SQL_SUCCEEDED(api->APIBindParameter(statement, 1, SQL_PARAM_INPUT, SQL_C_CHAR,
                                                        SQL_VARCHAR, 8000, 0, buffer.data(),
                                                        SQLLEN(buffer.size()), &indicator)));
        const SQLRETURN result = api->APIExecDirect(
            statement, "INSERT INTO boring VALUES (" + std::to_string(written) + ", ?, NULL)");
        std::string state, message;
        SQLINTEGER native = 0;
        if (c.stored) {
            EXPECT_EQ(SQL_SUCCESS, result);
        } else {
            EXPECT_EQ(SQL_ERROR, result);
            EXPECT_EQ(SQL_SUCCESS,
                      api->APIGetDiagRec(SQL_HANDLE_STMT, statement, 1, &state, &native, &message));
            EXPECT_EQ(state, "22001") << message;
            EXPECT_NE(message.find("4096 tekens (8192 bytes)"), std::string::npos) << message;
        }
        api->APIFreeHandle(SQL_HANDLE_STMT, statement);
        api->APIEndTran(SQL_HANDLE_DBC, database->GetConnectionHandle(), SQL_COMMIT);
        // Its stored bytes, and whether they are those of the value read.
        const std::vector<std::string> stored = rows(
            *local_, "SELECT length(CAST(naam AS BLOB)), CAST(naam AS BLOB) = X'" + hexOf(c.utf8) +
                         "' FROM boring WHERE id = " + std::to_string(written));
        EXPECT_EQ(stored, c.stored ? std::vector<std::string>{std::to_string(c.utf8.size()) + "|1|"}
                                   : std::vector<std::string>{});
    }
    database->Close(nullptr);
}

// A text longer than its buffer is cut and told as ODBC tells it: success
// with information, state 01004, and its whole length in the indicator. The
// cut falls between letters: a letter Windows-1252 lacks, or a byte that is
// no UTF-8, is kept whole or left out, never shown in part.
TEST_F(VeltoServerLetters, ATextLongerThanItsBufferIsReportedCut) {
    struct Case {
        int id;
        std::string storedHex;
        std::size_t buffer;
        std::string value;
        std::string text;
    };
    std::string tenLetters, tenLettersHex;
    for (int k = 0; k < 10; ++k) {
        tenLetters += "\xC5\x81";
        tenLettersHex += "C581";
    }
    const std::string letter = platform::utf8ToCarriedWindows1252("\xC5\x81");
    const std::string tenCarried = platform::utf8ToCarriedWindows1252(tenLetters);
    const Case cases[] = {
        {6, hexOf("Amsterdam-Noord"), 10, "Amsterdam", "Amsterdam-Noord"},
        {7, hexOf(std::string(100, 'x')), 10, std::string(9, 'x'), std::string(100, 'x')},
        {8, "41FF42", 8, "A",
         platform::utf8ToCarriedWindows1252("A\xFF"
                                            "B")},
        {9, tenLettersHex, 10, letter, tenCarried},
        {10, tenLettersHex, 16, letter + letter, tenCarried},
    };
    for (const Case& c : cases)
        run(*local_, {"INSERT INTO boring VALUES (" + std::to_string(c.id) + ", CAST(X'" +
                      c.storedHex + "' AS TEXT), NULL)"});
    for (const bool remote : {false, true}) {
        SCOPED_TRACE(remote ? "remote" : "local");
        auto database = open(remote);
        kzlClass_ODBCAPIWrapper* api = database->GetAPI();
        for (const Case& c : cases) {
            SCOPED_TRACE(c.id);
            SQLHANDLE statement = SQL_NULL_HANDLE;
            ASSERT_EQ(
                SQL_SUCCESS,
                api->APIAllocHandle(SQL_HANDLE_STMT, database->GetConnectionHandle(), &statement));
            ASSERT_TRUE(SQL_SUCCEEDED(api->APIExecDirect(
                statement, "SELECT naam FROM boring WHERE id = " + std::to_string(c.id))));
            std::vector<char> value(c.buffer, '\0');
            SQLLEN indicator = 0;
            api->APIBindCol(statement, 1, SQL_C_CHAR, value.data(), SQLLEN(value.size()),
                            &indicator);
            EXPECT_EQ(SQL_SUCCESS_WITH_INFO, api->APIFetch(statement));
            EXPECT_EQ(std::string(value.data()), c.value);
            EXPECT_EQ(indicator, SQLLEN(c.text.size()));
            std::string state, message;
            SQLINTEGER native = 0;
            EXPECT_EQ(SQL_SUCCESS,
                      api->APIGetDiagRec(SQL_HANDLE_STMT, statement, 1, &state, &native, &message));
            EXPECT_EQ(state, "01004") << message;
            // The next call on the statement starts without it.
            EXPECT_EQ(SQL_NO_DATA, api->APIFetch(statement));
            api->APIFreeHandle(SQL_HANDLE_STMT, statement);
        }
        database->Close(nullptr);
    }
}

// A column name longer than any buffer of the call layer comes whole, and
// is found by it, locally and through the server.
TEST_F(VeltoServerLetters, ALongColumnNameComesWhole) {
    // Ends in a letter that takes two bytes in UTF-8.
    const std::string alias = std::string(1500, 'k') + "\xE9";
    for (const bool remote : {false, true}) {
        SCOPED_TRACE(remote ? "remote" : "local");
        auto database = open(remote);
        kzlClass_ODBCAPIWrapper* api = database->GetAPI();
        SQLHANDLE statement = SQL_NULL_HANDLE;
        ASSERT_EQ(SQL_SUCCESS, api->APIAllocHandle(SQL_HANDLE_STMT, database->GetConnectionHandle(),
                                                   &statement));
        ASSERT_TRUE(SQL_SUCCEEDED(
            api->APIExecDirect(statement, "SELECT naam AS \"" + alias + "\" FROM boring")));
        std::string name;
        SQLSMALLINT type = 0, decimals = 0, nullable = 0;
        SQLULEN size = 0;
        EXPECT_EQ(SQL_SUCCESS,
                  api->APIDescribeCol(statement, 1, &name, &type, &size, &decimals, &nullable));
        EXPECT_TRUE(name == alias) << name.size() << " bytes";
        api->APIFreeHandle(SQL_HANDLE_STMT, statement);
        database->Close(nullptr);

        auto manager = this->manager(remote ? remoteName() : std::string("MAIN"));
        kzlClass_EmptyRecordset* set = manager->Query(
            "SELECT naam AS \"" + alias + "\" FROM boring WHERE id = 1", 0, nullptr, 1);
        ASSERT_NE(set, nullptr);
        ASSERT_FALSE(set->IsEOF());
        EXPECT_EQ(set->sGetMember(alias), "B1");
        manager->CloseQuery(set);
    }
}

} // namespace
