/*
 * Reads INI text into an ordered list of sections and lines, answers lookups from it and writes it
 * back. A parsed line keeps its raw text beside the key and value, and text() prefers the raw
 * form; setValue() clears it, so only changed or new lines are formatted afresh. The list starts
 * with an unnamed section for lines before the first header, which lookups by name skip. Quoting
 * on output and unquoting on input are a pair and must change together.
 */
#include "platform/ini_file.h"

#include <algorithm>
#include <utility>

#include "platform/text_file.h"

namespace platform {
namespace {

constexpr std::string_view blanks = " \t";

// Text of blanks alone gives an empty view. The result points into the argument, so it must not
// outlive the text behind it.
std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

bool sameName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return lower(x) == lower(y); });
}

// Parsing trims names and splits at the forbidden characters, so a name that fails here would not
// read back as the same name.
bool isStorableName(std::string_view name, std::string_view forbidden) {
    return !name.empty() && trimmed(name) == name &&
           name.find_first_of(forbidden) == std::string_view::npos;
}

// Backslashes alone need no quotes, since unquoted text is read without handling escapes: C:\new
// stays as it is. A leading quote does need them, or the value could be mistaken for a quoted one.
bool needsQuotes(std::string_view value) {
    return !value.empty() && (trimmed(value) != value || value.front() == '"' ||
                              value.find_first_of("\r\n\t") != std::string_view::npos);
}

std::string withQuotes(std::string_view value) {
    std::string out = "\"";
    for (char c : value) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '"':
            out += "\\\"";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            out += c;
        }
    }
    return out + "\"";
}

// A quoted value as withQuotes() wrote it; anything else stays as it stands.
std::string withoutQuotes(std::string_view text) {
    if (text.size() < 2 || text.front() != '"' || text.back() != '"')
        return std::string(text);
    std::string out;
    for (std::size_t i = 1; i + 1 < text.size(); ++i) {
        char c = text[i];
        // A bare quote inside means the text was not written by withQuotes(), as in "a" and "b",
        // so it is returned whole with its outer quotes.
        if (c == '"')
            return std::string(text);
        if (c == '\\') {
            // Here the backslash is the last character before the closing quote and would escape
            // it: in "a\" the index is 2 and the size 4. Such text is kept as it stands.
            if (i + 2 >= text.size())
                return std::string(text);
            switch (text[++i]) {
            case 'n':
                c = '\n';
                break;
            case 'r':
                c = '\r';
                break;
            case 't':
                c = '\t';
                break;
            case '\\':
            case '"':
                c = text[i];
                break;
            default:
                return std::string(text);
            }
        }
        out += c;
    }
    return out;
}

} // namespace

bool IniFile::isBlank(const Line& line) {
    return line.key.empty() && trimmed(line.raw).empty();
}

IniFile IniFile::parse(std::string_view text) {
    IniFile ini;
    for (const std::string& raw : splitLines(text)) {
        const std::string_view line = trimmed(raw);
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            // The name is stored trimmed and the header's raw text is not kept, so [ A ] is
            // written back as [A].
            ini.sections_.push_back({std::string(trimmed(line.substr(1, line.size() - 2))), {}});
            continue;
        }
        const std::size_t equals = line.find('=');
        // Only the first equals sign splits the line: a=b=c has the key a and the value b=c.
        const std::string_view key =
            equals == std::string_view::npos ? std::string_view() : trimmed(line.substr(0, equals));
        // The empty-key test must come first, because front() may not be called on an empty line.
        // Lines without a key keep only their raw text.
        if (key.empty() || line.front() == ';' || line.front() == '#')
            ini.sections_.back().lines.push_back({{}, {}, raw});
        else
            ini.sections_.back().lines.push_back(
                {std::string(key), withoutQuotes(trimmed(line.substr(equals + 1))), raw});
    }
    return ini;
}

std::string IniFile::text() const {
    std::vector<std::string> lines;
    for (std::size_t s = 0; s < sections_.size(); ++s) {
        if (s > 0)
            lines.push_back("[" + sections_[s].name + "]");
        for (const Line& line : sections_[s].lines) {
            // A keyed line with empty raw text was set by setValue() and is built from key and
            // value. A blank line also has empty raw text, but its empty key sends it out
            // unchanged.
            if (line.key.empty() || !line.raw.empty())
                lines.push_back(line.raw);
            else
                lines.push_back(line.key + "=" +
                                (needsQuotes(line.value) ? withQuotes(line.value) : line.value));
        }
    }
    return joinLines(lines, LineEnd::Lf);
}

IniFile::Section* IniFile::find(std::string_view section) {
    return const_cast<Section*>(std::as_const(*this).find(section));
}

const IniFile::Section* IniFile::find(std::string_view section) const {
    // The search starts after the unnamed first section, which always exists, so begin() + 1 is
    // valid. Of several sections with the same name only the first is found.
    const auto found = std::find_if(sections_.begin() + 1, sections_.end(),
                                    [&](const Section& s) { return sameName(s.name, section); });
    return found == sections_.end() ? nullptr : &*found;
}

std::optional<std::string> IniFile::value(std::string_view section, std::string_view key) const {
    if (const Section* s = find(section))
        for (const Line& line : s->lines)
            if (!line.key.empty() && sameName(line.key, key))
                return line.value;
    return std::nullopt;
}

bool IniFile::setValue(std::string_view section, std::string_view key, std::string_view value) {
    if (!isStorableName(section, "]\r\n") || !isStorableName(key, "=\r\n"))
        return false;
    Section* s = find(section);
    if (!s) {
        // A blank line in front of a new section, as one writes them by hand.
        std::vector<Line>& before = sections_.back().lines;
        // A text with no lines and no headers gets no blank line at its top.
        const bool hasText = sections_.size() > 1 || !before.empty();
        if (hasText && (before.empty() || !isBlank(before.back())))
            before.push_back({});
        // Adding a section may move the others in memory, which ends the use of the reference
        // before; the pointer s is therefore taken only afterwards.
        sections_.push_back({std::string(section), {}});
        s = &sections_.back();
    }
    for (Line& line : s->lines) {
        if (!line.key.empty() && sameName(line.key, key)) {
            // The key keeps the spelling it has in the file, whatever case the caller used.
            // Emptying the raw text makes text() write the new value.
            line = {line.key, std::string(value), {}};
            return true;
        }
    }
    // After the section's last key, so that comments and blank lines that
    // follow it stay in front of the next section.
    auto after = std::find_if(s->lines.rbegin(), s->lines.rend(),
                              [](const Line& line) { return !line.key.empty(); });
    // The base of a reverse iterator is the position just after the element found. With no key in
    // the section it is the start, so the new line goes directly under the header.
    s->lines.insert(after.base(), {std::string(key), std::string(value), {}});
    return true;
}

void IniFile::remove(std::string_view section, std::string_view key) {
    if (Section* s = find(section))
        std::erase_if(s->lines, [&](const Line& line) {
            return !line.key.empty() && sameName(line.key, key);
        });
}

std::vector<std::string> IniFile::keys(std::string_view section) const {
    std::vector<std::string> keys;
    if (const Section* s = find(section))
        for (const Line& line : s->lines)
            if (!line.key.empty())
                keys.push_back(line.key);
    return keys;
}

} // namespace platform
