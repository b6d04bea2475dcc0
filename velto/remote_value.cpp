/*
 * Converts bound ODBC values to text and back. RemoteValueText and SetRemoteValue switch on the C
 * type and hand the buffer to a template for integers or floats, or to the date helpers; a type
 * they do not name is treated as character data. IsRemoteValueType therefore has to accept a type
 * before either is called with it, and a new type needs its case in all three switches. Handles
 * travel as decimal numbers.
 */
#include "velto/remote_value.h"

#include "platform/carried_text.h"
#include "velto/remote_reference.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

// Copies the bytes out with memcpy, since the caller's buffer need not be aligned for T.
template <typename T> std::string integerText(const void* buffer) {
    T value;
    std::memcpy(&value, buffer, sizeof(T));
    return std::to_string(value);
}

// Reads as far as the number goes and stores that: "12.50" gives 12, and text without a leading
// number gives 0. Blanks are skipped first because from_chars does not skip them.
template <typename T> SQLLEN setInteger(void* buffer, std::string_view text) {
    long long number = 0;
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    std::from_chars(text.data(), text.data() + text.size(), number);
    T value = T(number);
    std::memcpy(buffer, &value, sizeof(T));
    return SQLLEN(sizeof(T));
}

template <typename T> std::string floatText(const void* buffer) {
    T value;
    std::memcpy(&value, buffer, sizeof(T));
    char text[32];
    // to_chars writes the shortest text that reads back as the same value; 32 characters are
    // enough for the longest double.
    auto end = std::to_chars(text, text + sizeof(text), value).ptr;
    return std::string(text, end);
}

template <typename T> SQLLEN setFloat(void* buffer, std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    // from_chars accepts a minus sign but no plus sign, so a plus is removed first.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    T value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    std::memcpy(buffer, &value, sizeof(T));
    return SQLLEN(sizeof(T));
}

std::string twoDigits(unsigned value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

std::string dateText(int year, unsigned month, unsigned day) {
    char text[16];
    std::snprintf(text, sizeof(text), "%04d-", year);
    return text + twoDigits(month) + "-" + twoDigits(day);
}

// The numbers of "YYYY-MM-DD HH:MM:SS.fraction", in order; missing ones are 0.
std::array<long long, 7> dateParts(std::string_view text) {
    std::array<long long, 7> parts{};
    std::size_t part = 0;
    const char* at = text.data();
    const char* end = at + text.size();
    while (at < end && part < parts.size()) {
        // Whatever is not a digit counts as a separator, so a "T" between date and time works like
        // a blank and a dash is never taken for a sign.
        if (*at < '0' || *at > '9') {
            ++at;
            continue;
        }
        const char* start = at;
        at = std::from_chars(at, end, parts[part]).ptr;
        // A fraction is read as nanoseconds, however many digits it has.
        if (part == 6) {
            // Pads a short fraction: ".5" has one digit, so 5 is multiplied by ten eight times and
            // becomes 500000000.
            for (auto digits = at - start; digits < 9; ++digits)
                parts[part] *= 10;
            // Drops digits beyond the ninth: 1234567891 becomes 123456789.
            for (auto digits = at - start; digits > 9; --digits)
                parts[part] /= 10;
        }
        ++part;
    }
    return parts;
}

} // namespace

bool IsRemoteValueType(SQLSMALLINT cType) {
    switch (cType) {
    case SQL_C_CHAR:
    case SQL_C_LONG:
    case SQL_C_SLONG:
    case SQL_C_ULONG:
    case SQL_C_SHORT:
    case SQL_C_SSHORT:
    case SQL_C_USHORT:
    case SQL_C_SBIGINT:
    case SQL_C_DOUBLE:
    case SQL_C_FLOAT:
    case SQL_C_DATE:
    case SQL_C_TYPE_DATE:
    case SQL_C_TIMESTAMP:
    case SQL_C_TYPE_TIMESTAMP:
        return true;
    default:
        return false;
    }
}

