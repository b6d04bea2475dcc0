/*
 * Pins the small helpers for Tarvik statements and their results: date text, date columns, keys
 * and quoted literals.
 */
#include "plugins/templates/tarvik-common/tarvik_query.h"

#include <gtest/gtest.h>

namespace {

TEST(TarvikDatum, FormatsDatesAsTheStatementsDoOnOracle) {
    // A time of midnight counts as no time and is dropped; 14:30:05.250 loses only its fraction.
    // Text that does not start with a year-first date comes back unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"2001-05-03 00:00:00", "03-05-2001"},
        {"2001-05-03", "03-05-2001"},
        {"2001-05-03 14:30:05", "03-05-2001 14:30:05"},
        {"2001-05-03 14:30:05.250", "03-05-2001 14:30:05"},
        {"03-05-2001", "03-05-2001"},
        {"", ""},
        {"onbekend", "onbekend"},
    };
    for (const auto& [raw, formatted] : cases)
        EXPECT_EQ(TarvikDatum(raw), formatted) << raw;
}

TEST(TarvikDatum, DateColumnsAreFormattedByOracleOnly) {
    // With false the column is only given its name; with true the database formats it, again
    // leaving out midnight.
    EXPECT_EQ(DatumKolom("bh.start_date", "start_date", false), "bh.start_date AS start_date");
    EXPECT_EQ(DatumKolom("d", "d", true),
              "CASE WHEN (to_char(d,'HH24:MI:SS')) = '00:00:00' THEN to_char(d,'dd-MM-yyyy')  "
              "ELSE to_char(d,'dd-MM-yyyy HH24:MI:SS') END AS d");
}

TEST(TarvikSleutel, IsAWholeNumberWithoutSign) {
    EXPECT_TRUE(IsSleutel("201"));
    EXPECT_FALSE(IsSleutel(""));
    EXPECT_FALSE(IsSleutel("-1"));
    // A key is digits and nothing else, so statement text cannot pass for one.
    EXPECT_FALSE(IsSleutel("2 OR 1=1"));
    EXPECT_FALSE(IsSleutel("S'202"));
}

TEST(TarvikLiteral, DoublesQuotes) {
    EXPECT_EQ(TarvikLiteral("S'202"), "'S''202'");
    EXPECT_EQ(TarvikLiteral(""), "''");
}

} // namespace
