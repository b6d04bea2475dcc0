/*
 * Shared groundwork of the record objects: reading rows, finding out what still uses a row, and
 * writing. Single results pass through LoadRow, which closes the recordset itself; ReadFirstRow
 * adds the test for an empty result, and FirstText and NextPriority build on that. The refusal
 * methods return a message, with the empty string meaning that the change may go ahead, and
 * RefuseDelete turns such a message into a box and a yes or no. Write sends a list of statements
 * as one transaction.
 */
#include "rorudoz/model/logische_tabel.h"

#include "rorudoz/model/code_list.h"
#include "talvenor/shell/programma_database.h"
#include "velto/empty_recordset.h"
#include "velto/sql_text.h"

namespace {
constexpr const char* messageCaption = "rorudoz";
}

// Builds the text and runs nothing; the caller has to execute it, for instance as one of the
// statements of Write. The database does the addition, so the current number need not be read
// first.
std::string IncrementVersienr(const std::string& table, const std::string& keyColumn,
                              long keyValue) {
    return "UPDATE " + table + " SET " + "versienr = versienr + 1  WHERE " +
           AddToFilter("", keyColumn, keyValue);
}

// The text counts keys without the database index: three arguments make two key columns.
std::string kzlClass_LogischeTabel::Describe(long, long, long) {
    return "kzlClass_LogischeTabel (2 key cols)";
}

std::string kzlClass_LogischeTabel::Describe(long, long) {
    return "kzlClass_LogischeTabel (1 key col)";
}

// Without an override no use is looked for, so the row may go.
std::string kzlClass_LogischeTabel::DeleteRefusal(long) const {
    return {};
}

std::string kzlClass_LogischeTabel::Refusal(const std::string& subject,
                                            const std::vector<Use>& uses,
                                            const std::vector<std::string>& templates) const {
    std::string users;
    // All uses are queried, not just up to the first hit, so that the message names them together.
    // Hits A and B with one template x give "A en B en het profieltemplate 'x'".
    for (const Use& use : uses)
        if (Exists(use.query))
            users += (users.empty() ? "" : " en ") + use.user;
    if (!templates.empty())
        users += (users.empty() ? "" : " en ") + TemplateNames(templates);
    if (users.empty())
        return {};
    return "Kan niet verwijderen: " + subject + " wordt nog gebruikt door " + users + ".";
}

std::string
kzlClass_LogischeTabel::TemplateRenameRefusal(const std::string& subject,
                                              const std::string& current, const std::string& name,
                                              const std::vector<TemplateLink>& links) const {
    // This comparison minds case while LinkingTemplates ignores it: changing "Zand" to "zand"
    // counts as a rename and is refused when a template links the name.
    if (name == current)
        return {};
    const std::vector<std::string> templates = LinkingTemplates(current, links);
    if (templates.empty())
        return {};
    return "Kan de naam niet wijzigen: " + subject + " wordt nog gebruikt door " +
           TemplateNames(templates) + ".";
}

std::string kzlClass_LogischeTabel::TemplateNames(const std::vector<std::string>& templates) {
    std::string names;
    for (const std::string& name : templates)
        names += (names.empty() ? "'" : ", '") + name + "'";
    // Both callers pass at least one name; an empty list would come out as the plural without
    // names.
    return (templates.size() == 1 ? "het profieltemplate " : "de profieltemplates ") + names;
}

std::vector<std::string>
kzlClass_LogischeTabel::LinkingTemplates(const std::string& name,
                                         const std::vector<TemplateLink>& links) const {
    std::vector<std::string> templates;
    if (name.empty())
        return templates;
    // A local database keeps the parameters under negated ids: the list is
    // known by its code.
    std::string lines;
    // Makes one parenthesised condition per link, joined by OR. The links must hold at least one
    // entry to fill the group in the query below.
    for (const TemplateLink& link : links)
        lines += std::string(lines.empty() ? "" : " OR ") + "(" +
                 AddToFilter("", "ref_parameter.parameter_code", std::string(link.listCode)) +
                 " AND lower(parameter." + link.column + ") = lower(" + ToODBCStr(name) + "))";
    // The parentheses around the OR group matter: AND binds tighter, so without them the later
    // alternatives would escape the joins between the three tables. DISTINCT names a template once
    // even if several of its lines match.
    kzlClass_EmptyRecordset* rows = manager_->Query(
        "SELECT DISTINCT template.naam FROM template, parameter, ref_parameter WHERE "
        "parameter.templateID = template.templateID AND "
        "parameter.parameterID = ref_parameter.parameterID AND (" +
            lines + ") ORDER BY template.naam",
        manager_->IsConnected(), nullptr, 1);
    if (!rows)
        return templates;
    for (; !rows->IsEOF(); rows->MoveNext())
        templates.push_back(rows->sGetNextMember());
    manager_->CloseQuery(rows);
    return templates;
}

