/*
 * Keeps the templates of a data representation, where the priority is both the order and, together
 * with the representation, the key of a row. A move therefore changes the key, so callers must go
 * on with the priority that MoveUp or MoveDown returns. Update changes only condition and text and
 * leaves the order to the moves. Each write also raises the version of the representation in the
 * same Write call. The checks return codes and are not run by Insert or Update, so they have to be
 * called beforehand.
 */
#include "rorudoz/model/data_template_tabel.h"

#include "rorudoz/model/code_list.h"
#include "velto/empty_recordset.h"
#include "velto/sql_text.h"

namespace {

// The priority that holds a template while two exchange places.
constexpr long parkingPriority = 0;

// With a table prefix, dot included, the filter suits queries that read datarepresentatie as well,
// where a bare datarepresentatieID would be ambiguous.
std::string templateFilter(long datarepresentatieID, long prioriteit,
                           const std::string& table = "") {
    return AddToFilter(AddToFilter("", table + "datarepresentatieID", datarepresentatieID),
                       table + "prioriteit", prioriteit);
}

std::string representatieVersienr(long datarepresentatieID) {
    return IncrementVersienr("datarepresentatie", "datarepresentatieID", datarepresentatieID);
}

// The statement is unfinished: it ends in WHERE, and the caller must append the filter that picks
// the row.
std::string setTemplatePriority(long prioriteit) {
    return "UPDATE data_template SET prioriteit = " + ToODBCStr(prioriteit) + " WHERE ";
}

} // namespace

std::string kzlClass_DataTemplateTabel::Describe(long prioriteit, long datarepresentatieID,
                                                 long databaseIndex) {
    std::string naam, voorwaarde, templateText;
    // The two arguments change places here: this method receives the priority first, but Load
    // expects the representation first. Both are long, so a mix-up would compile.
    if (Load(datarepresentatieID, prioriteit, naam, voorwaarde, templateText, databaseIndex) <= 0)
        return "";
    return "DataRepresentatie:\t" + naam + "\nVoorwaarde:\t\t" + voorwaarde + "\nTemplate:\t\t" +
           templateText;
}

// The numbering runs separately for each representation.
long kzlClass_DataTemplateTabel::GetNextPriority(long datarepresentatieID) {
    return NextPriority("data_template", "datarepresentatieID", datarepresentatieID);
}

long kzlClass_DataTemplateTabel::MoveUp(long datarepresentatieID, long prioriteit) {
    return Move(datarepresentatieID, prioriteit, true);
}

long kzlClass_DataTemplateTabel::MoveDown(long datarepresentatieID, long prioriteit) {
    return Move(datarepresentatieID, prioriteit, false);
}

long kzlClass_DataTemplateTabel::Move(long datarepresentatieID, long prioriteit, bool up) {
    long neighbour = 0;
    // Sorting away from the given priority puts the nearest neighbour first. With 1, 4 and 6,
    // moving up from 6 finds 4, and moving down from 1 finds 4 as well.
    const std::string query = "SELECT data_template.prioriteit WHERE prioriteit " +
                              std::string(up ? "< " : "> ") + std::to_string(prioriteit) +
                              " AND datarepresentatieID = " + std::to_string(datarepresentatieID) +
                              (up ? " ORDER BY prioriteit DESC" : " ORDER BY prioriteit ASC");
    // The first template cannot go up and the last cannot go down; the priority comes back
    // unchanged and no version is raised.
    if (!ReadFirstRow(query,
                      [&](kzlClass_EmptyRecordset& row) { neighbour = row.lGetNextMember(); }))
        return prioriteit;
    // Both rows are found by their priority, part of the key: one waits at 0
    // while the other takes its place.
    const long parked = up ? prioriteit : neighbour;
    // In both directions the higher priority is parked. For 2 and 3, moving 3 up or 2 down gives
    // the same steps: 3 becomes 0, 2 becomes 3, and 0 becomes 2. Without the parking, both rows
    // would share one priority after the first step, and the next filter would match both.
    const long other = up ? neighbour : prioriteit;
    Write({setTemplatePriority(parkingPriority) + templateFilter(datarepresentatieID, parked),
           setTemplatePriority(parked) + templateFilter(datarepresentatieID, other),
           setTemplatePriority(other) +
               AddToFilter("", "datarepresentatieID", datarepresentatieID) + " AND prioriteit = 0",
           representatieVersienr(datarepresentatieID)});
    return neighbour;
}

