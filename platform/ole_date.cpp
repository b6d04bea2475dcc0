/*
 * Stores a moment as an OLE date number and converts it to and from calendar parts and text. The
 * stored number does not run evenly before day 0, so arithmetic, comparison and splitting go
 * through linear(), and fromLinear() folds a result back and checks its range. Text goes from
 * parse() through readMoment(), which checks only its shape, to fromParts(), which checks that the
 * date exists. The other way, format() hands conversion letters to conversion(), which works on
 * parts(). Null and invalid dates hold the value 0, so only the status tells them from day 0.
 */
#include "platform/ole_date.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <optional>

namespace platform {
namespace {

constexpr int firstYear = 100;
constexpr int lastYear = 9999;
// 0100-01-01 and 10000-01-01 as day numbers.
constexpr double firstValidDay = -657434;
// Exclusive, so that 9999-12-31 18:00, at 2958465.75, is still valid.
constexpr double endOfValidDays = 2958466;
constexpr std::int64_t secondsPerDay = 86400;
// 1970-01-01, where the civil-calendar arithmetic counts from.
constexpr std::int64_t unixEpochDay = 25569;
// Two-digit years up to this one are read in the 2000s, the rest in the 1900s.
constexpr int lastTwoDigitYearOf2000s = 29;

constexpr const char* invalidDateText = "Ongeldige datum";

constexpr std::array<const char*, 7> dayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                 "Thursday", "Friday", "Saturday"};
constexpr std::array<const char*, 12> monthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};

// Days since 1970-01-01 of a proleptic Gregorian date, and back (after H. Hinnant).
std::int64_t daysFromCivil(std::int64_t year, int month, int day) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day comes last, shifting no later month.
    year -= month <= 2;
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t yearOfEra = year - era * 400;
    // March is month 0 here, and (153 * m + 2) / 5 gives the days before month m. For 1970-01-01
    // the year is 1969, m is 10 and dayOfYear 306; dayOfEra is then 135080, and 4 * 146097 +
    // 135080 - 719468 = 0.
    const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

