#include "tools/velto-server/sqlite_statement_check.h"

#include <vector>

#include "platform/text.h"

namespace {

bool isWordCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '$' || static_cast<unsigned char>(c) >= 0x80;
}

// The text up to the closing quote; a doubled quote stands for one.
std::size_t quotedEnd(std::string_view text, std::size_t open, char close, std::string* content) {
    std::size_t at = open + 1;
    while (at < text.size()) {
        if (text[at] != close) {
            *content += text[at++];
        } else if (close != ']' && at + 1 < text.size() && text[at + 1] == close) {
            *content += close;
            at += 2;
        } else {
            return at + 1;
        }
    }
    return at;
}

// Words and quoted names upper-cased, and ";" between statements; strings,
// numbers, comments and other punctuation left out.
std::vector<std::string> namesOf(std::string_view text) {
    std::vector<std::string> names;
    std::size_t at = 0;
    while (at < text.size()) {
        const char c = text[at];
        if (text.substr(at, 2) == "--") {
            std::size_t end = text.find('\n', at);
            at = end == std::string_view::npos ? text.size() : end + 1;
        } else if (text.substr(at, 2) == "/*") {
            std::size_t end = text.find("*/", at + 2);
            at = end == std::string_view::npos ? text.size() : end + 2;
        } else if (c == '\'') {
            std::string ignored;
            at = quotedEnd(text, at, '\'', &ignored);
        } else if (c == '"' || c == '`' || c == '[') {
            std::string name;
            at = quotedEnd(text, at, c == '[' ? ']' : c, &name);
            names.push_back(platform::toUpper(name));
        } else if (isWordCharacter(c)) {
            std::size_t end = at;
            while (end < text.size() && isWordCharacter(text[end]))
                ++end;
            names.push_back(platform::toUpper(text.substr(at, end - at)));
            at = end;
        } else {
            if (c == ';')
                names.emplace_back(";");
            ++at;
        }
    }
    return names;
}

} // namespace

std::string RefusedOnServedSqlite(std::string_view statement) {
    bool vacuum = false;
    for (const std::string& name : namesOf(statement)) {
        if (name == "ATTACH")
            return "ATTACH wordt door deze server niet uitgevoerd";
        if (name == "LOAD_EXTENSION")
            return "load_extension wordt door deze server niet uitgevoerd";
        if (vacuum && name == "INTO")
            return "VACUUM INTO wordt door deze server niet uitgevoerd";
        if (name == "VACUUM")
            vacuum = true;
        else if (name == ";")
            vacuum = false;
    }
    return std::string();
}
