/*
 * Checks a date type that counts days from 1899-12-30, with the time of day as the fraction. Below
 * zero the fraction still runs forward from midnight, so the numbers do not rise with time there,
 * and arithmetic and comparison must allow for that. Valid, null and invalid dates are separate
 * states. Building from parts, formatting and parsing are checked against the same day numbers.
 */
#include "platform/ole_date.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace platform;

namespace {

// Gives the time of day as a fraction of a day: 6:00:00 is 21600 / 86400 = 0.25.
constexpr double seconds(int h, int m, int s) {
    return (h * 3600 + m * 60 + s) / 86400.0;
}

} // namespace

TEST(OleDate, DayNumbersOfKnownDates) {
    struct Case {
        int year, month, day, hour, minute, second;
        double days;
    };
    // For negative numbers the whole part picks the day and the size of the fraction gives the
    // time: -1.25 is day -1 at 06:00, and -2.75 is day -2 at 18:00. The value 61 for 1 March 1900
    // follows from 1 January being 2 and 1900 having no leap day: 2 + 31 + 28. The years 100 and
    // 9999 are the ends of the range.
    const Case cases[] = {
        {1899, 12, 30, 0, 0, 0, 0.0},
        {1899, 12, 31, 0, 0, 0, 1.0},
        {1900, 1, 1, 0, 0, 0, 2.0},
        {1900, 3, 1, 0, 0, 0, 61.0},
        {1899, 12, 30, 12, 0, 0, 0.5},
        {1899, 12, 29, 0, 0, 0, -1.0},
        {1899, 12, 29, 6, 0, 0, -1.25},
        {1899, 12, 28, 18, 0, 0, -2.75},
        {1800, 1, 1, 0, 0, 0, -36522.0},
        {1600, 2, 29, 0, 0, 0, -109512.0},
        {100, 1, 1, 0, 0, 0, -657434.0},
        {1970, 1, 1, 0, 0, 0, 25569.0},
        {2008, 3, 5, 9, 4, 7, 39512.0 + seconds(9, 4, 7)},
        {9999, 12, 31, 23, 59, 59, 2958465.0 + seconds(23, 59, 59)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.days);
        const auto built = OleDate::fromParts(c.year, c.month, c.day, c.hour, c.minute, c.second);
        ASSERT_TRUE(built.isValid());
        EXPECT_DOUBLE_EQ(c.days, built.days());

        // The way back is checked on its own from the table value, so a mistake in building cannot
        // cancel one in reading.
        const OleDate read(c.days);
        ASSERT_TRUE(read.isValid());
        EXPECT_EQ(c.year, read.year());
        EXPECT_EQ(c.month, read.month());
        EXPECT_EQ(c.day, read.day());
        EXPECT_EQ(c.hour, read.hour());
        EXPECT_EQ(c.minute, read.minute());
        EXPECT_EQ(c.second, read.second());
    }
}

TEST(OleDate, NegativeHalfDayIsNoonOfDayZero) {
    // The whole part of -0.5 is day 0 and its fraction is noon, so -0.5 and 0.5 name the same
    // moment and must compare equal.
    const OleDate date(-0.5);
    EXPECT_EQ(1899, date.year());
    EXPECT_EQ(30, date.day());
    EXPECT_EQ(12, date.hour());
    EXPECT_EQ(OleDate(0.5), date);
}

TEST(OleDate, PartsOutOfRangeGiveInvalidStatus) {
    struct Case {
        int year, month, day, hour, minute, second;
    };
    // Parts are refused, not carried over: 30 February does not become 1 March. 1900 is no leap
    // year because it divides by 100 but not by 400, while 2000 is one.
    const Case cases[] = {
        {2008, 2, 30, 0, 0, 0}, {2007, 2, 29, 0, 0, 0}, {1900, 2, 29, 0, 0, 0},
        {2008, 4, 31, 0, 0, 0}, {2008, 13, 1, 0, 0, 0}, {2008, 0, 1, 0, 0, 0},
        {2008, 1, 0, 0, 0, 0},  {2008, 1, 1, 24, 0, 0}, {2008, 1, 1, 0, 60, 0},
        {2008, 1, 1, 0, 0, 60}, {2008, 1, 1, -1, 0, 0}, {99, 12, 31, 0, 0, 0},
        {10000, 1, 1, 0, 0, 0},
    };
    for (const auto& c : cases) {
        const auto date = OleDate::fromParts(c.year, c.month, c.day, c.hour, c.minute, c.second);
        EXPECT_EQ(OleDate::Status::invalid, date.status())
            << c.year << "-" << c.month << "-" << c.day << " " << c.hour << ":" << c.minute << ":"
            << c.second;
        // Reading a part of an invalid date gives -1, which no real part can be.
        EXPECT_EQ(-1, date.year());
        EXPECT_EQ(-1, date.second());
    }
    EXPECT_TRUE(OleDate::fromParts(2000, 2, 29).isValid());
    EXPECT_TRUE(OleDate::fromParts(2008, 2, 29).isValid());
}