void civilFromDays(std::int64_t days, int& year, int& month, int& day) {
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t dayOfEra = days - era * 146097;
    // Takes the leap days out before dividing by 365: day 0 has dayOfEra 135080, and (135080 - 92
    // + 3 - 0) / 365 = 369.
    const std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
    day = int(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    month = int(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    year = int(yearOfEra + era * 400 + (month <= 2));
}

bool isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month) {
    constexpr std::array<int, 12> lengths = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : lengths[std::size_t(month - 1)];
}

// Rounds down where / rounds toward zero: -64800 / 86400 is 0, but the day holding that second is
// -1.
std::int64_t floorDivide(std::int64_t a, std::int64_t b) {
    return a / b - (a % b != 0 && (a < 0) != (b < 0));
}

// A small reader over the date texts of the system.
class DateText {
public:
    // Keeps only a view, so the characters must outlive the reader. A copy has its own position,
    // which lets readMoment try a time and go back.
    explicit DateText(std::string_view text) : text_(text) {}

    void skipBlanks() {
        while (i_ < text_.size() && (text_[i_] == ' ' || text_[i_] == '\t'))
            ++i_;
    }
    bool atEnd() const { return i_ == text_.size(); }
    bool take(char c) {
        if (i_ < text_.size() && text_[i_] == c) {
            ++i_;
            return true;
        }
        return false;
    }
    std::optional<char> takeOneOf(std::string_view set) {
        if (i_ < text_.size() && set.find(text_[i_]) != std::string_view::npos)
            return text_[i_++];
        return std::nullopt;
    }
    // A run of at most `maximum` digits; its value and how many there were.
    std::optional<int> number(int maximum, int* digits = nullptr) {
        int count = 0;
        int value = 0;
        // Digits beyond the maximum are left for the next step, which then fails: 12345-1-1 reads
        // 1234 and finds no separator at the 5. The callers' limits also keep value well inside
        // int.
        while (i_ < text_.size() && text_[i_] >= '0' && text_[i_] <= '9' && count < maximum) {
            value = value * 10 + (text_[i_++] - '0');
            ++count;
        }
        if (digits)
            *digits = count;
        if (count == 0)
            return std::nullopt;
        return value;
    }
    void skipDigits() {
        while (i_ < text_.size() && text_[i_] >= '0' && text_[i_] <= '9')
            ++i_;
    }

private:
    std::string_view text_;
    std::size_t i_ = 0;
};

struct Time {
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// H:MM[:SS[.fraction]]; the fraction of a second is dropped.
std::optional<Time> readTime(DateText& text) {
    // Only the shape is checked here; 25:70 is read and refused later by fromParts.
    Time time;
    const auto hour = text.number(2);
    if (!hour || !text.take(':'))
        return std::nullopt;
    const auto minute = text.number(2);
    if (!minute)
        return std::nullopt;
    time.hour = *hour;
    time.minute = *minute;
    if (text.take(':')) {
        const auto second = text.number(2);
        if (!second)
            return std::nullopt;
        time.second = *second;
        if (text.take('.'))
            text.skipDigits();
    }
    return time;
}

struct Moment {
    // A time alone falls on day 0.
    int year = 1899;
    int month = 12;
    int day = 30;
    Time time;
};

// Y-M-D when the first number has more than two digits, else D-M-Y; "-", "/"
// or "." between the parts, the same one twice.
bool readDate(DateText& text, Moment& moment) {
    int firstDigits = 0;
    int lastDigits = 0;
    // Each step runs only if the one before it gave a value, so last is set only when the whole
    // pattern matched. Until then moment is untouched.
    const auto first = text.number(4, &firstDigits);
    const auto separator = first ? text.takeOneOf("-/.") : std::nullopt;
    const auto second = separator ? text.number(2) : std::nullopt;
    const auto last = second && text.take(*separator) ? text.number(4, &lastDigits) : std::nullopt;
    if (!last)
        return false;
    if (firstDigits > 2) {
        moment.year = *first;
        moment.day = *last;
        moment.month = *second;
        return lastDigits <= 2;
    }
    moment.day = *first;
    moment.month = *second;
    moment.year = *last;
    if (lastDigits <= 2)
        moment.year += moment.year <= lastTwoDigitYearOf2000s ? 2000 : 1900;
    return true;
}

std::optional<Moment> readMoment(std::string_view input) {
    DateText text(input);
    text.skipBlanks();
    Moment moment;
    // Both forms begin with digits, so a time is tried on a copy. For 5-3-2008 it misses the colon
    // after the 5, and text still stands at the start.
    DateText timeAlone = text;
    if (const auto time = readTime(timeAlone)) {
        text = timeAlone;
        moment.time = *time;
    } else {
        if (!readDate(text, moment))
            return std::nullopt;
        const bool isoSeparator = text.take('T');
        if (!isoSeparator)
            text.skipBlanks();
        // After T a time must follow; after blanks it is read only if something is left, so a date
        // may end in blanks.
        if (isoSeparator || !text.atEnd()) {
            const auto time = readTime(text);
            if (!time)
                return std::nullopt;
            moment.time = *time;
        }
    }
    text.skipBlanks();
    if (!text.atEnd())
        return std::nullopt;
    return moment;
}

} // namespace

struct OleDate::Parts {
    int year = -1;
    int month = -1;
    int day = -1;
    int hour = -1;
    int minute = -1;
    int second = -1;
    int dayOfWeek = -1;
    int dayOfYear = -1;
};

// The parts may be negative or pass their usual range: 0, -6, 0, 0 gives -0.25 and 0, 36, 0, 0
// gives 1.5.
OleDateSpan::OleDateSpan(int days, int hours, int minutes, int seconds)
    : days_(days + double(hours * 3600 + minutes * 60 + seconds) / secondsPerDay) {}

OleDate::OleDate(double days) : days_(days) {
    const double moment = linear();
    // The range test is negated so that NaN, which fails both comparisons, becomes invalid too.
    if (!(moment >= firstValidDay && moment < endOfValidDays))
        *this = OleDate(0, Status::invalid);
}

OleDate OleDate::null() {
    return OleDate(0, Status::null);
}

// Takes an evenly running day count and folds it for storage: -0.75 has floor -1 and time 0.25,
// and is stored as -1.25.
OleDate OleDate::fromLinear(double linearDays) {
    if (!(linearDays >= firstValidDay && linearDays < endOfValidDays))
        return OleDate(0, Status::invalid);
    const double day = std::floor(linearDays);
    const double time = linearDays - day;
    return OleDate(day >= 0 ? linearDays : day - time, Status::valid);
}

// Undoes the folding of fromLinear: -1.25 has the whole part -1 and gives -1 + 0.25 = -0.75.
double OleDate::linear() const {
    const double whole = std::trunc(days_);
    return days_ >= 0 ? days_ : whole + (whole - days_);
}

OleDate OleDate::fromParts(int year, int month, int day, int hour, int minute, int second) {
    // The month must be tested before the day, because daysInMonth uses it as a table index.
    const bool valid = year >= firstYear && year <= lastYear && month >= 1 && month <= 12 &&
                       day >= 1 && day <= daysInMonth(year, month) && hour >= 0 && hour < 24 &&
                       minute >= 0 && minute < 60 && second >= 0 && second < 60;
    if (!valid)
        return OleDate(0, Status::invalid);
    const std::int64_t dayNumber = daysFromCivil(year, month, day) + unixEpochDay;
    const std::int64_t seconds = hour * 3600 + minute * 60 + second;
    return fromLinear(double(dayNumber) + double(seconds) / secondsPerDay);
}

OleDate OleDate::now() {
    const std::time_t moment = std::time(nullptr);
    std::tm local{};
    localtime_r(&moment, &local);
    // A leap second reads as the second before it.
    return fromParts(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                     local.tm_min, std::min(local.tm_sec, 59));
}

OleDate OleDate::parse(std::string_view text, ParseMode mode) {
    const auto moment = readMoment(text);
    if (!moment)
        return OleDate(0, Status::invalid);
    const Time& time = moment->time;
    const OleDate date =
        fromParts(moment->year, moment->month, moment->day, time.hour, time.minute, time.second);
    if (!date.isValid() || mode == ParseMode::dateAndTime)
        return date;
    // The floor is taken of the linear value: for a stored -1.25 that is -1, the same day, while
    // the floor of the stored number would be -2.
    return fromLinear(std::floor(date.linear()));
}

OleDate::Parts OleDate::parts() const {
    Parts parts;
    if (!isValid())
        return parts;
    // Rounding to whole seconds comes before the split, so that it carries over: 09:59:59.7
    // becomes 10:00:00 and not 09:59:60.
    const auto totalSeconds = std::int64_t(std::floor(linear() * secondsPerDay + 0.5));
    // Rounding down keeps secondOfDay between 0 and 86399 before day 0 as well: -64800 seconds
    // give day -1 and second 21600, which is 06:00.
    const std::int64_t dayNumber = floorDivide(totalSeconds, secondsPerDay);
    const std::int64_t secondOfDay = totalSeconds - dayNumber * secondsPerDay;
    civilFromDays(dayNumber - unixEpochDay, parts.year, parts.month, parts.day);
    parts.hour = int(secondOfDay / 3600);
    parts.minute = int(secondOfDay / 60 % 60);
    parts.second = int(secondOfDay % 60);
    // Day 0 was a Saturday.
    parts.dayOfWeek = int((dayNumber % 7 + 7 + 6) % 7) + 1;
    parts.dayOfYear = int(dayNumber - (daysFromCivil(parts.year, 1, 1) + unixEpochDay)) + 1;
    return parts;
}

int OleDate::year() const {
    return parts().year;
}
int OleDate::month() const {
    return parts().month;
}
int OleDate::day() const {
    return parts().day;
}
int OleDate::hour() const {
    return parts().hour;
}
int OleDate::minute() const {
    return parts().minute;
}
int OleDate::second() const {
    return parts().second;
}
int OleDate::dayOfWeek() const {
    return parts().dayOfWeek;
}
int OleDate::dayOfYear() const {
    return parts().dayOfYear;
}

// Needs a valid date, which format(pattern) makes sure of: with parts of -1 the name lookups would
// index outside their tables.
std::string OleDate::conversion(char letter, bool padded) const {
    const Parts p = parts();
    const int hour12 = p.hour % 12 == 0 ? 12 : p.hour % 12;
    // The width is the least number of digits when padded: day 64 of the year gives 064 for j, or
    // 64 with "#".
    const struct {
        char letter;
        int value;
        std::size_t width;
    } numbers[] = {{'d', p.day, 2},       {'H', p.hour, 2},          {'I', hour12, 2},
                   {'j', p.dayOfYear, 3}, {'m', p.month, 2},         {'M', p.minute, 2},
                   {'S', p.second, 2},    {'w', p.dayOfWeek - 1, 1}, {'y', p.year % 100, 2},
                   {'Y', p.year, 1}};
    for (const auto& number : numbers) {
        if (number.letter != letter)
            continue;
        std::string digits = std::to_string(number.value);
        if (padded && digits.size() < number.width)
            digits.insert(0, number.width - digits.size(), '0');
        return digits;
    }
    const std::string_view dayName = dayNames[std::size_t(p.dayOfWeek - 1)];
    const std::string_view monthName = monthNames[std::size_t(p.month - 1)];
    const struct {
        char letter;
        std::string_view text;
    } texts[] = {{'a', dayName.substr(0, 3)},      {'A', dayName},
                 {'b', monthName.substr(0, 3)},    {'B', monthName},
                 {'p', p.hour < 12 ? "AM" : "PM"}, {'%', "%"}};
    for (const auto& text : texts)
        if (text.letter == letter)
            return std::string(text.text);
    // The composite forms of the runtime library's "C" locale; "#" asks for the long date.
    const struct {
        char letter;
        std::string_view pattern;
    } composites[] = {{'c', padded ? "%m/%d/%y %H:%M:%S" : "%A, %B %#d, %Y %H:%M:%S"},
                      {'x', padded ? "%m/%d/%y" : "%A, %B %#d, %Y"},
                      {'X', "%H:%M:%S"}};
    // This calls back into format one level deep, as the composite patterns contain no composite
    // letters themselves.
    for (const auto& composite : composites)
        if (composite.letter == letter)
            return format(composite.pattern);
    return std::string("%") + letter;
}

std::string OleDate::format(std::string_view pattern) const {
    if (isNull())
        return {};
    if (!isValid())
        return invalidDateText;
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // A "#" turns padding off and moves the letter one place on: in "%#d" it stands at i + 2,
        // in "%d" at i + 1.
        const bool padded = i + 1 < pattern.size() && pattern[i + 1] != '#';
        const std::size_t letter = i + (padded ? 1 : 2);
        // A percent sign with no letter after it is copied as text, which also keeps
        // pattern[letter] in range.
        if (pattern[i] != '%' || letter >= pattern.size()) {
            out += pattern[i];
            continue;
        }
        out += conversion(pattern[letter], padded);
        i = letter;
    }
    return out;
}

