#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// An INI text: "[section]" lines and "key=value" lines under them. Section
// and key names compare without regard to ASCII case and may hold any byte
// but line ends ("Settings\Talvenor program database"). Comments, blank and
// unreadable lines are kept as they stand, so a file edited by hand survives
// a change made here.
//
// Values are written as they are unless that would lose something (line ends,
// tabs, blanks at either end, a leading double quote): then they are written
// in double quotes with \\, \", \n, \r and \t escapes, which read back exactly.
class IniFile {
public:
    static IniFile parse(std::string_view text);
    // Lines end with LF.
    std::string text() const;

    std::optional<std::string> value(std::string_view section, std::string_view key) const;
    // False when the name cannot be stored: an empty key, a key with "=",
    // names with line ends or blanks at either end, or a section with "]".
    bool setValue(std::string_view section, std::string_view key, std::string_view value);
    void remove(std::string_view section, std::string_view key);
    // The keys of a section in file order.
    std::vector<std::string> keys(std::string_view section) const;

private:
    struct Line {
        std::string key; // empty for a line kept as it stands
        std::string value;
        std::string raw;
    };
    struct Section {
        std::string name;
        std::vector<Line> lines;
    };

    static bool isBlank(const Line& line);
    Section* find(std::string_view section);
    const Section* find(std::string_view section) const;

    // The first section holds the lines before any "[section]" and has no name line.
    std::vector<Section> sections_{Section{}};
};

} // namespace platform
