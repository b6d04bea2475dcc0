#pragma once

#include <string>
#include <vector>

namespace testsupport {

// One ODBC connection for checking what a program wrote, independent of the
// library under test: runs a statement and returns every row as texts (NULL
// reads as an empty text). Failures throw std::runtime_error with the
// driver's state and message.
class OdbcSession {
public:
    using Rows = std::vector<std::vector<std::string>>;

    explicit OdbcSession(const std::string& connectionString);
    ~OdbcSession();
    OdbcSession(const OdbcSession&) = delete;
    OdbcSession& operator=(const OdbcSession&) = delete;

    Rows query(const std::string& statement);
    void execute(const std::string& statement) { query(statement); }
    // The first column of the first row, or an empty text without rows.
    std::string value(const std::string& statement);

private:
    void* environment_ = nullptr;
    void* connection_ = nullptr;
};

} // namespace testsupport
