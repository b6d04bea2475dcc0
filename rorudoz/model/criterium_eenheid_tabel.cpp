/*
 * Checks, reads and writes the units of a criterium in the table criteriumeenheid. The SQL text is
 * put together here and carried out by helpers such as Exists, LoadRow and Write. Insert and
 * Update do not run the checks themselves, so a caller has to call CheckInsert or CheckUpdate
 * first; Delete does test for itself whether the unit is still in use. Each write also passes a
 * version statement for the criterium that the unit belongs to.
 */
#include "rorudoz/model/criterium_eenheid_tabel.h"

#include "rorudoz/model/code_list.h"
#include "talvenor/shell/programma_database.h"
#include "velto/empty_recordset.h"
#include "velto/sql_text.h"

namespace {

// The one condition that picks a unit by its key, shared by Load, Update and Delete. The empty
// first argument means there is no earlier condition to extend.
std::string eenheidFilter(long criteriumeenheidID) {
    return AddToFilter("", "criteriumeenheidID", criteriumeenheidID);
}

// Selects the rows of `table` that refer to the unit. Like the queries for Exists and LoadRow here
// it has no FROM clause, whereas the query that Delete gives to lFetchFirstMember names its table.
std::string eenheidUsedByQuery(const std::string& table, long criteriumeenheidID) {
    return "SELECT " + table + ".criteriumeenheidID WHERE " +
           AddToFilter("", table + ".criteriumeenheidID", criteriumeenheidID);
}

// Goes into the same Write call as the change to the unit, so that a change to a unit is also
// counted on its criterium.
std::string criteriumVersienr(long criteriumID) {
    return IncrementVersienr("criterium", "criteriumID", criteriumID);
}

} // namespace

std::string kzlClass_CriteriumEenheidTabel::Describe(long criteriumeenheidID, long databaseIndex) {
    long criteriumID = 0;
    std::string criteriumNaam, eenheid, naam, omschrijving;
    // Zero or a negative result means that no row was loaded, and the description is then empty.
    if (Load(criteriumeenheidID, criteriumID, criteriumNaam, eenheid, naam, omschrijving,
             databaseIndex) <= 0)
        return "";
    return "Eenheid:\t" + eenheid + "\nNaam:\t\t" + naam + "\nCriterium:\t" + criteriumNaam +
           "\nOmschrijving:\t" + omschrijving;
}

// The tests shared by CheckInsert and CheckUpdate. Each one runs whatever the earlier ones gave,
// so a single call can report several errors. The description is not tested and may be empty.
std::string kzlClass_CriteriumEenheidTabel::CheckReferences(long criteriumID,
                                                            const std::string& criteriumeenheid,
                                                            const std::string& naam,
                                                            const std::string&) {
    std::string codes = validCodeList;
    codes = Fail(codes, criteriumID == 0);
    codes = Fail(codes, criteriumeenheid.empty());
    codes = Fail(codes, naam.empty());
    // Catches a key that is filled in but has no criterium row behind it.
    codes = Fail(codes, !Exists("SELECT criterium.criteriumID WHERE " +
                                AddToFilter("", "criterium.criteriumID", criteriumID)));
    return codes;
}

std::string kzlClass_CriteriumEenheidTabel::CheckInsert(long criteriumID,
                                                        const std::string& criteriumeenheid,
                                                        const std::string& naam,
                                                        const std::string& omschrijving) {
    std::string codes = CheckReferences(criteriumID, criteriumeenheid, naam, omschrijving);
    // Within one criterium a criteriumeenheid value may occur once. The same value under another
    // criterium is accepted, and so is a repeated naam.
    const std::string same =
        AddToFilter(AddToFilter("", "criteriumeenheid.criteriumID", criteriumID),
                    "criteriumeenheid.criteriumeenheid", criteriumeenheid);
    return Fail(codes, Exists("SELECT criteriumeenheid.criteriumID WHERE " + same));
}

// Runs just the shared tests; the key of the unit plays no part in them.
std::string kzlClass_CriteriumEenheidTabel::CheckUpdate(long, long criteriumID,
                                                        const std::string& criteriumeenheid,
                                                        const std::string& naam,
                                                        const std::string& omschrijving) {
    return CheckReferences(criteriumID, criteriumeenheid, naam, omschrijving);
}

std::string kzlClass_CriteriumEenheidTabel::CheckDelete(long criteriumeenheidID) {
    // Reduces the refusal text to a code: an empty text leaves the list valid.
    return Fail(validCodeList, !DeleteRefusal(criteriumeenheidID).empty());
}

