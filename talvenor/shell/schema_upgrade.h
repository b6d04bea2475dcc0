#pragma once

#include <string>
#include <vector>

// The steps that bring an older program database to the current schema
// version, as SQL that runs on SQLite and PostgreSQL alike.
//
// The central database (Main) holds the shared rows under positive
// identifiers, the local one (User) its copies under the negated ones; rows
// only the central database needs (new data definitions with their objects,
// criteria and interpretations) are added to Main only, the local database
// gets them through the synchronisation.
//
// Every insert is skipped when its row is there already, and a row that
// refers to a definition looks that definition up by name in the same
// statement: a step can run on any database of its version, and its
// statements belong in one transaction.

enum class DatabaseRole { Main, User };

// "Main" or "User", as messages name the database.
const char* RoleText(DatabaseRole role);

struct SchemaUpgradeStep {
    // The step runs on a database whose version value is below this number.
    double number;
    // The version text the step writes.
    const char* version;
    // Where the progress bar stands when the step begins.
    int barStart;
};

// Positions of the progress bar of a whole upgrade.
constexpr int schemaUpgradeBarSteps = 63;
constexpr const char* currentSchemaVersion = "1.80";
// A database at or above this value needs no upgrade.
constexpr double currentSchemaVersionValue = 1.8;

// The version text of a program database (empty when it has none).
constexpr const char* schemaVersionQuery =
    "SELECT waarde FROM s_database WHERE parameter = 'database_version'";

// The steps in the order they run.
const std::vector<SchemaUpgradeStep>& SchemaUpgradeSteps();

// The statements of a step for a database of the role, the version row last.
std::vector<std::string> SchemaUpgradeStatements(const SchemaUpgradeStep& step, DatabaseRole role);

// The value of a version text: "," read as "."; an empty text is 0.
double SchemaVersionValue(const std::string& version);

// Profile-template rows of the form before the template editor's: a single
// value without its second value, an empty text as '' instead of one blank,
// a font without its character set. A copy of such a template, written by
// the editor, would differ from its original; the start brings them to the
// editor's form once.
// How many rows of a database are of that form.
std::string OlderTemplateRowsQuery();
// The statements that bring them to the editor's form, in one transaction.
const std::vector<std::string>& TemplateRowUpgradeStatements();
