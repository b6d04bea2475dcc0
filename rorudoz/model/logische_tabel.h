#pragma once

#include <functional>
#include <string>
#include <vector>

class kzlClass_ProgrammaDatabase;
class kzlClass_EmptyRecordset;

// "UPDATE table SET versienr = versienr + 1  WHERE keyColumn = keyValue".
std::string IncrementVersienr(const std::string& table, const std::string& keyColumn,
                              long keyValue);

// The base of the record classes of the legend tables. A record object reads
// and writes rows through the program database it borrows and keeps no row
// between calls. Each class overrides the Describe of the number of keys its
// description takes.
class kzlClass_LogischeTabel {
public:
    explicit kzlClass_LogischeTabel(kzlClass_ProgrammaDatabase* manager) : manager_(manager) {}
    virtual ~kzlClass_LogischeTabel() = default;
    kzlClass_LogischeTabel(const kzlClass_LogischeTabel&) = delete;
    kzlClass_LogischeTabel& operator=(const kzlClass_LogischeTabel&) = delete;

    virtual std::string Describe(long key1, long key2, long databaseIndex);
    virtual std::string Describe(long key, long databaseIndex);
    // Why a delete of the row would be refused, naming what still uses it;
    // empty when it may go.
    virtual std::string DeleteRefusal(long key) const;

    // A link list of the profile templates (a ref_parameter code) and the
    // column of its lines that holds the linked name.
    struct TemplateLink {
        const char* listCode;
        const char* column;
    };

protected:
    kzlClass_ProgrammaDatabase* Manager() const { return manager_; }

    // Whether the easy-SQL query finds a row in any database; error boxes
    // while the program database is connected.
    bool Exists(const std::string& query) const;
    // The code list with code 1 added when the condition holds.
    static std::string Fail(const std::string& codeList, bool failed);

    // Runs the easy-SQL query on the database index and hands its result to
    // read; 0 when no result came back.
    int LoadRow(const std::string& query, long databaseIndex,
                const std::function<void(kzlClass_EmptyRecordset&)>& read) const;

    // Runs the easy-SQL query on the main database and hands its first row to
    // read; false when it gives no row.
    bool ReadFirstRow(const std::string& query,
                      const std::function<void(kzlClass_EmptyRecordset&)>& read) const;

    // One more than the highest priority of the parent's rows in the table; 1
    // for a parent without rows or when the query cannot be run.
    long NextPriority(const std::string& table, const std::string& parentColumn,
                      long parentKey) const;

    // A new key for the table: the highest over all databases plus one, at
    // least 1.
    long NewKey(const std::string& table, const std::string& keyColumn) const;

    // Runs the statements as one transaction; the commit result.
    int Write(const std::vector<std::string>& statements) const;

    // A table whose rows may use a row: the easy-SQL query that finds them
    // and the words a message names it with.
    struct Use {
        std::string query;
        std::string user;
    };
    // "Kan niet verwijderen: <subject> wordt nog gebruikt door ..." with the
    // users whose query finds a row and the profile templates named;
    // empty when there are none.
    std::string Refusal(const std::string& subject, const std::vector<Use>& uses,
                        const std::vector<std::string>& templates = {}) const;

    // The profile templates whose link lines name the text, case ignored,
    // in order of their names.
    std::vector<std::string> LinkingTemplates(const std::string& name,
                                              const std::vector<TemplateLink>& links) const;
    // "Kan de naam niet wijzigen: <subject> wordt nog gebruikt door ..." when
    // the name differs from the current one and profile templates link the
    // current one: they would lose the link as on a delete. Empty otherwise.
    std::string TemplateRenameRefusal(const std::string& subject, const std::string& current,
                                      const std::string& name,
                                      const std::vector<TemplateLink>& links) const;
    // The text of the first column of the easy-SQL query's first row on the
    // main database; empty without a row.
    std::string FirstText(const std::string& query) const;

    // Refuses a delete while other rows refer to the row: shows the refusal
    // and gives true; false for an empty one.
    bool RefuseDelete(const std::string& refusal) const;

private:
    // "het profieltemplate 'a'" or "de profieltemplates 'a', 'b'".
    static std::string TemplateNames(const std::vector<std::string>& templates);

    kzlClass_ProgrammaDatabase* manager_;
};
