// The least the definitions case of scripts/bench can take on the libraries
// the suite is built on: a C++ program that links libxml2 and the ODBC driver
// manager, connects to a SQLite database through its ODBC driver and fetches
// every value of each SELECT of a file, and builds nothing from them.
// Usage: odbc_selects_bench DATABASE SELECTS   (statements ending in ";" at a line's end)
#include <libxml/parser.h>
#include <sql.h>
#include <sqlext.h>

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> statementsOf(const std::string& text) {
    std::vector<std::string> statements;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find(";\n", start)) != std::string::npos; start = end + 2)
        statements.push_back(text.substr(start, end - start));
    if (text.find_first_not_of(" \n;", start) != std::string::npos)
        statements.push_back(text.substr(start));
    return statements;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: odbc_selects_bench DATABASE SELECTS\n";
        return 2;
    }
    LIBXML_TEST_VERSION
    std::ifstream file(argv[2]);
    std::stringstream text;
    text << file.rdbuf();

    SQLHENV environment = nullptr;
    SQLHDBC connection = nullptr;
    SQLAllocHandle(SQL_HANDLE_ENV, SQL_NULL_HANDLE, &environment);
    SQLSetEnvAttr(environment, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3),
                  0);
    SQLAllocHandle(SQL_HANDLE_DBC, environment, &connection);
    std::string connectionText = std::string("DRIVER=SQLite3;Database=") + argv[1];
    if (!SQL_SUCCEEDED(SQLDriverConnect(connection, nullptr,
                                        reinterpret_cast<SQLCHAR*>(connectionText.data()), SQL_NTS,
                                        nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT))) {
        std::cerr << "odbc_selects_bench: " << argv[1] << " does not open\n";
        return 1;
    }
    long values = 0;
    for (std::string& statement : statementsOf(text.str())) {
        SQLHSTMT handle = nullptr;
        SQLAllocHandle(SQL_HANDLE_STMT, connection, &handle);
        if (!SQL_SUCCEEDED(
                SQLExecDirect(handle, reinterpret_cast<SQLCHAR*>(statement.data()), SQL_NTS))) {
            std::cerr << "odbc_selects_bench: failed: " << statement << "\n";
            return 1;
        }
        SQLSMALLINT columns = 0;
        SQLNumResultCols(handle, &columns);
        while (SQL_SUCCEEDED(SQLFetch(handle))) {
            for (SQLUSMALLINT column = 1; column <= columns; ++column) {
                char value[4096];
                SQLLEN length = 0;
                SQLGetData(handle, column, SQL_C_CHAR, value, sizeof value, &length);
                ++values;
            }
        }
        SQLFreeHandle(SQL_HANDLE_STMT, handle);
    }
    SQLDisconnect(connection);
    SQLFreeHandle(SQL_HANDLE_DBC, connection);
    SQLFreeHandle(SQL_HANDLE_ENV, environment);
    std::cerr << "odbc_selects_bench: " << values << " values\n";
    return 0;
}
