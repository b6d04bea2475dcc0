/*
 * Keeps the conditions that link a data interpretation to criterium units, each row found by the
 * pair of interpretation and unit. The priority is an ordinary column that orders the rows within
 * one interpretation; Move exchanges it between two neighbours. Each write sends a second kind of
 * statement along in the same Write call, which raises the version of the interpretation. The
 * check methods only report codes, and Insert and Update do not call them, so the caller has to do
 * so beforehand.
 */
#include "rorudoz/model/data_criterium_eenheid_tabel.h"

#include "rorudoz/model/code_list.h"
#include "talvenor/shell/programma_database.h"
#include "velto/empty_recordset.h"
#include "velto/sql_text.h"

namespace {

// The table argument is a prefix that includes its dot, such as "data_criteriumeenheid.". Queries
// that also read datainterpretatie need it, since both tables have a datainterpretatieID; an
// UPDATE or DELETE on one table can do without.
std::string dataEenheidFilter(long datainterpretatieID, long criteriumeenheidID,
                              const std::string& table = "") {
    return AddToFilter(AddToFilter("", table + "datainterpretatieID", datainterpretatieID),
                       table + "criteriumeenheidID", criteriumeenheidID);
}

// Gives back a statement and runs nothing; it takes effect only when it is put in a Write list.
std::string interpretatieVersienr(long datainterpretatieID) {
    return IncrementVersienr("datainterpretatie", "datainterpretatieID", datainterpretatieID);
}

std::string setEenheidPriority(long datainterpretatieID, long criteriumeenheidID, long prioriteit) {
    return "UPDATE data_criteriumeenheid SET prioriteit = " + ToODBCStr(prioriteit) + " WHERE " +
           dataEenheidFilter(datainterpretatieID, criteriumeenheidID);
}

} // namespace

std::string kzlClass_DataCriteriumEenheidTabel::Describe(long criteriumeenheidID,
                                                         long datainterpretatieID,
                                                         long databaseIndex) {
    long prioriteit = 0;
    std::string interpretatie, eenheid, voorwaarde;
    // Load takes the interpretation first, the reverse of this method's own parameters. Both are
    // long, so the compiler would not notice a swap.
    if (Load(datainterpretatieID, criteriumeenheidID, prioriteit, interpretatie, eenheid,
             voorwaarde, databaseIndex) <= 0)
        return "";
    return "Criteriumeenheid:\t" + eenheid + "\nDatainterpretatie\t\t" + interpretatie +
           "\n\t(Prioriteit:" + std::to_string(prioriteit) + ")\n" + "Voorwaarde:\t" + voorwaarde;
}

// Priorities are numbered per interpretation, so the same number may occur under different
// interpretations.
long kzlClass_DataCriteriumEenheidTabel::GetNextPriority(long datainterpretatieID) {
    return NextPriority("data_criteriumeenheid", "datainterpretatieID", datainterpretatieID);
}

long kzlClass_DataCriteriumEenheidTabel::MoveUp(long datainterpretatieID, long criteriumeenheidID) {
    return Move(datainterpretatieID, criteriumeenheidID, true);
}

long kzlClass_DataCriteriumEenheidTabel::MoveDown(long datainterpretatieID,
                                                  long criteriumeenheidID) {
    return Move(datainterpretatieID, criteriumeenheidID, false);
}

long kzlClass_DataCriteriumEenheidTabel::Move(long datainterpretatieID, long criteriumeenheidID,
                                              bool up) {
    kzlClass_ProgrammaDatabase* manager = Manager();
    // The current priority is read from the database instead of being passed in, so the exchange
    // starts from the stored value.
    const long current =
        manager->lFetchFirstMember("SELECT data_criteriumeenheid.prioriteit WHERE " +
                                       dataEenheidFilter(datainterpretatieID, criteriumeenheidID),
                                   1, 1, nullptr, 0, nullptr);
    // A row that is not there has no place to exchange.
    if (current == 0)
        return current;
    long neighbourUnit = 0, neighbourPriority = 0;
    // The sort order makes the first row the nearest neighbour. With priorities 1, 3 and 7, moving
    // up from 7 selects 3 and 1 in descending order and takes 3; moving down from 1 selects 3 and
    // 7 in ascending order and also takes 3. Gaps in the numbering therefore do no harm.
    const std::string neighbour =
        "SELECT data_criteriumeenheid.criteriumeenheidID, data_criteriumeenheid.prioriteit "
        "WHERE prioriteit " +
        std::string(up ? "< " : "> ") + std::to_string(current) +
        " AND datainterpretatieID = " + std::to_string(datainterpretatieID) +
        (up ? " ORDER BY prioriteit DESC" : " ORDER BY prioriteit ASC");
    // Without a neighbour the row is already first or last: nothing is written and the version
    // stays as it was.
    if (!ReadFirstRow(neighbour, [&](kzlClass_EmptyRecordset& row) {
            neighbourUnit = row.lGetNextMember();
            neighbourPriority = row.lGetNextMember();
        }))
        return current;
    // Both statements find their row by its unit, not by its priority, so they stay correct while
    // the two rows briefly hold the same number. No temporary priority is needed.
    const std::string moved =
        setEenheidPriority(datainterpretatieID, criteriumeenheidID, neighbourPriority);
    const std::string other = setEenheidPriority(datainterpretatieID, neighbourUnit, current);
    // In both directions the row with the higher number is written first and takes the lower one.
    // Moving up from 5 to 3 sets this row to 3 and then the neighbour to 5; moving down from 3 to
    // 5 sets the neighbour to 3 and then this row to 5.
    if (up)
        Write({moved, other, interpretatieVersienr(datainterpretatieID)});
    else
        Write({other, moved, interpretatieVersienr(datainterpretatieID)});
    return neighbourPriority;
}

