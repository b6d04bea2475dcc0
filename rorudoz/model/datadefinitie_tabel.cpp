/*
 * Keeps the rows of `datadefinitie`: tests input, reads a row, and builds the SQL that adds,
 * changes or removes one. The Check methods return a code list and write nothing, and Insert and
 * Update do not call them, so a caller has to run the checks first. Delete does test for itself,
 * through the same DeleteRefusal that CheckDelete uses. The statements of one operation go to a
 * single Write call, and a new row starts at version 0.
 */
#include "rorudoz/model/datadefinitie_tabel.h"

#include "rorudoz/model/code_list.h"
#include "velto/empty_recordset.h"
#include "velto/sql_text.h"

namespace {

std::string definitieFilter(long datadefinitieID) {
    return AddToFilter("", "datadefinitieID", datadefinitieID);
}

// The table name goes into the text as it stands, so pass a fixed name. With `datarepresentatie`
// the query selects and filters on `datarepresentatie.datadefinitieID`; there is no FROM clause,
// so the prefix is what names the table.
std::string definitieUsedByQuery(const std::string& table, long datadefinitieID) {
    return "SELECT " + table + ".datadefinitieID WHERE " +
           AddToFilter("", table + ".datadefinitieID", datadefinitieID);
}

} // namespace

std::string kzlClass_DatadefinitieTabel::Describe(long datadefinitieID, long databaseIndex) {
    long orientatieID = 0, versienr = 0;
    std::string orientatie, naam, omschrijving;
    if (Load(datadefinitieID, orientatieID, orientatie, naam, omschrijving, versienr,
             databaseIndex) <= 0)
        return "";
    // The hex escape ends at the `n` because that is not a hex digit; a letter from a to f right
    // after it would be taken into the escape.
    return "Datadefinitie:\t" + naam + "\n" + "Data-ori\xEBntatie:\t" + orientatie + "\n" +
           "Omschrijving:\t" + omschrijving + "\n" + "Versie " + std::to_string(versienr);
}

// The tests do not stop at the first failure: the list passes through all three, so one call
// covers both an empty name and a missing orientation. The description is not tested and may be
// empty.
std::string kzlClass_DatadefinitieTabel::CheckReferences(long orientatieID, const std::string& naam,
                                                         const std::string&) {
    std::string codes = validCodeList;
    codes = Fail(codes, naam.empty());
    codes = Fail(codes, orientatieID == 0);
    // A nonzero ID is not enough, it must also occur in `ref_orientatie`.
    codes = Fail(codes, !Exists("SELECT ref_orientatie.orientatieID WHERE " +
                                AddToFilter("", "orientatieID", orientatieID)));
    return codes;
}

std::string kzlClass_DatadefinitieTabel::CheckInsert(long orientatieID, const std::string& naam,
                                                     const std::string& omschrijving) {
    std::string codes = CheckReferences(orientatieID, naam, omschrijving);
    return Fail(codes, Exists("SELECT datadefinitie.naam WHERE " +
                              AddToFilter("", "datadefinitie.naam", naam)));
}

// Leaves out CheckInsert's test for an existing name, because a row saved under its unchanged name
// would find itself.
std::string kzlClass_DatadefinitieTabel::CheckUpdate(long, long orientatieID,
                                                     const std::string& naam,
                                                     const std::string& omschrijving) {
    return CheckReferences(orientatieID, naam, omschrijving);
}

std::string kzlClass_DatadefinitieTabel::CheckDelete(long datadefinitieID) {
    return Fail(validCodeList, !DeleteRefusal(datadefinitieID).empty());
}

// An empty result means that nothing stands in the way; CheckDelete relies on that. A new table
// that refers to definitions needs its own query and Dutch phrase here.
std::string kzlClass_DatadefinitieTabel::DeleteRefusal(long datadefinitieID) const {
    return Refusal(
        "de datadefinitie",
        {{definitieUsedByQuery("datainterpretatie", datadefinitieID), "een datainterpretatie"},
         {definitieUsedByQuery("datarepresentatie", datadefinitieID), "een datarepresentatie"},
         {definitieUsedByQuery("rorudoz_datadefinitie", datadefinitieID), "een legenda"}});
}

int kzlClass_DatadefinitieTabel::Load(long datadefinitieID, long& orientatieID,
                                      std::string& orientatie, std::string& naam,
                                      std::string& omschrijving, long& versienr,
                                      long databaseIndex) {
    return LoadRow("SELECT datadefinitie.naam,datadefinitie.omschrijving, "
                   "datadefinitie.data_orientatieID, ref_orientatie.orientatie,"
                   "datadefinitie.versienr WHERE " +
                       definitieFilter(datadefinitieID),
                   databaseIndex, [&](kzlClass_EmptyRecordset& row) {
                       // Values are taken by position, so these reads must keep the order of the
                       // SELECT columns.
                       naam = row.sGetNextMember();
                       omschrijving = row.sGetNextMember();
                       orientatieID = row.lGetNextMember();
                       orientatie = row.sGetNextMember();
                       versienr = row.lGetNextMember();
                   });
}

// Returns the new key, which the caller cannot know beforehand, or -1 when the write fails. Key 12
// with orientation 3 gives VALUES (12,3,name,description, 0).
long kzlClass_DatadefinitieTabel::Insert(long orientatieID, const std::string& naam,
                                         const std::string& omschrijving) {
    const long datadefinitieID = NewKey("datadefinitie", "datadefinitieID");
    const std::string insert = "INSERT INTO datadefinitie (datadefinitieID,data_orientatieID,naam,"
                               "omschrijving,versienr) VALUES (" +
                               std::to_string(datadefinitieID) + "," +
                               std::to_string(orientatieID) + "," + ToODBCStr(naam) + "," +
                               ToODBCStr(omschrijving) + ", 0)";
    return Write({insert}) ? datadefinitieID : -1;
}

int kzlClass_DatadefinitieTabel::Update(long datadefinitieID, long orientatieID,
                                        const std::string& naam, const std::string& omschrijving) {
    const std::string update = "UPDATE datadefinitie SET naam = " + ToODBCStr(naam) + "," +
                               "data_orientatieID = " + std::to_string(orientatieID) + "," +
                               "omschrijving = " + ToODBCStr(omschrijving) + " WHERE " +
                               definitieFilter(datadefinitieID);
    return Write({update, IncrementVersienr("datadefinitie", "datadefinitieID", datadefinitieID)});
}

int kzlClass_DatadefinitieTabel::Delete(long datadefinitieID) {
    // Tested again here, so a caller that skipped CheckDelete still cannot remove a definition in
    // use; 0 then means nothing was written.
    if (RefuseDelete(DeleteRefusal(datadefinitieID)))
        return 0;
    // The data objects go first, so that none is left pointing at a definition that no longer
    // exists.
    return Write({"DELETE FROM data_object WHERE " + definitieFilter(datadefinitieID),
                  "DELETE FROM datadefinitie WHERE " + definitieFilter(datadefinitieID)});
}
