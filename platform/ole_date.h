#pragma once

#include <string>
#include <string_view>

namespace platform {

// A length of time in days (fractions for hours, minutes and seconds).
class OleDateSpan {
public:
    OleDateSpan() = default;
    explicit OleDateSpan(double days) : days_(days) {}
    OleDateSpan(int days, int hours, int minutes, int seconds);

    double days() const { return days_; }

    friend bool operator==(const OleDateSpan&, const OleDateSpan&) = default;

private:
    double days_ = 0;
};

// A moment as the databases and documents of the system hand it over: days
// since 1899-12-30 00:00 in a double, the fraction being the time of day. Before
// that day the whole part counts backwards and the fraction still forwards:
// -1.25 is 1899-12-29 06:00. Years 100 to 9999 are valid.
class OleDate {
public:
    enum class Status { valid, invalid, null };
    enum class ParseMode { dateAndTime, dateOnly };

    // 1899-12-30 00:00, valid.
    OleDate() = default;
    // Invalid when the value lies outside the years 100 to 9999.
    explicit OleDate(double days);
    // Invalid (value 0) when a part is out of range: Feb 30, hour 24, year 99 ...
    static OleDate fromParts(int year, int month, int day, int hour = 0, int minute = 0,
                             int second = 0);
    static OleDate null();
    static OleDate now();
    // Reads "2008-03-05 09:04:07" (ISO, also with "T" and a fraction of a
    // second, as drivers give it), "5-3-2008", "05/03/2008 9:04", "5.3.08" (day
    // first; two-digit years 00-29 are 2000-2029) and a time alone ("9:04:07",
    // on day 0). Anything else, or a date that does not exist, gives an invalid
    // date. In date-only mode the time of a readable text is dropped.
    static OleDate parse(std::string_view text, ParseMode mode = ParseMode::dateAndTime);

    Status status() const { return status_; }
    bool isValid() const { return status_ == Status::valid; }
    bool isNull() const { return status_ == Status::null; }
    double days() const { return days_; }

    // Parts rounded to the nearest second; -1 when the date is not valid.
    int year() const;
    int month() const;
    int day() const;
    int hour() const;
    int minute() const;
    int second() const;
    // 1 = Sunday ... 7 = Saturday.
    int dayOfWeek() const;
    // 1 = 1 January.
    int dayOfYear() const;

    // strftime conversions %a %A %b %B %c %d %H %I %j %m %M %p %S %w %x %X %y %Y %%,
    // with "#" (as in "%#d") dropping leading zeros; names and forms are English,
    // whatever the locale. A null date gives "", an invalid one "Ongeldige datum".
    std::string format(std::string_view pattern) const;
    // "05/03/2008 09:04:07"; the date alone at midnight, the time alone on day 0.
    std::string format() const;

    // Null when either side is null, else invalid when either is invalid or the
    // result leaves the valid years.
    friend OleDate operator+(const OleDate& date, const OleDateSpan& span);
    friend OleDate operator-(const OleDate& date, const OleDateSpan& span);
    // The span between two valid dates (0 otherwise).
    friend OleDateSpan operator-(const OleDate& a, const OleDate& b);

    friend bool operator==(const OleDate& a, const OleDate& b);
    // Orders valid dates by time, also across 1899-12-30.
    friend bool operator<(const OleDate& a, const OleDate& b);
    friend bool operator>(const OleDate& a, const OleDate& b) { return b < a; }
    friend bool operator<=(const OleDate& a, const OleDate& b) { return !(b < a); }
    friend bool operator>=(const OleDate& a, const OleDate& b) { return !(a < b); }

private:
    struct Parts;

    OleDate(double days, Status status) : days_(days), status_(status) {}
    static OleDate fromLinear(double linearDays);
    double linear() const;
    Parts parts() const;
    std::string conversion(char letter, bool padded) const;

    double days_ = 0;
    Status status_ = Status::valid;
};

} // namespace platform