std::string kzlClass_DataCriteriumEenheidTabel::CheckReferences(long datainterpretatieID,
                                                                long criteriumeenheidID,
                                                                long prioriteit,
                                                                const std::string&) {
    std::string codes = validCodeList;
    codes = Fail(codes, datainterpretatieID == 0);
    codes = Fail(codes, criteriumeenheidID == 0);
    // Priority 0 is refused, which lets Move read a 0 as a row that is not there.
    codes = Fail(codes, prioriteit == 0);
    codes = Fail(codes, !Exists("SELECT datainterpretatie.datainterpretatieID WHERE " +
                                AddToFilter("", "datainterpretatie.datainterpretatieID",
                                            datainterpretatieID)));
    return codes;
}

std::string kzlClass_DataCriteriumEenheidTabel::CheckInsert(long datainterpretatieID,
                                                            long criteriumeenheidID,
                                                            long prioriteit,
                                                            const std::string& voorwaarde) {
    std::string codes =
        CheckReferences(datainterpretatieID, criteriumeenheidID, prioriteit, voorwaarde);
    // Two separate clashes are tested. If interpretation 4 has unit 7 at priority 2, then adding
    // unit 7 at priority 3 fails here, while adding unit 8 at priority 2 fails on the priority
    // test below.
    codes = Fail(codes, Exists("SELECT data_criteriumeenheid.datainterpretatieID WHERE " +
                               dataEenheidFilter(datainterpretatieID, criteriumeenheidID,
                                                 "data_criteriumeenheid.")));
    const std::string samePriority = AddToFilter(
        AddToFilter("", "data_criteriumeenheid.datainterpretatieID", datainterpretatieID),
        "data_criteriumeenheid.prioriteit", prioriteit);
    return Fail(codes,
                Exists("SELECT data_criteriumeenheid.datainterpretatieID WHERE " + samePriority));
}

// The clash tests of CheckInsert are left out: an existing row would match its own unit and its
// own priority.
std::string kzlClass_DataCriteriumEenheidTabel::CheckUpdate(long datainterpretatieID,
                                                            long criteriumeenheidID,
                                                            long prioriteit,
                                                            const std::string& voorwaarde) {
    return CheckReferences(datainterpretatieID, criteriumeenheidID, prioriteit, voorwaarde);
}

// No lookup is needed, as Delete has no refusal either; the list comes back without a failure.
std::string kzlClass_DataCriteriumEenheidTabel::CheckDelete(long, long) {
    return validCodeList;
}

int kzlClass_DataCriteriumEenheidTabel::Load(long datainterpretatieID, long criteriumeenheidID,
                                             long& prioriteit, std::string& datainterpretatieNaam,
                                             std::string& criteriumeenheid, std::string& voorwaarde,
                                             long databaseIndex) {
    return LoadRow(
        "SELECT data_criteriumeenheid.prioriteit,datainterpretatie.naam,"
        "criteriumeenheid.criteriumeenheid,data_criteriumeenheid.voorwaarde WHERE " +
            dataEenheidFilter(datainterpretatieID, criteriumeenheidID, "data_criteriumeenheid."),
        databaseIndex, [&](kzlClass_EmptyRecordset& row) {
            // Each read takes the next column, so a column added to the SELECT needs its read at
            // the same position.
            prioriteit = row.lGetNextMember();
            datainterpretatieNaam = row.sGetNextMember();
            criteriumeenheid = row.sGetNextMember();
            voorwaarde = row.sGetNextMember();
        });
}

int kzlClass_DataCriteriumEenheidTabel::Insert(long datainterpretatieID, long criteriumeenheidID,
                                               long prioriteit, const std::string& voorwaarde) {
    const std::string insert = "INSERT INTO data_criteriumeenheid (datainterpretatieID,"
                               "criteriumeenheidID,prioriteit,voorwaarde) VALUES (" +
                               std::to_string(datainterpretatieID) + "," +
                               std::to_string(criteriumeenheidID) + "," + ToODBCStr(prioriteit) +
                               "," + ToODBCStr(voorwaarde) + ")";
    // The caller supplies both halves of the key, so there is no new ID to return: 1 stands for
    // success and -1 for a failed write.
    return Write({insert, interpretatieVersienr(datainterpretatieID)}) ? 1 : -1;
}

int kzlClass_DataCriteriumEenheidTabel::Update(long datainterpretatieID, long criteriumeenheidID,
                                               long prioriteit, const std::string& voorwaarde) {
    // Interpretation and unit only select the row and are not changed; a condition for another
    // unit is a different row.
    const std::string update =
        "UPDATE data_criteriumeenheid SET prioriteit = " + ToODBCStr(prioriteit) + "," +
        "voorwaarde = " + ToODBCStr(voorwaarde) + " WHERE " +
        dataEenheidFilter(datainterpretatieID, criteriumeenheidID);
    return Write({update, interpretatieVersienr(datainterpretatieID)});
}

int kzlClass_DataCriteriumEenheidTabel::Delete(long datainterpretatieID, long criteriumeenheidID) {
    return Write({"DELETE FROM data_criteriumeenheid WHERE " +
                      dataEenheidFilter(datainterpretatieID, criteriumeenheidID),
                  interpretatieVersienr(datainterpretatieID)});
}
