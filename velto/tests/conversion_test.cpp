/*
 * Pins down the conversions between text and numbers, flags, dates and currency, and the helpers
 * that cut and lower-case text. The functions are called directly, without a database, and much of
 * the input is odd: empty, half readable or past the end. An unreadable number gives zero, while
 * an unreadable date is reported and leaves a null date.
 */
#include "velto/conversion.h"

#include <gtest/gtest.h>

// Reading stops at the first character that does not fit, so "  -2.25x" gives -2.25.
TEST(Conversion, ReadsNumbersWithEitherDecimalMark) {
    struct Case {
        const char* text;
        double value;
    } cases[] = {{"3,5", 3.5}, {"3.5", 3.5},        {",5", 0.5},
                 {"", 0.0},    {"  -2.25x", -2.25}, {"abc", 0.0}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(c.value, ODBCStrToDouble(c.text)) << c.text;
}

// A point with a comma after it groups digits: "1.234,5" is 1234.5, whereas a lone point or comma
// is the decimal mark.
TEST(Conversion, ReadsSinglePrecisionTextsWithGrouping) {
    struct Case {
        const char* text;
        double value;
    } cases[] = {{"3.5", 3.5}, {"3,5", 3.5}, {"1.234,5", 1234.5}, {".5", 0.5}, {"", 0.0}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(float(c.value), float(ODBCStrToFloat(c.text))) << c.text;
}

TEST(Conversion, WritesFixedPointTextWithoutLocale) {
    struct Case {
        double value;
        int decimals;
        const char* text;
    } cases[] = {{3.14159, 4, "3.1416"}, {0.05, 4, "0.0500"},  {1234.5, 2, "1234.50"},
                 {-0.5, 4, "-0.5000"},   {12.0, 0, "12"},      {0.3, 0, "0"},
                 {2.5, 4, "2.5000"},     {-0.05, 4, "-0.0500"}};
    for (const Case& c : cases)
        EXPECT_EQ(c.text, DoubleToFixedStr(c.value, c.decimals)) << c.value;
}

TEST(Conversion, ReadsFlags) {
    for (const char* yes : {"T", "w", " ja ", "waar", "Y", "1", "TRUE", "yes", "J"})
        EXPECT_EQ(1, StrToFlag(yes)) << yes;
    for (const char* no : {"NEE", "0", "", "F", "ONWAAR", "2"})
        EXPECT_EQ(0, StrToFlag(no)) << no;
}

TEST(Conversion, ReadsDatesAsDateOrDateAndTime) {
    platform::OleDate date;
    EXPECT_TRUE(StrToOleDateTime("2003-07-04 09:05:00", &date, 1));
    EXPECT_EQ(platform::OleDate::fromParts(2003, 7, 4, 9, 5, 0), date);
    // With 0 as last argument the time of day is dropped, here 09:05.
    EXPECT_TRUE(StrToOleDateTime("2003-07-04 09:05:00", &date, 0));
    EXPECT_EQ(platform::OleDate::fromParts(2003, 7, 4), date);
    EXPECT_TRUE(StrToOleDateTime("4 - 7 - 2003", &date, 0));
    EXPECT_EQ(platform::OleDate::fromParts(2003, 7, 4), date);
    for (const char* unreadable : {"   ", "", "no date", "31-02-2003"}) {
        // Starts from a real date, so that a null one afterwards must come from the call.
        date = platform::OleDate::fromParts(2000, 1, 1);
        EXPECT_FALSE(StrToOleDateTime(unreadable, &date, 1)) << unreadable;
        EXPECT_TRUE(date.isNull()) << unreadable;
    }
}

// One o'clock exactly on 1 January 1970 stands for null; an hour earlier or a second later is a
// real date.
TEST(Conversion, TreatsTheNullDateAndItsStandInAsEmpty) {
    EXPECT_EQ(1, IsNullDateTime(MakeNullDateTime()));
    EXPECT_EQ(1, IsNullDateTime(platform::OleDate::fromParts(1970, 1, 1, 1, 0, 0)));
    EXPECT_EQ(0, IsNullDateTime(platform::OleDate::fromParts(1970, 1, 1, 0, 0, 0)));
    EXPECT_EQ(0, IsNullDateTime(platform::OleDate::fromParts(1970, 1, 1, 1, 0, 1)));
    EXPECT_EQ(0, IsNullDateTime(platform::OleDate::fromParts(2003, 2, 30)));
}

TEST(Conversion, GivesTodayAtMidnightAndTheTimeOnDayZero) {
    platform::OleDate today = GetToday();
    EXPECT_EQ(0, today.hour() + today.minute() + today.second());
    EXPECT_GT(today.year(), 2000);
    platform::OleDate time = GetTimeOfDay();
    // Day zero of an OLE date is 30 December 1899, so a bare time falls in that year.
    EXPECT_EQ(1899, time.year());
    EXPECT_LT(time.days(), 1.0);
}

// Positions count from 1. A part that would run past the end leaves the text whole: 3 characters
// from position 5 do not fit in "abcdef".
TEST(Conversion, CutsAndReplacesTextParts) {
    EXPECT_EQ("bcd", SubStr("abcdef", 2, 3));
    EXPECT_EQ("abcdef", SubStr("abcdef", 5, 3));
    EXPECT_EQ("ef", SubStr("abcdef", 5, 2));
    EXPECT_EQ("12.50", OverwriteStr("12,50", ".", 3, 1));
    EXPECT_EQ("12,50", OverwriteStr("12,50", ".", 5, 2));
    EXPECT_EQ("12,50", OverwriteStr("12,50", "", 3, 1));
    EXPECT_EQ("ab", RemoveStr("aXbX", "X"));
    // The text is searched once: the Xb that forms when the first one is taken out stays.
    EXPECT_EQ("aXb", RemoveStr("aXXbb", "Xb"));
}

// Both kinds of quotes protect their text, and a quote left open is closed at the end.
TEST(Conversion, LowerCasesStatementsOutsideQuotes) {
    struct Case {
        const char* statement;
        const char* lowered;
    } cases[] = {
        {"SELECT Naam FROM T WHERE x = 'AbC'", "select naam from t where x = 'AbC'"},
        {"SELECT \"Kolom\" FROM T WHERE A = 'It''S'", "select \"Kolom\" from t where a = 'It''S'"},
        {"WHERE A = 'X' AND \"B\" = 1", "where a = 'X' and \"B\" = 1"},
        {"WHERE A = 'say \"HI\"' OR B", "where a = 'say \"HI\"' or b"},
        {"WHERE A = 'OPEN", "where a = 'OPEN'"},
        {"\xC9\xC8N", "\xE9\xE8n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.lowered, LowerCaseOutsideQuotes(c.statement)) << c.statement;
}

TEST(Conversion, TestsCharacterSets) {
    EXPECT_EQ(1, IsNumericText("12.5*2"));
    EXPECT_EQ(0, IsNumericText("1e5"));
    EXPECT_EQ(1, IsNumericText(""));
    EXPECT_EQ(1, ConsistsOfChars("abba", "ab"));
    EXPECT_EQ(0, ConsistsOfChars("abc", "ab"));
}

TEST(Conversion, FormatsCurrencyWithAPoint) {
    // The scaled number counts ten-thousandths, so -12345000 is -1234.5.
    EXPECT_EQ("-1234.5", CurrencyToStr(platform::Currency::fromScaled(-12345000)));
}
