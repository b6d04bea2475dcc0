/*
 * Edits an odbc.ini as a list of lines, so that whatever is not touched comes out again byte for
 * byte. The constructor cuts the text behind each newline and leaves the line end on its line, the
 * helpers look at a line without its end, and text() simply joins the list. setSection changes,
 * removes and inserts whole lines. It does not look at what stands before the first section, so a
 * caller asks unreadable() first.
 */
#include "komvell/odbc_ini_text.h"

#include <algorithm>
#include <optional>

#include "framework/helpers/text_helpers.h"
#include "platform/control_characters.h"

namespace komvell {
namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

// The view returned points into the line and lasts only while that string is unchanged. The CR
// goes even without an LF behind it, as on a last line.
std::string_view contentOf(std::string_view line) {
    if (line.ends_with('\n'))
        line.remove_suffix(1);
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    return line;
}

std::string_view endOf(std::string_view line) {
    return line.substr(contentOf(line).size());
}

bool isHeader(std::string_view line) {
    return line.starts_with('[');
}

// Only for a line that isHeader accepts, since the first character is dropped unseen. "[ a ] x"
// gives "a"; without a "]" the rest of the line is the name.
std::string_view headerName(std::string_view line) {
    const std::string_view inside = contentOf(line).substr(1);
    return TrimView(inside.substr(0, inside.find(']')));
}

bool isBlankOrComment(std::string_view line) {
    const std::string_view text = TrimView(contentOf(line));
    return text.empty() || text.starts_with(';') || text.starts_with('#');
}

// The key of a "key=value" line; none for any other line.
std::optional<std::string_view> keyOf(std::string_view line) {
    // A comment such as "; Driver=x" holds an "=" too; taken for a key, it would be erased by
    // setSection.
    if (isHeader(line) || isBlankOrComment(line))
        return std::nullopt;
    const std::string_view text = contentOf(line);
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos)
        return std::nullopt;
    return TrimView(text.substr(0, equals));
}

} // namespace

OdbcIniText::OdbcIniText(std::string_view text) {
    while (!text.empty()) {
        const std::size_t newline = text.find('\n');
        // The newline counts as part of its line: "a\nb" becomes "a\n" and "b", while "a\n" stays
        // a single line with no empty one after it.
        const std::size_t length = newline == std::string_view::npos ? text.size() : newline + 1;
        lines_.emplace_back(text.substr(0, length));
        text.remove_prefix(length);
    }
}

std::string OdbcIniText::unreadable() const {
    if (!lines_.empty() && lines_.front().starts_with(byteOrderMark))
        return "it starts with a UTF-8 byte-order mark, which unixODBC takes for the first "
               "letters of its first line";
    for (std::size_t index = 0; index < lines_.size(); ++index) {
        // Once a section has opened, no later line can stand before the first one.
        if (isHeader(lines_[index]))
            return "";
        if (!isBlankOrComment(lines_[index]))
            return "line " + std::to_string(index + 1) + " (\"" +
                   platform::escapeControlCharacters(std::string(contentOf(lines_[index]))) +
                   "\") stands before the first section, which unixODBC does not read past";
    }
    return "";
}

void OdbcIniText::setSection(const std::string& name,
                             const std::vector<std::pair<std::string, std::string>>& keys) {
    const auto withEnd = [this](std::string line) {
        // A last line ended by CR alone keeps it, and becomes CR LF.
        if (line.ends_with('\r'))
            return line + "\n";
        const auto ended = std::find_if(lines_.begin(), lines_.end(), [](const std::string& each) {
            return each.ends_with('\n');
        });
        return line + std::string(ended == lines_.end() ? "\n" : endOf(*ended));
    };
    const auto header =
        std::find_if(lines_.begin(), lines_.end(), [&name](const std::string& line) {
            return isHeader(line) && SameKeyText(headerName(line), name);
        });
    // Marks the keys that already have their line, both to spot a repeated key and to know which
    // are still to be added.
    std::vector<bool> written(keys.size(), false);
    std::size_t insertAt = lines_.size();
    if (header == lines_.end()) {
        // Without a line end here, the new header would run on in the last line and open no
        // section.
        if (!lines_.empty() && !lines_.back().ends_with('\n'))
            lines_.back() = withEnd(lines_.back());
        // A blank line before it, as between sections written by hand.
        if (!lines_.empty() && !TrimView(contentOf(lines_.back())).empty())
            lines_.push_back(withEnd(""));
        lines_.push_back(withEnd("[" + name + "]"));
        insertAt = lines_.size();
    } else {
        std::size_t index = std::size_t(header - lines_.begin());
        // The place for missing keys is right below the header until one of the wanted keys is
        // found further down.
        insertAt = index + 1;
        // The step is left to the body: after an erase the next line has moved to index, and
        // advancing would skip it.
        for (++index; index < lines_.size() && !isHeader(lines_[index]);) {
            const std::optional<std::string_view> key = keyOf(lines_[index]);
            if (!key) {
                ++index;
                continue;
            }
            const auto ours = std::find_if(keys.begin(), keys.end(), [&key](const auto& each) {
                return SameKeyText(each.first, *key);
            });
            const std::size_t at = std::size_t(ours - keys.begin());
            // Removes a key that is not wanted, and also the second line of a wanted one, so each
            // key ends up with one value.
            if (ours == keys.end() || written[at]) {
                lines_.erase(lines_.begin() + std::ptrdiff_t(index));
                continue;
            }
            // key is a view into this very line; the new text is built in full before the
            // assignment replaces what it points to.
            lines_[index] =
                std::string(*key) + "=" + ours->second + std::string(endOf(lines_[index]));
            written[at] = true;
            // Lines erased later lie at or behind this place, so insertAt stays valid.
            insertAt = ++index;
        }
    }
    if (insertAt > 0 && !lines_[insertAt - 1].ends_with('\n'))
        lines_[insertAt - 1] = withEnd(lines_[insertAt - 1]);
    // insertAt moves on with each insertion, which keeps the order of keys. With Driver and
    // Database wanted, "[a]", "Driver=x", "Foo=1", "; c" loses Foo and gets Database at index 2,
    // before the comment.
    for (std::size_t at = 0; at < keys.size(); ++at)
        if (!written[at])
            lines_.insert(lines_.begin() + std::ptrdiff_t(insertAt++),
                          withEnd(keys[at].first + "=" + keys[at].second));
}

std::string OdbcIniText::text() const {
    std::string joined;
    for (const std::string& line : lines_)
        joined += line;
    return joined;
}

} // namespace komvell
