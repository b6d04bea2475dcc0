#pragma once

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "velto/set_manager.h"
#include "velto/static_recordset.h"

// Results that both kinds of recordset read the same from every driver,
// however the rows come: NULL beside empty values, values just within and
// beyond the room a fetched block keeps for them, rows over several blocks,
// and texts beyond ASCII whose UTF-8 a block's room would cut within a
// character. Each case is one table (n integer, t text), n counting from 1.
namespace recordsetcases {

using Value = std::optional<std::string>;

struct Case {
    const char* name;
    std::vector<Value> values;
};

inline std::vector<Value> severalBlocks() {
    std::vector<Value> values;
    for (int row = 1; row <= 100; ++row)
        values.push_back("r" + std::to_string(row));
    values[39] = std::string(300, 'q');
    values[69] = std::nullopt;
    return values;
}

inline std::vector<Case> cases() {
    return {
        {"null and empty", {std::nullopt, "", " "}},
        {"long values among short ones",
         {"a", std::string(127, 'y'), std::string(128, 'z'), "b",
          std::string(20000, 'x') + "\xe9nd"}},
        {"several blocks", severalBlocks()},
        {"beyond ascii",
         {"caf\xe9 \x80 \xe8", std::string(63, '\xe9'), std::string(64, '\xe9'),
          std::string(90, '\xe9')}},
    };
}

inline std::vector<std::string> statements(const Case& filled, const std::string& table) {
    std::vector<std::string> result = {"CREATE TABLE " + table + " (n integer, t text)"};
    int row = 0;
    for (const Value& value : filled.values)
        result.push_back("INSERT INTO " + table + " VALUES (" + std::to_string(++row) + ", " +
                         (value ? "'" + *value + "'" : std::string("NULL")) + ")");
    return result;
}

template <class Result> void expectRow(Result& result, const Case& read, size_t row) {
    SCOPED_TRACE(std::string(read.name) + ", row " + std::to_string(row + 1));
    ASSERT_EQ(0, result.IsEOF());
    EXPECT_EQ(long(row + 1), result.lGetMember("n"));
    const Value& expected = read.values[row];
    EXPECT_EQ(expected ? 0 : 1, result.IsFieldNull("t"));
    EXPECT_EQ(expected.value_or(""), result.sGetMember("t"));
}

// Reads the case's table forward and buffered.
inline void expectRead(kzlClass_SetManager& sets, const Case& read, const std::string& table) {
    const std::string query = "SELECT n, t FROM " + table + " ORDER BY n";
    kzlClass_EmptyRecordset* forward = sets.Query(query, 0, nullptr, 1);
    ASSERT_NE(nullptr, forward) << read.name;
    for (size_t row = 0; row < read.values.size(); ++row, forward->MoveNext())
        expectRow(*forward, read, row);
    EXPECT_EQ(1, forward->IsEOF()) << read.name;
    sets.CloseQuery(forward);

    kzlClass_StaticRecordset* buffered = sets.QueryToStatic(query, 0, nullptr, 1);
    ASSERT_NE(nullptr, buffered) << read.name;
    EXPECT_EQ(long(read.values.size()), buffered->GetRecordCount()) << read.name;
    for (size_t row = 0; row < read.values.size(); ++row, buffered->MoveNext())
        expectRow(*buffered, read, row);
    sets.CloseQuery(buffered);
}

} // namespace recordsetcases