TEST(OleDate, DaysOutsideTheValidYearsAreInvalid) {
    // -657434 is 1 January 100, so -657435 falls in year 99. With -657434.5 the fraction moves
    // forward to noon of that first day, which keeps it in range although the number is below
    // -657434.
    EXPECT_FALSE(OleDate(-657435.0).isValid());
    EXPECT_TRUE(OleDate(-657434.5).isValid()); // 0100-01-01 12:00
    EXPECT_FALSE(OleDate(2958466.0).isValid());
    // Ordered comparisons with NaN are false, so a check that just looks for too small or too
    // large would let it through.
    EXPECT_FALSE(OleDate(std::nan("")).isValid());
}

TEST(OleDate, NullDateHasNoParts) {
    const auto date = OleDate::null();
    EXPECT_TRUE(date.isNull());
    EXPECT_EQ(0.0, date.days());
    EXPECT_EQ(-1, date.month());
    // Null and invalid dates differ in text: null gives an empty string even with a pattern,
    // invalid gives a fixed message.
    EXPECT_EQ("", date.format("%d-%m-%Y"));
    EXPECT_EQ("Ongeldige datum", OleDate::fromParts(2008, 2, 30).format());
}

TEST(OleDate, PartsRoundToTheNearestSecond) {
    // 23:59:59.6 rounds up to 24:00:00, which has to carry into the next day: 6 March at 00:00:00,
    // never second 60 or hour 24.
    const OleDate date(39512.0 + seconds(23, 59, 59) + 0.6 / 86400);
    EXPECT_EQ(6, date.day());
    EXPECT_EQ(0, date.hour());
    EXPECT_EQ(0, date.second());
}

TEST(OleDate, DayOfWeekAndDayOfYear) {
    // Days count from Sunday = 1 to Saturday = 7. Day -1 is a Friday, so the remainder must be
    // right for negative numbers as well.
    EXPECT_EQ(7, OleDate(0.0).dayOfWeek()); // Saturday
    EXPECT_EQ(1, OleDate(1.0).dayOfWeek());
    EXPECT_EQ(6, OleDate(-1.0).dayOfWeek());
    EXPECT_EQ(4, OleDate::fromParts(2008, 3, 5).dayOfWeek());
    // 31 days of January, 29 of February in a leap year and 5 of March make 65.
    EXPECT_EQ(65, OleDate::fromParts(2008, 3, 5).dayOfYear());
    EXPECT_EQ(366, OleDate::fromParts(2008, 12, 31).dayOfYear());
    EXPECT_EQ(364, OleDate(0.0).dayOfYear());
}

TEST(OleDate, AddsSpansAcrossDayZero) {
    const OleDate early(-1.25); // 1899-12-29 06:00
    // Plain addition would give -0.25. The sum has to be made on a steady time line and then
    // turned back: -1.25 lies at -0.75 there, and one day later is 0.25.
    const OleDate later = early + OleDateSpan(1, 0, 0, 0);
    EXPECT_DOUBLE_EQ(0.25, later.days());
    // 0.25 less half a day is -0.25 on the time line, which is 18:00 on day -1 and so is stored as
    // -1.75. Used directly, -0.25 would read as 06:00 on day 0.
    const OleDate back = later - OleDateSpan(0, 12, 0, 0);
    EXPECT_DOUBLE_EQ(-1.75, back.days()); // 1899-12-29 18:00
    EXPECT_EQ(18, back.hour());
    // Subtracting the raw numbers would give 1.5 days.
    EXPECT_DOUBLE_EQ(1.0, (later - early).days());
    // The earlier date has the larger number, -1.25 against -1.75, so comparing the raw values
    // would turn the order around.
    EXPECT_TRUE(early < back);
    EXPECT_TRUE(back < later);
    EXPECT_FALSE(early > back);

    // Null and invalid pass through arithmetic unchanged, and a sum beyond the year 9999 becomes
    // invalid.
    EXPECT_TRUE((OleDate::null() + OleDateSpan(1.0)).isNull());
    EXPECT_EQ(OleDate::Status::invalid,
              (OleDate::fromParts(2008, 2, 30) + OleDateSpan(1.0)).status());
    EXPECT_FALSE((OleDate::fromParts(9999, 12, 31) + OleDateSpan(1.0)).isValid());
    const auto leapDay = OleDate::fromParts(2008, 2, 28, 23, 0, 0) + OleDateSpan(0, 2, 0, 0);
    EXPECT_EQ(29, leapDay.day());
    EXPECT_EQ(1, leapDay.hour());
}

