#pragma once

#include <string>
#include <vector>

// Completes an easy-SQL statement (a SELECT without FROM list and join
// conditions) into plain SQL the way the library's set manager does: the
// tables come from the table-qualified columns of the select list and the
// conditions, and every pair of them gets its condition from the join rows.
// Lets the statement list run before the set manager exists.
namespace easy_sql {

struct JoinRow {
    std::string table1;
    std::string table2;
    std::string condition;
};

// The tables of the statement, in the order the FROM list names them.
std::vector<std::string> tables(const std::string& statement);

std::string toSql(const std::string& statement, const std::vector<JoinRow>& joins);

} // namespace easy_sql
