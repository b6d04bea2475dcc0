/*
 * Cuts a SQL text into tokens, one for each successful call of next(). The first one or two
 * characters decide the kind, then a scanning helper finds the index just past the token, and the
 * reader's position moves there so that the following call resumes at that point. Lookahead goes
 * through at(), which makes reading past the end harmless. A quoted text, blob or block comment
 * that is never closed runs to the end of the statement.
 */
#include "tools/velto-server/sqlite_tokens.h"

#include <algorithm>

#include "platform/text.h"

namespace {

using Kind = SqliteToken::Kind;

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isHexDigit(char c) {
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// SQLite's IdChar: letters, digits, "_", "$" and every byte of a UTF-8 sequence.
bool isNameCharacter(char c) {
    // Where char is signed, bytes from 0x80 up are negative, so without the cast this comparison
    // would never hold for them.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || isDigit(c) || c == '_' || c == '$' ||
           static_cast<unsigned char>(c) >= 0x80;
}

// Vertical tab is not in this set: between tokens it comes out as Kind::other, and variableEnd has
// to test for it separately.
bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r';
}

// The zero byte given past the end is no digit, name character or quote, so the scanning loops
// stop there without a bounds check of their own.
char at(std::string_view text, std::size_t index) {
    return index < text.size() ? text[index] : '\0';
}

// Characters over the limit are dropped but still scanned, so a long name loses text while its end
// stays exact.
void keep(std::string* content, char c) {
    if (content->size() < SqliteToken::maximumText)
        *content += c;
}

// A quoted string or name; a doubled closing quote stands for one, except in […].
std::size_t quotedEnd(std::string_view text, std::size_t open, char close, std::string* content) {
    std::size_t i = open + 1;
    while (i < text.size()) {
        if (text[i] != close) {
            keep(content, text[i++]);
        } else if (close != ']' && at(text, i + 1) == close) {
            // 'it''s' passes here once and is kept as it's, one quote for the two read.
            keep(content, close);
            i += 2;
        } else {
            return i + 1;
        }
    }
    return i;
}

// Digits (or 0x and hex digits), a fraction, an exponent only when digits
// follow, then whatever name characters SQLite takes into the same token.
std::size_t numberEnd(std::string_view text, std::size_t start) {
    std::size_t i = start;
    if (text[i] == '0' && (at(text, i + 1) == 'x' || at(text, i + 1) == 'X') &&
        isHexDigit(at(text, i + 2))) {
        // Needs a hex digit after the x: 0x1F is read here, while a bare 0x takes the decimal path
        // and has its x picked up by the last loop.
        i += 2;
        while (isHexDigit(at(text, i)))
            ++i;
    } else {
        while (isDigit(at(text, i)))
            ++i;
        if (at(text, i) == '.') {
            ++i;
            while (isDigit(at(text, i)))
                ++i;
        }
        // 1e+5 is one number, but in 1e+x no digit follows the sign, so the token ends after the e
        // and the + is left for the next call.
        const char e = at(text, i);
        if ((e == 'e' || e == 'E') &&
            (isDigit(at(text, i + 1)) ||
             ((at(text, i + 1) == '+' || at(text, i + 1) == '-') && isDigit(at(text, i + 2))))) {
            i += 2;
            while (isDigit(at(text, i)))
                ++i;
        }
    }
    while (isNameCharacter(at(text, i)))
        ++i;
    return i;
}

// ":name", "@name", "#name" or "$name", with "::" inside and a Tcl-style
// "(…)" suffix that runs to ")" or white space: SQLite reads all of it as one
// variable, quotes included.
std::size_t variableEnd(std::string_view text, std::size_t start) {
    std::size_t i = start + 1;
    // A "(" belongs to the variable only after at least one name character; in $( the variable is
    // just the $ and the bracket is a token of its own.
    std::size_t nameLength = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (isNameCharacter(c)) {
            ++nameLength;
            ++i;
        } else if (c == '(' && nameLength > 0) {
            do
                ++i;
            while (i < text.size() && !isSpace(text[i]) && text[i] != '\v' && text[i] != ')');
            // White space ends the suffix without being consumed: $a(b c) gives the variable $a(b,
            // then the word C and a closing bracket.
            if (at(text, i) == ')')
                ++i;
            break;
        } else if (c == ':' && at(text, i + 1) == ':') {
            i += 2;
        } else {
            break;
        }
    }
    return i;
}

} // namespace

bool SqliteTokenReader::next(SqliteToken* token) {
    std::string_view text = text_;
    // A reference to the member, so skipping white space and comments also moves the reader
    // itself.
    std::size_t& i = at_;
    auto add = [&](Kind kind, std::size_t end, std::string value = std::string()) {
        token->kind = kind;
        token->text = std::move(value);
        // begin has to be taken before i moves on to end.
        token->begin = i;
        token->end = end;
        i = end;
        return true;
    };
    while (i < text.size()) {
        const char c = text[i];
        const char next = at(text, i + 1);
        if (isSpace(c)) {
            ++i;
        } else if (c == '-' && next == '-') {
            const std::size_t end = text.find('\n', i);
            i = end == std::string_view::npos ? text.size() : end + 1;
        } else if (c == '/' && next == '*') {
            const std::size_t end = text.find("*/", i + 2);
            i = end == std::string_view::npos ? text.size() : end + 2;
        } else if ((c == 'x' || c == 'X') && next == '\'') {
            // A blob ends at the next quote: no doubled quotes inside.
            const std::size_t end = text.find('\'', i + 2);
            // Tested ahead of bare names, since x'41' would otherwise come out as the word X
            // followed by a string.
            return add(Kind::blob, end == std::string_view::npos ? text.size() : end + 1);
        } else if (c == '\'' || c == '"' || c == '`' || c == '[') {
            std::string content;
            const std::size_t end = quotedEnd(text, i, c == '[' ? ']' : c, &content);
            return add(c == '\'' ? Kind::string : Kind::quotedName, end,
                       platform::toUpper(content));
        } else if (isDigit(c) || (c == '.' && isDigit(next))) {
            return add(Kind::number, numberEnd(text, c == '.' ? i + 1 : i));
        } else if (c == '?') {
            std::size_t end = i + 1;
            while (isDigit(at(text, end)))
                ++end;
            return add(Kind::variable, end);
        } else if (c == ':' || c == '@' || c == '#' || c == '$') {
            return add(Kind::variable, variableEnd(text, i));
        } else if (isNameCharacter(c)) {
            std::size_t end = i;
            while (isNameCharacter(at(text, end)))
                ++end;
            // Only the kept text is cut: a name of 70 bytes gives 64 bytes of text, while end
            // still lies 70 past begin.
            return add(
                Kind::word, end,
                platform::toUpper(text.substr(i, std::min(end - i, SqliteToken::maximumText))));
        } else {
            // Operators are not joined: <= gives other and then equals.
            const Kind kind = c == '('   ? Kind::open
                              : c == ')' ? Kind::close
                              : c == '.' ? Kind::dot
                              : c == '=' ? Kind::equals
                              : c == ';' ? Kind::semicolon
                                         : Kind::other;
            return add(kind, i + 1);
        }
    }
    // Only white space or comments were left, and *token keeps what it held before.
    return false;
}