// Pairs each query for a use of the unit with the words that name that use. CheckDelete and Delete
// both rely on this text, so a new table that refers to units has to be added only here.
std::string kzlClass_CriteriumEenheidTabel::DeleteRefusal(long criteriumeenheidID) const {
    return Refusal(
        "de eenheid",
        {{eenheidUsedByQuery("data_criteriumeenheid", criteriumeenheidID),
          "een eenheidsvoorwaarde"},
         {eenheidUsedByQuery("rorudoz_eenheid_weergave", criteriumeenheidID), "een legenda"}});
}

int kzlClass_CriteriumEenheidTabel::Load(long criteriumeenheidID, long& criteriumID,
                                         std::string& criteriumNaam, std::string& criteriumeenheid,
                                         std::string& naam, std::string& omschrijving,
                                         long databaseIndex) {
    return LoadRow("SELECT criteriumeenheid.criteriumID,criterium.naam,"
                   "criteriumeenheid.criteriumeenheid,criteriumeenheid.naam,"
                   "criteriumeenheid.omschrijving WHERE " +
                       eenheidFilter(criteriumeenheidID),
                   databaseIndex, [&](kzlClass_EmptyRecordset& row) {
                       // Each call moves on to the next column, so these lines must keep the order
                       // of the SELECT list above. A column added in one place must be added at
                       // the same position in the other.
                       criteriumID = row.lGetNextMember();
                       criteriumNaam = row.sGetNextMember();
                       criteriumeenheid = row.sGetNextMember();
                       naam = row.sGetNextMember();
                       omschrijving = row.sGetNextMember();
                   });
}

long kzlClass_CriteriumEenheidTabel::Insert(long criteriumID, const std::string& criteriumeenheid,
                                            const std::string& naam,
                                            const std::string& omschrijving) {
    // The key is drawn beforehand because the INSERT states it explicitly and the caller gets it
    // back.
    const long criteriumeenheidID = NewKey("criteriumeenheid", "criteriumeenheidID");
    const std::string insert = "INSERT INTO criteriumeenheid (criteriumeenheidID,criteriumID,"
                               "criteriumeenheid,naam,omschrijving) VALUES (" +
                               std::to_string(criteriumeenheidID) + "," +
                               std::to_string(criteriumID) + "," + ToODBCStr(criteriumeenheid) +
                               "," + ToODBCStr(naam) + "," + ToODBCStr(omschrijving) + ")";
    // Gives the new key, or -1 when the write fails, so a caller can test for a result below 1.
    return Write({insert, criteriumVersienr(criteriumID)}) ? criteriumeenheidID : -1;
}

int kzlClass_CriteriumEenheidTabel::Update(long criteriumeenheidID, long criteriumID,
                                           const std::string& criteriumeenheid,
                                           const std::string& naam,
                                           const std::string& omschrijving) {
    // Writes all columns except the key, so the caller must pass the current value of those that
    // should stay the same.
    const std::string update =
        "UPDATE criteriumeenheid SET criteriumID = " + std::to_string(criteriumID) + "," +
        "criteriumeenheid = " + ToODBCStr(criteriumeenheid) + "," + "naam = " + ToODBCStr(naam) +
        "," + "omschrijving = " + ToODBCStr(omschrijving) + " WHERE " +
        eenheidFilter(criteriumeenheidID);
    return Write({update, criteriumVersienr(criteriumID)});
}

int kzlClass_CriteriumEenheidTabel::Delete(long criteriumeenheidID) {
    // The use of the unit is tested again here, so a delete without a prior CheckDelete is also
    // stopped; 0 then tells that nothing was deleted.
    if (RefuseDelete(DeleteRefusal(criteriumeenheidID)))
        return 0;
    kzlClass_ProgrammaDatabase* manager = Manager();
    // Must come before the delete: the version statement needs the criterium, and the unit's row
    // is the place where its ID is stored.
    const long criteriumID = manager->lFetchFirstMember(
        "SELECT criteriumID FROM criteriumeenheid WHERE criteriumeenheidID = " +
            std::to_string(criteriumeenheidID),
        1, manager->IsConnected(), nullptr, 0, nullptr);
    return Write({"DELETE FROM criteriumeenheid WHERE " + eenheidFilter(criteriumeenheidID),
                  criteriumVersienr(criteriumID)});
}
