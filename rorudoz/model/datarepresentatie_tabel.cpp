/*
 * Keeps the rows of `datarepresentatie`, each a named way of showing one data definition. The
 * Check methods judge input and return codes; Insert and Update write without calling them, so the
 * caller runs them first. Unlike definitions and interpretations, a representation has no version
 * in these statements and nothing blocks its removal: Delete takes the rows of `data_template`
 * that belong to it along.
 */
#include "rorudoz/model/datarepresentatie_tabel.h"

#include "rorudoz/model/code_list.h"
#include "velto/empty_recordset.h"
#include "velto/sql_text.h"

namespace {

std::string representatieFilter(long datarepresentatieID) {
    return AddToFilter("", "datarepresentatieID", datarepresentatieID);
}

} // namespace

std::string kzlClass_DatarepresentatieTabel::Describe(long datarepresentatieID,
                                                      long databaseIndex) {
    long datadefinitieID = 0;
    std::string datadefinitieNaam, naam, omschrijving;
    // Load gives 0 or less when there is no row to show, and the description is then empty text.
    if (Load(datarepresentatieID, datadefinitieID, datadefinitieNaam, naam, omschrijving,
             databaseIndex) <= 0)
        return "";
    return "Data Definitie:\t\t" + datadefinitieNaam + "\nData Representatie:\t" + naam + "\n" +
           omschrijving;
}

// Tests that a definition is chosen and a name given, without looking the definition up. The
// description is ignored and may be empty.
std::string kzlClass_DatarepresentatieTabel::CheckReferences(long datadefinitieID,
                                                             const std::string& naam,
                                                             const std::string&) {
    std::string codes = validCodeList;
    codes = Fail(codes, datadefinitieID == 0);
    codes = Fail(codes, naam.empty());
    return codes;
}

std::string kzlClass_DatarepresentatieTabel::CheckInsert(long datadefinitieID,
                                                         const std::string& naam,
                                                         const std::string& omschrijving) {
    std::string codes = CheckReferences(datadefinitieID, naam, omschrijving);
    // A name has to be unique within its definition only: `Grafiek` may exist under definitions 4
    // and 5, but a second `Grafiek` under 4 fails. Both conditions therefore belong in one filter.
    const std::string same =
        AddToFilter(AddToFilter("", "datadefinitieID", datadefinitieID), "naam", naam);
    return Fail(codes, Exists("SELECT datarepresentatie.naam WHERE " + same));
}

// The duplicate test of CheckInsert is left out, as an unchanged name would find the row itself.
std::string kzlClass_DatarepresentatieTabel::CheckUpdate(long, long datadefinitieID,
                                                         const std::string& naam,
                                                         const std::string& omschrijving) {
    return CheckReferences(datadefinitieID, naam, omschrijving);
}

// Raises no objection, whatever the ID, in line with Delete, which asks for no refusal.
std::string kzlClass_DatarepresentatieTabel::CheckDelete(long) {
    return validCodeList;
}

int kzlClass_DatarepresentatieTabel::Load(long datarepresentatieID, long& datadefinitieID,
                                          std::string& datadefinitieNaam, std::string& naam,
                                          std::string& omschrijving, long databaseIndex) {
    // The filter names its table, unlike `representatieFilter`, because this query draws on two
    // tables. The reads below follow the column order: the definition's ID and name come before
    // the representation's own name.
    return LoadRow(
        "SELECT datadefinitie.datadefinitieID, datadefinitie.naam,  "
        "datarepresentatie.naam, datarepresentatie.omschrijving  WHERE " +
            AddToFilter("", "datarepresentatie.datarepresentatieID", datarepresentatieID),
        databaseIndex, [&](kzlClass_EmptyRecordset& row) {
            datadefinitieID = row.lGetNextMember();
            datadefinitieNaam = row.sGetNextMember();
            naam = row.sGetNextMember();
            omschrijving = row.sGetNextMember();
        });
}

// Returns the key of the new row, or -1 when the write fails, so test for -1 before using it as an
// ID.
long kzlClass_DatarepresentatieTabel::Insert(long datadefinitieID, const std::string& naam,
                                             const std::string& omschrijving) {
    const long datarepresentatieID = NewKey("datarepresentatie", "datarepresentatieID");
    const std::string insert = "INSERT INTO datarepresentatie (datarepresentatieID,"
                               "datadefinitieID,naam,omschrijving) VALUES (" +
                               std::to_string(datarepresentatieID) + "," +
                               std::to_string(datadefinitieID) + "," + ToODBCStr(naam) + "," +
                               ToODBCStr(omschrijving) + ")";
    return Write({insert}) ? datarepresentatieID : -1;
}

// May move the representation to another definition. Its templates need no change then, as they
// are tied to the representation's ID, which stays the same.
int kzlClass_DatarepresentatieTabel::Update(long datarepresentatieID, long datadefinitieID,
                                            const std::string& naam,
                                            const std::string& omschrijving) {
    return Write({"UPDATE datarepresentatie SET datadefinitieID = " + ToODBCStr(datadefinitieID) +
                  "," + "naam = " + ToODBCStr(naam) + "," + "omschrijving = " +
                  ToODBCStr(omschrijving) + " WHERE " + representatieFilter(datarepresentatieID)});
}

// The templates are removed before the representation they belong to, so none is left without an
// owner. Both statements filter on the same ID and go to one Write call.
int kzlClass_DatarepresentatieTabel::Delete(long datarepresentatieID) {
    return Write(
        {"DELETE FROM data_template WHERE " + representatieFilter(datarepresentatieID),
         "DELETE FROM datarepresentatie WHERE " + representatieFilter(datarepresentatieID)});
}