TEST(OleDate, FormatsWithStrftimeConversions) {
    const auto date = OleDate::fromParts(2008, 3, 5, 9, 4, 7);
    struct Case {
        std::string pattern;
        std::string text;
    };
    // The # flag drops leading zeros and turns %x into the long date. Unknown conversions and a
    // lone percent sign at the end stay as written. Note that %w counts from Sunday = 0, so
    // Wednesday is 3 here but 4 in dayOfWeek.
    const Case cases[] = {
        {"%d/%m/%Y %H:%M:%S", "05/03/2008 09:04:07"},
        {"%#d-%#m-%Y %#H:%M", "5-3-2008 9:04"},
        {"%y%m%d", "080305"},
        {"%a %A %b %B", "Wed Wednesday Mar March"},
        {"%j %w %I%p", "065 3 09AM"},
        {"%c|%x|%X", "03/05/08 09:04:07|03/05/08|09:04:07"},
        {"%#x", "Wednesday, March 5, 2008"},
        {"100%% %q %", "100% %q %"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.text, date.format(c.pattern)) << c.pattern;
    EXPECT_EQ("12PM", OleDate::fromParts(2008, 3, 5, 12, 0, 0).format("%I%p"));
    EXPECT_EQ("100", OleDate::fromParts(100, 1, 1).format("%Y"));
}

TEST(OleDate, DefaultTextLeavesOutAZeroPart) {
    // A time of midnight is left out, and so is the date of day 0. A moment at midnight on day 0
    // would have neither part to show.
    EXPECT_EQ("05/03/2008 09:04:07", OleDate::fromParts(2008, 3, 5, 9, 4, 7).format());
    EXPECT_EQ("05/03/2008", OleDate::fromParts(2008, 3, 5).format());
    EXPECT_EQ("09:04:07", OleDate(seconds(9, 4, 7)).format());
    EXPECT_EQ("29/12/1899 06:00:00", OleDate(-1.25).format());
}

TEST(OleDate, ParsesTheFormsTheSystemReads) {
    struct Case {
        std::string text;
        int year, month, day, hour, minute, second;
    };
    // Year-first and day-first orders are both read, and a fraction of a second is dropped.
    // Two-digit years up to 29 fall in this century and from 30 in the last, while 0100 in four
    // digits is taken literally. A time alone lands on day 0.
    const Case cases[] = {
        {"2008-03-05", 2008, 3, 5, 0, 0, 0},
        {"2008-03-05 09:04:07", 2008, 3, 5, 9, 4, 7},
        {"2008-03-05 09:04:07.123", 2008, 3, 5, 9, 4, 7},
        {"2008-03-05T09:04:07", 2008, 3, 5, 9, 4, 7},
        {"  2008-3-5  ", 2008, 3, 5, 0, 0, 0},
        {"5-3-2008", 2008, 3, 5, 0, 0, 0},
        {"05/03/2008 09:04:07", 2008, 3, 5, 9, 4, 7},
        {"5.3.2008 9:04", 2008, 3, 5, 9, 4, 0},
        {"5-3-08", 2008, 3, 5, 0, 0, 0},
        {"5-3-29", 2029, 3, 5, 0, 0, 0},
        {"5-3-30", 1930, 3, 5, 0, 0, 0},
        {"1-1-0100", 100, 1, 1, 0, 0, 0},
        {"9:04:07", 1899, 12, 30, 9, 4, 7},
        {"23:59", 1899, 12, 30, 23, 59, 0},
    };
    for (const auto& c : cases) {
        const auto date = OleDate::parse(c.text);
        ASSERT_TRUE(date.isValid()) << c.text;
        EXPECT_EQ(OleDate::fromParts(c.year, c.month, c.day, c.hour, c.minute, c.second), date)
            << c.text;
    }
}

TEST(OleDate, ParseRefusesWhatIsNoDate) {
    // Text must be used up completely and keep to one separator. A month of 13 is refused rather
    // than swapped with the day, so 5-13-2008 is not read as 13 May.
    const std::string texts[] = {
        "",           "   ",         "abc",         "2008",      "20080305",         "30-02-2008",
        "2008-02-30", "5-3",         "5-3/2008",    "5-3-2008x", "2008-03-05 25:00", "24:00",
        "9:",         "9:04:",       "2008-03-05T", "5-13-2008", "32-1-2008",        "5-3-20080",
        "1-1-99999",  "2008-03-051",
    };
    for (const auto& text : texts)
        EXPECT_EQ(OleDate::Status::invalid, OleDate::parse(text).status()) << text;
}

TEST(OleDate, DateOnlyParseDropsTheTime) {
    const auto date = OleDate::parse("05/03/2008 09:04:07", OleDate::ParseMode::dateOnly);
    EXPECT_EQ(OleDate::fromParts(2008, 3, 5), date);
    // The time is cut off towards zero: -1.75 becomes -1. Rounding down would give -2, a day too
    // early.
    EXPECT_EQ(OleDate::fromParts(1899, 12, 29),
              OleDate::parse("29-12-1899 18:00", OleDate::ParseMode::dateOnly));
    EXPECT_EQ(OleDate(0.0), OleDate::parse("9:04", OleDate::ParseMode::dateOnly));
}

TEST(OleDate, ParsesWhatItFormats) {
    // Covers a plain date with time, a time before day 0, noon on the last day and the first day
    // of the range.
    for (const double days : {39512.0 + seconds(9, 4, 7), -1.25, 2958465.5, -657434.0}) {
        const OleDate date(days);
        EXPECT_EQ(date, OleDate::parse(date.format())) << date.format();
    }
}

TEST(OleDate, NowIsValidAndRecent) {
    const auto now = OleDate::now();
    ASSERT_TRUE(now.isValid());
    // Just a lower bound can be tested, since the result follows the system clock.
    EXPECT_GE(now.year(), 2024);
}