std::string kzlClass_LogischeTabel::FirstText(const std::string& query) const {
    std::string text;
    ReadFirstRow(query, [&](kzlClass_EmptyRecordset& row) { text = row.sGetNextMember(); });
    return text;
}

bool kzlClass_LogischeTabel::Exists(const std::string& query) const {
    return manager_->InTable(query, 1, manager_->IsConnected(), nullptr, 0) != 0;
}

std::string kzlClass_LogischeTabel::Fail(const std::string& codeList, bool failed) {
    // An unfailed check returns the list unchanged, so a caller can pass the result of one check
    // into the next.
    return failed ? AddErrorCode(codeList, 1) : codeList;
}

// The result 1 says that a recordset came back, not that it has a row, so read must test IsEOF
// itself. The recordset is closed right after read returns and must not be kept.
int kzlClass_LogischeTabel::LoadRow(
    const std::string& query, long databaseIndex,
    const std::function<void(kzlClass_EmptyRecordset&)>& read) const {
    kzlClass_EmptyRecordset* result = manager_->EasyQuery(query, 1, nullptr, databaseIndex);
    if (!result)
        return 0;
    read(*result);
    manager_->CloseQuery(result);
    return 1;
}

bool kzlClass_LogischeTabel::ReadFirstRow(
    const std::string& query, const std::function<void(kzlClass_EmptyRecordset&)>& read) const {
    // Stays false both when the query gives no recordset and when the recordset is empty.
    bool found = false;
    LoadRow(query, 1, [&](kzlClass_EmptyRecordset& row) {
        found = !row.IsEOF();
        if (found)
            read(row);
    });
    return found;
}

long kzlClass_LogischeTabel::NextPriority(const std::string& table, const std::string& parentColumn,
                                          long parentKey) const {
    // Starting from 0 makes the first priority 1. Gaps are not filled: rows with 1, 2 and 5 give
    // 6.
    long highest = 0;
    ReadFirstRow("SELECT " + table + ".prioriteit WHERE " +
                     AddToFilter("", parentColumn, parentKey) + " ORDER BY prioriteit DESC",
                 [&](kzlClass_EmptyRecordset& row) { highest = row.lGetNextMember(); });
    return highest + 1;
}

long kzlClass_LogischeTabel::NewKey(const std::string& table, const std::string& keyColumn) const {
    long key = manager_->GenerateID(table, keyColumn, "", manager_->IsConnected(), nullptr, 0);
    // A generated number below 1 is raised: 0 or -3 becomes 1, while 8 stays 8.
    return key < 1 ? 1 : key;
}

int kzlClass_LogischeTabel::Write(const std::vector<std::string>& statements) const {
    // The first statement opens the transaction, which is why the loop starts at index 1. An empty
    // list or a failed opening gives 0 before anything is added.
    if (statements.empty() || !manager_->NewTransaction(statements.front()))
        return 0;
    for (std::size_t index = 1; index < statements.size(); ++index)
        manager_->AddToTransaction(statements[index]);
    return manager_->CommitTransaction(0, 1);
}

bool kzlClass_LogischeTabel::RefuseDelete(const std::string& refusal) const {
    if (refusal.empty())
        return false;
    if (platform::MessageSink* sink = manager_->GetMessageSink())
        sink->show(refusal, messageCaption, platform::Buttons::Ok, platform::Icon::Warning);
    // The delete is refused even when there is no sink to show the reason.
    return true;
}
