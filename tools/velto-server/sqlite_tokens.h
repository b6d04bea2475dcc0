#pragma once

#include <string>
#include <string_view>
#include <vector>

// A statement text cut as SQLite's own tokenizer cuts it, so that what SQLite
// reads as code is never taken for a string, comment or name here. Comments
// and white space are left out.
struct SqliteToken {
    enum class Kind {
        word,       // a bare name or keyword, upper-cased
        quotedName, // "…", `…` or […], its name upper-cased
        string,     // '…', its content upper-cased
        blob,       // x'…'
        number,
        variable, // ?, ?N, :name, @name, $name
        open,
        close,
        dot,
        equals,
        semicolon,
        other,
    };
    Kind kind;
    std::string text;
};

std::vector<SqliteToken> SqliteTokens(std::string_view statement);
