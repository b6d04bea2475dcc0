#pragma once

#include <optional>
#include <string>

// A program-database source as the user gives it: the path of a SQLite file
// when it starts with "/" or "~" or ends in ".db" or ".sqlite", otherwise an
// ODBC data source, optionally with "user@" or "user/password@" in front of
// its name.
class ProgramDatabaseSource {
public:
    explicit ProgramDatabaseSource(const std::string& text);

    bool IsFile() const { return isFile_; }
    // A data-source text with a "/" but no "@" cannot be told from a login
    // whose name was left off, so it is neither connected nor shown.
    bool IsReadable() const { return readable_; }
    // The file path ("\" read as "/", a leading "~" as the home folder).
    const std::string& FilePath() const { return path_; }
    // The data-source name, trimmed.
    const std::string& DataSourceName() const { return name_; }
    // What the driver is given; a file must exist already. Empty when the
    // text is not readable. For SQLite, VARNHOLT_DATABASE_WAIT (seconds) sets
    // how long a locked file is waited for.
    std::string ConnectionString() const;
    // The text as a message may show it: without its password.
    std::string Shown() const;
    // For a data source of the SQLite driver whose database file does not
    // exist (the driver would make an empty one): that file's name, as the
    // data source gives it. Nothing for any other source.
    std::optional<std::string> MissingSQLiteFile() const;

private:
    // A data source whose driver is the SQLite driver.
    bool IsSQLiteDataSource() const;

    std::string text_;
    bool isFile_ = false;
    bool readable_ = true;
    std::string path_;
    std::string name_;
};
