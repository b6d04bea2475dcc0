#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace komvell {

// An odbc.ini read as unixODBC reads it and edited line by line. A line
// opens a section only when "[" is its first character; "key=value" lines
// belong to the section above them; blank lines and comments (";", "#") to
// nothing. Every line not edited stays as written, byte for byte with its
// own line end; a line added takes the line end of the file's first line.
class OdbcIniText {
public:
    explicit OdbcIniText(std::string_view text);

    // Why unixODBC would read no data source of the file: a byte-order mark,
    // or a line before the first section that is neither blank nor a
    // comment. Empty when it reads the file.
    std::string unreadable() const;

    // Gives the first section of that name (compared without regard to case)
    // these keys, in their order: a key it has gets its value where it stands
    // (spelt as it is), a missing one goes after its last key, and its other
    // keys go; its comments and blank lines stay. A missing section is added
    // at the end, after a blank line.
    void setSection(const std::string& name,
                    const std::vector<std::pair<std::string, std::string>>& keys);

    std::string text() const;

private:
    // Each line with its own line end ("\n", "\r\n", or none for a last line without one).
    std::vector<std::string> lines_;
};

} // namespace komvell
