#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// A statement text cut as SQLite's own tokenizer cuts it, so that what SQLite
// reads as code is never taken for a string, comment or name here. Comments
// and white space are left out. Tokens are read one at a time, so a long text
// takes no more memory than its longest name.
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
    // Names and contents are kept to this many bytes: longer ones match no
    // name SQLite knows.
    static constexpr std::size_t maximumText = 64;

    Kind kind = Kind::other;
    std::string text;
    // Where the token stands in the statement.
    std::size_t begin = 0;
    std::size_t end = 0;
};

class SqliteTokenReader {
public:
    explicit SqliteTokenReader(std::string_view statement) : text_(statement) {}
    // The next token; false at the end of the text.
    bool next(SqliteToken* token);
    std::string_view text() const { return text_; }

private:
    std::string_view text_;
    std::size_t at_ = 0;
};
