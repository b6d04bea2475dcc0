/*
 * Reads a client's connection text item by item, refuses it at the first item that is not allowed,
 * and builds a new text from the rest. Only checked values go into that text, under keys and in an
 * order fixed here. The timeout is kept apart as a number, and DriverText puts it back together
 * with the settings for reading results, so the text without it can be used on its own.
 */
#include "tools/velto-server/connection_text.h"

#include <algorithm>
#include <array>
#include <map>
#include <string_view>

#include "platform/text.h"

namespace {

constexpr const char* refusedText = "Verbindingstekst geweigerd: ";
constexpr std::array<std::string_view, 5> allowedKeys = {"DSN", "UID", "PWD", "TIMEOUT",
                                                         "FKSUPPORT"};
// In digits: the largest value, 999999999, is well within what std::stoll can read, so the
// conversion below cannot throw.
constexpr std::size_t longestTimeout = 9;
// psqlODBC reads a result through a cursor, this many rows at a time, and the
// SQLite driver steps through it a row at a time, instead of holding all of
// it; each driver passes the other's keys by.
constexpr const char* resultInBlocks = ";UseDeclareFetch=1;Fetch=100;StepAPI=1";

std::string trimmed(std::string_view text) {
    auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return std::string();
    auto last = text.find_last_not_of(" \t");
    return std::string(text.substr(first, last - first + 1));
}

bool hasBrace(std::string_view text) {
    return text.find_first_of("{}") != std::string_view::npos;
}

// Plain, or wholly in braces with none inside.
bool acceptableValue(const std::string& value) {
    if (!hasBrace(value))
        return true;
    // {} and {a b} pass. A lone { fails on its size, which also keeps the length given to substr
    // from wrapping round, and {a}b} fails on the brace inside.
    return value.size() >= 2 && value.front() == '{' && value.back() == '}' &&
           !hasBrace(std::string_view(value).substr(1, value.size() - 2));
}

bool acceptableTimeout(const std::string& value) {
    return !value.empty() && value.size() <= longestTimeout &&
           std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; });
}

ClientConnectionText refused(const std::string& why) {
    ClientConnectionText result;
    result.refusal = refusedText + why;
    return result;
}

} // namespace

ClientConnectionText ReadClientConnectionText(const std::string& text,
                                              std::chrono::milliseconds longestLockWait) {
    std::map<std::string, std::string> items;
    std::size_t start = 0;
    while (start <= text.size()) {
        // Splits at each ";", also within braces: PWD={a;b} gives the part PWD={a, which is
        // refused for its unclosed brace. At the last part end is the size of the text, and start
        // then passes it and ends the loop.
        std::size_t end = std::min(text.find(';', start), text.size());
        std::string_view part = std::string_view(text).substr(start, end - start);
        start = end + 1;
        // Empty parts are passed by, so a closing ";" does no harm.
        if (trimmed(part).empty())
            continue;
        // Only the first "=" divides, so a value may hold one: PWD=a=b gives a=b.
        std::size_t equals = part.find('=');
        if (equals == std::string_view::npos)
            return refused("onderdeel zonder \"=\"");
        std::string key = platform::toUpper(trimmed(part.substr(0, equals)));
        std::string value = trimmed(part.substr(equals + 1));
        if (std::find(allowedKeys.begin(), allowedKeys.end(), key) == allowedKeys.end())
            return refused("sleutelwoord niet toegestaan: " + key.substr(0, 64));
        if (items.count(key))
            return refused("sleutelwoord dubbel: " + key);
        // The refusal names the key but not the value, which may be a password.
        if (!acceptableValue(value) || (key == "TIMEOUT" && !acceptableTimeout(value)) ||
            (key == "FKSUPPORT" && value != "1"))
            return refused("ongeldige waarde voor " + key);
        items[key] = value;
    }
    ClientConnectionText result;
    result.dataSource = items["DSN"];
    result.text = "DSN=" + result.dataSource;
    if (items.count("UID"))
        result.text += ";UID=" + items["UID"];
    if (items.count("PWD"))
        result.text += ";PWD=" + items["PWD"];
    // With a longestLockWait of 30000, TIMEOUT=5000 gives 5000 ms, while 60000 or no TIMEOUT gives
    // 30000.
    result.lockWait =
        items.count("TIMEOUT")
            ? std::min(std::chrono::milliseconds(std::stoll(items["TIMEOUT"])), longestLockWait)
            : longestLockWait;
    if (items.count("FKSUPPORT"))
        result.text += ";FKSupport=1";
    return result;
}

// A lockWait of 5000 with a driverWait of 200 gives Timeout=200; a driverWait of 0 gives 1.
std::string ClientConnectionText::DriverText(std::chrono::milliseconds driverWait) const {
    // The SQLite driver tries a locked statement again without end at 0.
    const auto wait = std::max(std::chrono::milliseconds(1), std::min(lockWait, driverWait));
    return text + ";Timeout=" + std::to_string(wait.count()) + resultInBlocks;
}
