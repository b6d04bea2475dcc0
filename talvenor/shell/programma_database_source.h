#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

// A program-database source as the user gives it: a full ODBC connection
// text (KEY=value items, one of them DSN, DRIVER or FILEDSN), else the path
// of a SQLite file when it starts with "/" or "~" or ends in ".db" or
// ".sqlite", otherwise an ODBC data source, optionally with "user@" or
// "user/password@" in front of its name.
class ProgramDatabaseSource {
public:
    explicit ProgramDatabaseSource(const std::string& text);

    bool IsFile() const { return isFile_; }
    // A data-source text with a "/" but no "@" cannot be told from a login
    // whose name was left off, so it is neither connected nor shown.
    bool IsReadable() const { return readable_; }
    // The file path ("\" read as "/", a leading "~" as the home folder).
    const std::string& FilePath() const { return path_; }
    // The data-source name, trimmed (of a connection text: its DSN item).
    const std::string& DataSourceName() const { return name_; }
    // What the driver is given; a file must exist already (a connection text
    // goes as it stands). Empty when the text is not readable. For SQLite,
    // VARNHOLT_DATABASE_WAIT (seconds) sets how long a locked file is waited
    // for.
    std::string ConnectionString() const;
    // The same with a wait of a millisecond for a locked SQLite file, for
    // trying whether it can be read yet.
    std::string QuickConnectionString() const;
    // A SQLite file, or a data source or connection text of the SQLite driver.
    bool IsSQLite() const;
    // How long a locked SQLite database is waited for: VARNHOLT_DATABASE_WAIT
    // seconds, else the library's five.
    std::chrono::milliseconds LockWait() const;
    // The text as a message may show it: without its password.
    std::string Shown() const;
    // The SQLite database file the source names, as it names it; empty for
    // any other source.
    std::string SQLiteFile() const;
    // That file as the driver opens it: a path of the program's own as a
    // native path; the database of a data source or connection text by its
    // bytes as they stand (a backslash is a letter of a name there). Empty
    // for any other source.
    std::filesystem::path SQLiteFilePath() const;
    // Whether the data-source name is a velto-server address ("NAME@host:port",
    // "host:port") rather than a data source of this computer: a program
    // database is reached only through a data source here. A data source
    // that odbc.ini does name so is taken as one.
    bool NamesServer() const;
    // For a data-source name of the SQLite driver whose database file does
    // not exist (the driver would make an empty one): that file's name, as
    // the data source gives it. Nothing for any other source.
    std::optional<std::string> MissingSQLiteFile() const;

private:
    // A data source or connection text whose driver is the SQLite driver.
    bool IsSQLiteDataSource() const;
    // The connection text with `lockWait` (";Timeout=...", or empty for the
    // library's) after a SQLite database.
    std::string connectionString(const std::string& lockWait) const;

    std::string text_;
    bool isConnectionText_ = false;
    // The DRIVER and Database items of a connection text.
    std::string driver_;
    std::string database_;
    bool isFile_ = false;
    bool readable_ = true;
    std::string path_;
    std::string name_;
};