std::string kzlClass_DataTemplateTabel::CheckReferences(long datarepresentatieID, long prioriteit,
                                                        const std::string& voorwaarde,
                                                        const std::string& templateText) {
    std::string codes = validCodeList;
    codes = Fail(codes, datarepresentatieID == 0);
    // Refusing priority 0 keeps the parking place free; a template stored there would be moved
    // along with the parked one.
    codes = Fail(codes, prioriteit == 0);
    // Condition and template text are both required, so a template without a condition does not
    // pass.
    codes = Fail(codes, voorwaarde.empty());
    codes = Fail(codes, templateText.empty());
    codes = Fail(codes, !Exists("SELECT datarepresentatie.datarepresentatieID WHERE " +
                                AddToFilter("", "datarepresentatie.datarepresentatieID",
                                            datarepresentatieID)));
    return codes;
}

std::string kzlClass_DataTemplateTabel::CheckInsert(long datarepresentatieID, long prioriteit,
                                                    const std::string& voorwaarde,
                                                    const std::string& templateText) {
    std::string codes = CheckReferences(datarepresentatieID, prioriteit, voorwaarde, templateText);
    // One lookup is enough, since the priority is part of the key: it finds any template that
    // already has this place in the representation.
    return Fail(codes, Exists("SELECT data_template.datarepresentatieID WHERE " +
                              templateFilter(datarepresentatieID, prioriteit, "data_template.")));
}

// The lookup for a taken place is omitted, because the template being updated holds that place
// itself.
std::string kzlClass_DataTemplateTabel::CheckUpdate(long datarepresentatieID, long prioriteit,
                                                    const std::string& voorwaarde,
                                                    const std::string& templateText) {
    return CheckReferences(datarepresentatieID, prioriteit, voorwaarde, templateText);
}

// Both arguments are ignored; no other data is consulted before a template is deleted.
std::string kzlClass_DataTemplateTabel::CheckDelete(long, long) {
    return validCodeList;
}

int kzlClass_DataTemplateTabel::Load(long datarepresentatieID, long prioriteit,
                                     std::string& datarepresentatieNaam, std::string& voorwaarde,
                                     std::string& templateText, long databaseIndex) {
    return LoadRow("SELECT datarepresentatie.naam, data_template.voorwaarde, "
                   "data_template.template  WHERE " +
                       templateFilter(datarepresentatieID, prioriteit, "data_template."),
                   databaseIndex, [&](kzlClass_EmptyRecordset& row) {
                       // The reads must match the column order of the SELECT. All three are
                       // strings, so a wrong order would go unnoticed by the compiler.
                       datarepresentatieNaam = row.sGetNextMember();
                       voorwaarde = row.sGetNextMember();
                       templateText = row.sGetNextMember();
                   });
}

int kzlClass_DataTemplateTabel::Insert(long datarepresentatieID, long prioriteit,
                                       const std::string& voorwaarde,
                                       const std::string& templateText) {
    const std::string insert =
        "INSERT INTO data_template (datarepresentatieID,prioriteit,voorwaarde,template) VALUES (" +
        std::to_string(datarepresentatieID) + "," + std::to_string(prioriteit) + "," +
        ToODBCStr(voorwaarde) + "," + ToODBCStr(templateText) + ")";
    // The key comes entirely from the caller, so the result is only a sign: 1 when written, -1
    // when not.
    return Write({insert, representatieVersienr(datarepresentatieID)}) ? 1 : -1;
}

int kzlClass_DataTemplateTabel::Update(long datarepresentatieID, long prioriteit,
                                       const std::string& voorwaarde,
                                       const std::string& templateText) {
    // The priority appears only in the filter. Changing it here would alter the key and could
    // collide with another template, which is what the steps in Move avoid.
    return Write({"UPDATE data_template SET voorwaarde = " + ToODBCStr(voorwaarde) + "," +
                      "template = " + ToODBCStr(templateText) + " WHERE " +
                      templateFilter(datarepresentatieID, prioriteit),
                  representatieVersienr(datarepresentatieID)});
}

int kzlClass_DataTemplateTabel::Delete(long datarepresentatieID, long prioriteit) {
    // The remaining templates keep their priorities, so a gap can stay behind; Move copes with it
    // because it looks for the nearest number, not the adjacent one.
    return Write(
        {"DELETE FROM data_template WHERE " + templateFilter(datarepresentatieID, prioriteit),
         representatieVersienr(datarepresentatieID)});
}