std::string RemoteValueText(SQLSMALLINT cType, const void* buffer, SQLLEN length) {
    switch (cType) {
    case SQL_C_LONG:
    case SQL_C_SLONG:
        return integerText<SQLINTEGER>(buffer);
    case SQL_C_ULONG:
        return integerText<SQLUINTEGER>(buffer);
    case SQL_C_SHORT:
    case SQL_C_SSHORT:
        return integerText<SQLSMALLINT>(buffer);
    case SQL_C_USHORT:
        return integerText<SQLUSMALLINT>(buffer);
    case SQL_C_SBIGINT:
        return integerText<SQLBIGINT>(buffer);
    case SQL_C_DOUBLE:
        return floatText<double>(buffer);
    case SQL_C_FLOAT:
        return floatText<float>(buffer);
    case SQL_C_DATE:
    case SQL_C_TYPE_DATE: {
        DATE_STRUCT date;
        std::memcpy(&date, buffer, sizeof(date));
        return dateText(date.year, date.month, date.day);
    }
    case SQL_C_TIMESTAMP:
    case SQL_C_TYPE_TIMESTAMP: {
        TIMESTAMP_STRUCT stamp;
        std::memcpy(&stamp, buffer, sizeof(stamp));
        return dateText(stamp.year, stamp.month, stamp.day) + " " + twoDigits(stamp.hour) + ":" +
               twoDigits(stamp.minute) + ":" + twoDigits(stamp.second);
    }
    default: {
        const auto* text = static_cast<const char*>(buffer);
        // strnlen stops at the first zero or at length, so the buffer needs no terminating zero. A
        // negative length counts as 0 and gives an empty text.
        return std::string(text, strnlen(text, std::size_t(std::max<SQLLEN>(length, 0))));
    }
    }
}

SQLLEN SetRemoteValue(SQLSMALLINT cType, void* buffer, SQLLEN length, std::string_view text) {
    switch (cType) {
    case SQL_C_LONG:
    case SQL_C_SLONG:
        return setInteger<SQLINTEGER>(buffer, text);
    case SQL_C_ULONG:
        return setInteger<SQLUINTEGER>(buffer, text);
    case SQL_C_SHORT:
    case SQL_C_SSHORT:
        return setInteger<SQLSMALLINT>(buffer, text);
    case SQL_C_USHORT:
        return setInteger<SQLUSMALLINT>(buffer, text);
    case SQL_C_SBIGINT:
        return setInteger<SQLBIGINT>(buffer, text);
    case SQL_C_DOUBLE:
        return setFloat<double>(buffer, text);
    case SQL_C_FLOAT:
        return setFloat<float>(buffer, text);
    case SQL_C_DATE:
    case SQL_C_TYPE_DATE: {
        // Only the first three numbers are used; a time after the date is ignored.
        auto parts = dateParts(text);
        DATE_STRUCT date{SQLSMALLINT(parts[0]), SQLUSMALLINT(parts[1]), SQLUSMALLINT(parts[2])};
        std::memcpy(buffer, &date, sizeof(date));
        return SQLLEN(sizeof(date));
    }
    case SQL_C_TIMESTAMP:
    case SQL_C_TYPE_TIMESTAMP: {
        auto parts = dateParts(text);
        TIMESTAMP_STRUCT stamp{SQLSMALLINT(parts[0]),  SQLUSMALLINT(parts[1]),
                               SQLUSMALLINT(parts[2]), SQLUSMALLINT(parts[3]),
                               SQLUSMALLINT(parts[4]), SQLUSMALLINT(parts[5]),
                               SQLUINTEGER(parts[6])};
        std::memcpy(buffer, &stamp, sizeof(stamp));
        return SQLLEN(sizeof(stamp));
    }
    default: {
        // Without room nothing is written, not even the terminating zero.
        if (length <= 0)
            return 0;
        // Room for the terminating zero, except in a one-character buffer.
        std::size_t room = length > 1 ? std::size_t(length - 1) : 1;
        std::size_t copied = platform::wholeCharactersWithin(text, room);
        std::memcpy(buffer, text.data(), copied);
        // With a length of 10, room is 9, which leaves the last byte for the zero. With a length
        // of 1, a copied byte fills the buffer and no zero follows. The returned count leaves the
        // zero out.
        if (copied < std::size_t(length))
            static_cast<char*>(buffer)[copied] = '\0';
        return SQLLEN(copied);
    }
    }
}

std::string RemoteHandleText(SQLHANDLE handle) {
    return std::to_string(reinterpret_cast<std::uintptr_t>(handle));
}

SQLHANDLE RemoteHandle(const std::string& text) {
    return reinterpret_cast<SQLHANDLE>(std::uintptr_t(RapiNumber(text)));
}