std::string OleDate::format() const {
    // The pattern plays no part here, as format(pattern) answers null and invalid dates before
    // reading it.
    if (!isValid())
        return format("");
    const double whole = std::floor(linear());
    // Tested before the midnight case, so 1899-12-30 00:00 prints as 00:00:00 and not as a date.
    if (whole == 0)
        return format("%H:%M:%S");
    if (linear() == whole)
        return format("%d/%m/%Y");
    return format("%d/%m/%Y %H:%M:%S");
}

OleDate operator+(const OleDate& date, const OleDateSpan& span) {
    if (!date.isValid())
        return date;
    // Added on the linear scale: -1.25 plus half a day is -0.75 + 0.5 = -0.25, stored as -1.75,
    // which is 18:00 on the same day.
    return OleDate::fromLinear(date.linear() + span.days());
}

OleDate operator-(const OleDate& date, const OleDateSpan& span) {
    return date + OleDateSpan(-span.days());
}

OleDateSpan operator-(const OleDate& a, const OleDate& b) {
    if (!a.isValid() || !b.isValid())
        return OleDateSpan();
    return OleDateSpan(a.linear() - b.linear());
}

// Linear values are compared because -0.25 and 0.25 both mean 06:00 on day 0. The match is exact,
// without rounding to seconds.
bool operator==(const OleDate& a, const OleDate& b) {
    return a.status_ == b.status_ && a.linear() == b.linear();
}

// The status is not looked at: null and invalid dates hold 0 and so sort with 1899-12-30 00:00.
bool operator<(const OleDate& a, const OleDate& b) {
    return a.linear() < b.linear();
}

} // namespace platform
