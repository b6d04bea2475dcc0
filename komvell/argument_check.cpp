/*
 * Judges a command line before anything acts on it, by reading it in two ways. readItems splits
 * the text into items in whatever order they stand and notes what is malformed, while
 * readKomvellArguments reads the same text strictly in key order. checkKomvellArguments compares
 * the two results key by key, so a value the ordered reader would lose is reported instead of
 * being taken for empty. Problems of form are gathered and returned together; whether there is
 * anything to do, and where, is asked only once there are none.
 */
#include "komvell/argument_check.h"

#include <array>
#include <map>

#include "komvell/komvell_arguments.h"

namespace komvell {
namespace {

// flag marks a key that takes only "0" or "1". value points to the field the ordered reader fills,
// which lets one loop compare every key.
struct Key {
    const char* name;
    bool flag;
    std::string KomvellArguments::*value;
};

const std::array<Key, 4> keys = {{
    {"PATH", false, &KomvellArguments::path},
    {"DELVO", true, &KomvellArguments::delvo},
    {"TALVENOR", false, &KomvellArguments::talvenor},
    {"DATABASES", true, &KomvellArguments::databases},
}};

const Key* keyNamed(const std::string& name) {
    for (const Key& key : keys)
        if (name == key.name)
            return &key;
    return nullptr;
}

// The KEY="value" items of a command line, blank-separated; what is no such
// item goes to problems.
std::map<std::string, std::string> readItems(const std::string& line,
                                             std::vector<std::string>& problems) {
    std::map<std::string, std::string> items;
    std::size_t at = line.find_first_not_of(' ');
    while (at != std::string::npos) {
        // Without a further blank, find gives npos, the largest size_t, and min turns that into
        // the end of the line.
        const std::size_t blank = std::min(line.find(' ', at), line.size());
        const std::size_t equals = line.find('=', at);
        // An "=" beyond the blank belongs to a later word: in foo DELVO="1" the blank is at 3 and
        // the "=" at 9, so only foo is reported and reading goes on at DELVO.
        if (equals == std::string::npos || equals > blank) {
            problems.push_back("\"" + line.substr(at, blank - at) + "\" is no KEY=\"value\" item");
            at = line.find_first_not_of(' ', blank);
            continue;
        }
        const std::string key = line.substr(at, equals - at);
        std::size_t end = blank;
        if (equals + 1 >= line.size() || line[equals + 1] != '"') {
            problems.push_back(key + ": the value must stand between double quotes; quote the "
                                     "whole command line for the shell");
        } else if (const std::size_t close = line.find('"', equals + 2);
                   close == std::string::npos) {
            problems.push_back(key + ": the value has no closing double quote");
            // The open quote swallows the rest of the line, so nothing after it is judged.
            end = line.size();
        } else {
            // For DELVO="1" equals is 5 and close is 8, so the value has 8 - 5 - 2 = 1 character.
            // Blanks between the quotes belong to the value.
            end = close + 1;
            if (end < line.size() && line[end] != ' ') {
                problems.push_back(key + ": a blank must follow the closing double quote");
                end = std::min(line.find(' ', end), line.size());
            } else if (!keyNamed(key)) {
                problems.push_back("unknown key " + key);
            } else if (!items.emplace(key, line.substr(equals + 2, close - equals - 2)).second) {
                // emplace has kept the first value and refused this one.
                problems.push_back(key + " is given twice");
            }
        }
        at = line.find_first_not_of(' ', end);
    }
    return items;
}

} // namespace

bool holdsControlCharacter(const std::string& value) {
    for (std::size_t at = 0; at < value.size(); ++at) {
        // Where char is signed, each byte from 0x80 up would be negative and pass for a control
        // character below 0x20.
        const auto byte = static_cast<unsigned char>(value[at]);
        const auto next = at + 1 < value.size() ? static_cast<unsigned char>(value[at + 1]) : 0;
        if (byte < 0x20 || byte == 0x7F || (byte == 0xC2 && next >= 0x80 && next <= 0x9F))
            return true;
    }
    return false;
}

std::vector<std::string> checkKomvellArguments(const std::string& commandLine) {
    std::vector<std::string> problems;
    if (commandLine.find_first_not_of(' ') == std::string::npos)
        return {"no arguments"};
    const auto items = readItems(commandLine, problems);
    const KomvellArguments read = readKomvellArguments(commandLine);
    bool requested = false;
    for (const Key& key : keys) {
        const auto item = items.find(key.name);
        if (item == items.end())
            continue;
        // With DELVO="1" PATH="/a/" the ordered reader is past DELVO once it has PATH, so delvo is
        // empty there but "1" in items.
        if (read.*key.value != item->second)
            problems.push_back(std::string(key.name) +
                               " is out of place: the keys go in the order PATH, DELVO, "
                               "TALVENOR, DATABASES, none left out before the last");
        else if (key.flag && item->second != "0" && item->second != "1")
            problems.push_back(std::string(key.name) + "=\"" + item->second +
                               "\": the value must be \"0\" or \"1\"");
        else if (key.value == &KomvellArguments::path && holdsControlCharacter(item->second))
            problems.push_back(std::string(key.name) +
                               " holds a control character, which would split the lines "
                               "it is written on");
        requested = requested || (key.flag && item->second == "1");
    }
    if (!problems.empty())
        return problems;
    if (!requested)
        return {"nothing to do: neither DELVO nor DATABASES is \"1\""};
    // PATH="" ends here. A PATH left out altogether makes the later keys read as empty, which the
    // loop has already reported.
    if (read.path.empty())
        return {"PATH is missing: the installation folder is needed"};
    return problems;
}

} // namespace komvell
