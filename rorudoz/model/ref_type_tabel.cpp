/*
 * Reads, checks and writes the rows of ref_type, each a type name with a description. The Check
 * methods return a code list, where validCodeList means that nothing failed, and write nothing.
 * Insert and Update do not call them, so a caller that wants those tests runs them first. Delete
 * does its own test: it asks DeleteRefusal, which CheckDelete also uses, so both refuse the same
 * types.
 */
#include "rorudoz/model/ref_type_tabel.h"

#include "rorudoz/model/code_list.h"
#include "velto/empty_recordset.h"
#include "velto/sql_text.h"

namespace {

std::string refTypeFilter(long typeID) {
    return AddToFilter("", "typeID", typeID);
}

// Looks for rows of the given table that still refer to the type; the table name goes into the
// statement as it stands, so pass a plain table name.
std::string refTypeUsedByQuery(const std::string& table, long typeID) {
    return "SELECT " + table + ".typeID WHERE " + AddToFilter("", table + ".typeID", typeID);
}

} // namespace

std::string kzlClass_RefTypeTabel::Describe(long typeID, long databaseIndex) {
    std::string type, omschrijving;
    if (Load(typeID, type, omschrijving, databaseIndex) != 1)
        return "";
    return type + "\n" + omschrijving;
}

std::string kzlClass_RefTypeTabel::CheckReferences(const std::string& type, const std::string&) {
    return Fail(validCodeList, type.empty());
}

std::string kzlClass_RefTypeTabel::CheckInsert(const std::string& type,
                                               const std::string& omschrijving) {
    std::string codes = CheckReferences(type, omschrijving);
    // A name already taken adds a code here only; in CheckUpdate a row that keeps its own name
    // would find itself.
    return Fail(codes, Exists("SELECT ref_type.type WHERE " + AddToFilter("", "type", type)));
}

std::string kzlClass_RefTypeTabel::CheckUpdate(long, const std::string& type,
                                               const std::string& omschrijving) {
    return CheckReferences(type, omschrijving);
}

std::string kzlClass_RefTypeTabel::CheckDelete(long typeID) {
    return Fail(validCodeList, !DeleteRefusal(typeID).empty());
}

std::string kzlClass_RefTypeTabel::DeleteRefusal(long typeID) const {
    return Refusal("het waardetype",
                   {{refTypeUsedByQuery("data_object", typeID), "een data-object"},
                    {refTypeUsedByQuery("ref_parameter", typeID), "een parameter"}});
}

int kzlClass_RefTypeTabel::Load(long typeID, std::string& type, std::string& omschrijving,
                                long databaseIndex) {
    return LoadRow("SELECT ref_type.type,ref_type.omschrijving WHERE " +
                       AddToFilter("", "ref_type.typeID", typeID),
                   databaseIndex, [&](kzlClass_EmptyRecordset& row) {
                       // The getters step through the columns, so these reads must keep the order
                       // of the SELECT list.
                       type = row.sGetNextMember();
                       omschrijving = row.sGetNextMember();
                   });
}

long kzlClass_RefTypeTabel::Insert(const std::string& type, const std::string& omschrijving) {
    const long typeID = NewKey("ref_type", "typeID");
    const std::string insert = "INSERT INTO ref_type (typeID,type,omschrijving) VALUES (" +
                               std::to_string(typeID) + "," + ToODBCStr(type) + "," +
                               ToODBCStr(omschrijving) + ")";
    // The caller gets the new key, or -1 when the write fails, and not the result of Write itself.
    return Write({insert}) ? typeID : -1;
}

int kzlClass_RefTypeTabel::Update(long typeID, const std::string& type,
                                  const std::string& omschrijving) {
    return Write({"UPDATE ref_type SET type = " + ToODBCStr(type) + "," +
                  "omschrijving = " + ToODBCStr(omschrijving) + " WHERE " + refTypeFilter(typeID)});
}

int kzlClass_RefTypeTabel::Delete(long typeID) {
    if (RefuseDelete(DeleteRefusal(typeID)))
        return 0;
    // The value list goes first because its rows refer to the type by typeID.
    return Write({"DELETE FROM waardenlijst WHERE " + refTypeFilter(typeID),
                  "DELETE FROM ref_type WHERE " + refTypeFilter(typeID)});
}
