/*
 * Turns criteria into SQL text and back: the check methods return a list of codes, Load fills the
 * caller's variables, and Insert, Update and Delete pass their statements to Write as one list.
 * Insert and Update do not run the checks themselves, so a caller has to call CheckInsert or
 * CheckUpdate first. Deletion is different: CheckDelete and Delete both ask DeleteRefusal, so the
 * code shown beforehand and the refusal itself rest on the same queries.
 */
#include "rorudoz/model/criterium_tabel.h"

#include "rorudoz/model/code_list.h"
#include "velto/empty_recordset.h"
#include "velto/sql_text.h"

namespace {

std::string criteriumFilter(long criteriumID) {
    return AddToFilter("", "criteriumID", criteriumID);
}

// The column is qualified with the table that is searched, since that prefix is the only place
// where the query names its table. For "rorudoz" and criterium 5 it selects rorudoz.criteriumID,
// filtered on that same column.
std::string criteriumUsedByQuery(const std::string& table, long criteriumID) {
    return "SELECT " + table + ".criteriumID WHERE " +
           AddToFilter("", table + ".criteriumID", criteriumID);
}

} // namespace

std::string kzlClass_CriteriumTabel::Describe(long criteriumID, long databaseIndex) {
    long orientatieID = 0, versienr = 0;
    std::string orientatie, naam, omschrijving;
    if (Load(criteriumID, orientatieID, orientatie, naam, omschrijving, versienr, databaseIndex) <=
        0)
        return "";
    // The escape \xEB is the single byte for e with diaeresis in Latin-1. A hex escape takes in
    // every hex digit after it and ends here only because "n" is not one.
    return "Criterium:\t" + naam + "\nOri\xEBntatie:\t" + orientatie + "\nOmschrijving:\t" +
           omschrijving + "\nVersie " + std::to_string(versienr);
}

std::string kzlClass_CriteriumTabel::CheckReferences(long orientatieID, const std::string& naam,
                                                     const std::string&) {
    std::string codes = validCodeList;
    codes = Fail(codes, orientatieID == 0);
    codes = Fail(codes, naam.empty());
    // A nonzero ID is not enough: the orientation must also be found in ref_orientatie.
    codes = Fail(codes, !Exists("SELECT ref_orientatie.orientatieID WHERE " +
                                AddToFilter("", "orientatieID", orientatieID)));
    return codes;
}

std::string kzlClass_CriteriumTabel::CheckInsert(long orientatieID, const std::string& naam,
                                                 const std::string& omschrijving) {
    std::string codes = CheckReferences(orientatieID, naam, omschrijving);
    // The name must be new among all criteria, whatever their orientation, because the filter
    // holds the name alone.
    return Fail(codes,
                Exists("SELECT criterium.naam WHERE " + AddToFilter("", "criterium.naam", naam)));
}

// The name lookup of CheckInsert is not repeated here: a criterion that keeps its name would find
// its own row.
std::string kzlClass_CriteriumTabel::CheckUpdate(long, long orientatieID, const std::string& naam,
                                                 const std::string& omschrijving) {
    return CheckReferences(orientatieID, naam, omschrijving);
}

std::string kzlClass_CriteriumTabel::CheckDelete(long criteriumID) {
    return Fail(validCodeList, !DeleteRefusal(criteriumID).empty());
}

// An empty result means that neither query found a use; CheckDelete and Delete both depend on that
// meaning.
std::string kzlClass_CriteriumTabel::DeleteRefusal(long criteriumID) const {
    return Refusal(
        "het criterium",
        {{criteriumUsedByQuery("datainterpretatie", criteriumID), "een datainterpretatie"},
         {criteriumUsedByQuery("rorudoz", criteriumID), "een legenda"}});
}

int kzlClass_CriteriumTabel::Load(long criteriumID, long& orientatieID, std::string& orientatie,
                                  std::string& naam, std::string& omschrijving, long& versienr,
                                  long databaseIndex) {
    const int criterion = LoadRow("SELECT criterium.naam, criterium.omschrijving,"
                                  "criterium.interpretatie_orientatieID,criterium.versienr WHERE " +
                                      criteriumFilter(criteriumID),
                                  databaseIndex, [&](kzlClass_EmptyRecordset& row) {
                                      // The members are read one after another, so these lines
                                      // must keep the order of the columns in the SELECT.
                                      naam = row.sGetNextMember();
                                      omschrijving = row.sGetNextMember();
                                      orientatieID = row.lGetNextMember();
                                      versienr = row.lGetNextMember();
                                  });
    if (!criterion)
        return 0;
    // This needs the orientatieID that the first read filled in. Its result is not tested: once
    // the criterion is found, Load returns 1.
    LoadRow("SELECT ref_orientatie.orientatie WHERE " +
                AddToFilter("", "ref_orientatie.orientatieID", orientatieID),
            databaseIndex,
            [&](kzlClass_EmptyRecordset& row) { orientatie = row.sGetNextMember(); });
    return 1;
}

long kzlClass_CriteriumTabel::Insert(long orientatieID, const std::string& naam,
                                     const std::string& omschrijving) {
    const long criteriumID = NewKey("criterium", "criteriumID");
    // A new criterion starts at version 0, and Update raises it from there. The key is chosen
    // beforehand, so it can be returned without reading the row back; -1 reports a failed write.
    const std::string insert = "INSERT INTO criterium (criteriumID,interpretatie_orientatieID,naam,"
                               "omschrijving,versienr) VALUES (" +
                               std::to_string(criteriumID) + "," + std::to_string(orientatieID) +
                               "," + ToODBCStr(naam) + "," + ToODBCStr(omschrijving) + ",0)";
    return Write({insert}) ? criteriumID : -1;
}

int kzlClass_CriteriumTabel::Update(long criteriumID, long orientatieID, const std::string& naam,
                                    const std::string& omschrijving) {
    const std::string update =
        "UPDATE criterium SET interpretatie_orientatieID = " + std::to_string(orientatieID) + "," +
        "naam = " + ToODBCStr(naam) + "," + "omschrijving = " + ToODBCStr(omschrijving) +
        " WHERE " + criteriumFilter(criteriumID);
    return Write({update, IncrementVersienr("criterium", "criteriumID", criteriumID)});
}

int kzlClass_CriteriumTabel::Delete(long criteriumID) {
    if (RefuseDelete(DeleteRefusal(criteriumID)))
        return 0;
    // The units go first, because they point to the criterion by criteriumID.
    return Write({"DELETE FROM criteriumeenheid WHERE " + criteriumFilter(criteriumID),
                  "DELETE FROM criterium WHERE " + criteriumFilter(criteriumID)});
}
