/*
 * Keeps the list of values per type through SQL texts handed to the table base class. The Check
 * methods build up a code list, and the writing methods run their statement without calling those
 * checks, so a caller who wants them has to ask first. A value has no number of its own: type and
 * text together select it.
 */
#include "rorudoz/model/waardenlijst_tabel.h"

#include "rorudoz/model/code_list.h"
#include "talvenor/shell/programma_database.h"
#include "velto/empty_recordset.h"
#include "velto/sql_text.h"

namespace {

std::string valueFilter(long typeID, const std::string& waarde) {
    return AddToFilter(AddToFilter("", "typeID", typeID), "waarde", waarde);
}

} // namespace

std::string kzlClass_WaardenlijstTabel::Describe(long typeID, long databaseIndex) {
    // Each value ends with a newline, so "a" and "b" give "\tWaarden:a\nb\n". A type without
    // values gives an empty text without the heading.
    std::string values;
    LoadRow("SELECT waardenlijst.waarde WHERE " + AddToFilter("", "typeID", typeID) +
                " ORDER BY waarde ASC",
            databaseIndex, [&](kzlClass_EmptyRecordset& rows) {
                while (!rows.IsEOF()) {
                    values += rows.sGetNextMember() + "\n";
                    rows.MoveNext();
                }
            });
    return values.empty() ? "" : "\tWaarden:" + values;
}

std::string kzlClass_WaardenlijstTabel::CheckReferences(long typeID, const std::string& waarde,
                                                        const std::string&) {
    // The codes pass through every check in turn and none returns early, so one call can report
    // several problems.
    std::string codes = validCodeList;
    codes = Fail(codes, typeID == 0);
    codes = Fail(codes, waarde.empty());
    codes =
        Fail(codes, !Exists("SELECT ref_type.typeID WHERE " + AddToFilter("", "typeID", typeID)));
    return codes;
}

std::string kzlClass_WaardenlijstTabel::CheckInsert(long typeID, const std::string& waarde,
                                                    const std::string& omschrijving) {
    std::string codes = CheckReferences(typeID, waarde, omschrijving);
    // Adds the duplicate test, which needs both type and value, after the shared checks.
    return Fail(codes, Exists("SELECT waardenlijst.typeID WHERE " + valueFilter(typeID, waarde)));
}

std::string kzlClass_WaardenlijstTabel::CheckUpdate(long typeID, const std::string&,
                                                    const std::string& newWaarde,
                                                    const std::string& omschrijving) {
    return CheckReferences(typeID, newWaarde, omschrijving);
}

std::string kzlClass_WaardenlijstTabel::CheckDelete(long typeID, const std::string&) {
    const long count = Manager()->NumberInTable("SELECT waardenlijst.typeID WHERE " +
                                                    AddToFilter("", "typeID", typeID),
                                                1, Manager()->IsConnected(), nullptr, 0);
    // Counts all values of the type, whichever one is to go: with 2 one remains, with 1 the delete
    // is refused.
    return Fail(validCodeList, count < 2);
}

int kzlClass_WaardenlijstTabel::Insert(long typeID, const std::string& waarde,
                                       const std::string& omschrijving) {
    const std::string insert = "INSERT INTO waardenlijst (typeID,waarde,omschrijving) VALUES (" +
                               std::to_string(typeID) + "," + ToODBCStr(waarde) + "," +
                               ToODBCStr(omschrijving) + ")";
    // Turns the outcome into 1 or -1, while Update and Delete return what Write gives.
    return Write({insert}) ? 1 : -1;
}

int kzlClass_WaardenlijstTabel::Update(long typeID, const std::string& oldWaarde,
                                       const std::string& newWaarde,
                                       const std::string& omschrijving) {
    // The filter uses the old value and SET the new one, so the text that identifies the row can
    // itself be changed.
    return Write({"UPDATE waardenlijst SET  waarde = " + ToODBCStr(newWaarde) +
                  ", omschrijving = " + ToODBCStr(omschrijving) + " WHERE " +
                  valueFilter(typeID, oldWaarde)});
}

int kzlClass_WaardenlijstTabel::Delete(long typeID, const std::string& waarde) {
    return Write({"DELETE FROM waardenlijst WHERE " + valueFilter(typeID, waarde)});
}
