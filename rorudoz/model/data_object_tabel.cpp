/*
 * Stores the attributes of a data definition, each under its own generated data_objectID, with a
 * type and an XPath. The check methods return codes without writing, and Insert and Update do not
 * call them, so callers must check first. Each write puts the change of the row and the raised
 * version of a data definition into one Write list. Insert and Update get that definition from the
 * caller, whereas Delete has to look it up.
 */
#include "rorudoz/model/data_object_tabel.h"

#include "platform/text.h"
#include "rorudoz/model/code_list.h"
#include "talvenor/shell/programma_database.h"
#include "velto/empty_recordset.h"
#include "velto/sql_text.h"

namespace {

// Only builds the statement; the version changes when Write runs the list that holds it.
std::string definitieVersienr(long datadefinitieID) {
    return IncrementVersienr("datadefinitie", "datadefinitieID", datadefinitieID);
}

} // namespace

std::string kzlClass_DataObjectTabel::Describe(long data_objectID, long databaseIndex) {
    long datadefinitieID = 0, typeID = 0;
    std::string datadefinitieNaam, naam, type, omschrijving, xpath;
    // Load also hands back both IDs; they are needed as arguments here but do not appear in the
    // text.
    if (Load(data_objectID, datadefinitieID, datadefinitieNaam, naam, typeID, type, omschrijving,
             xpath, databaseIndex) <= 0)
        return "";
    return "Data object:\t" + naam + "\nDatadefinitie:\t" + datadefinitieNaam + "\nType:\t\t" +
           type + "\nOmschrijving:\t" + omschrijving + "\nXPath:\t" + xpath;
}

std::string kzlClass_DataObjectTabel::CheckReferences(long datadefinitieID, const std::string& naam,
                                                      long typeID, const std::string&,
                                                      const std::string& xpath) {
    std::string codes = validCodeList;
    codes = Fail(codes, datadefinitieID == 0);
    codes = Fail(codes, naam.empty());
    codes = Fail(codes, typeID == 0);
    // The limit counts characters, not bytes, so an accented letter counts once even where it is
    // stored in several bytes. An XPath of 100 characters passes and one of 101 fails; an empty
    // one passes this test too.
    codes = Fail(codes, platform::characterCount(xpath) > maximumXPathLength);
    // The zero tests above catch a choice that was not made; these two lookups catch an ID that
    // has no row in datadefinitie or ref_type.
    codes = Fail(codes, !Exists("SELECT datadefinitie.datadefinitieID WHERE " +
                                AddToFilter("", "datadefinitieID", datadefinitieID)));
    codes =
        Fail(codes, !Exists("SELECT ref_type.typeID WHERE " + AddToFilter("", "typeID", typeID)));
    return codes;
}

std::string kzlClass_DataObjectTabel::CheckInsert(long datadefinitieID, const std::string& naam,
                                                  long typeID, const std::string& omschrijving,
                                                  const std::string& xpath) {
    std::string codes = CheckReferences(datadefinitieID, naam, typeID, omschrijving, xpath);
    // A name has to be unique only within its definition. If definition 2 already has "hoogte", a
    // second "hoogte" fails there but is accepted under definition 3.
    const std::string same =
        AddToFilter(AddToFilter("", "datadefinitieID", datadefinitieID), "data_object.naam", naam);
    return Fail(codes, Exists("SELECT data_object.datadefinitieID WHERE " + same));
}

// The data_objectID is not used. Searching for the name as CheckInsert does would find the object
// itself whenever its name stays the same.
std::string kzlClass_DataObjectTabel::CheckUpdate(long, long datadefinitieID,
                                                  const std::string& naam, long typeID,
                                                  const std::string& omschrijving,
                                                  const std::string& xpath) {
    return CheckReferences(datadefinitieID, naam, typeID, omschrijving, xpath);
}

// Deleting a data object is not tied to any condition here, and Delete does not refuse either.
std::string kzlClass_DataObjectTabel::CheckDelete(long) {
    return validCodeList;
}

int kzlClass_DataObjectTabel::Load(long data_objectID, long& datadefinitieID,
                                   std::string& datadefinitieNaam, std::string& naam, long& typeID,
                                   std::string& type, std::string& omschrijving, std::string& xpath,
                                   long databaseIndex) {
    // Both datadefinitie and data_object have a naam, so the columns carry their table name;
    // without it the two could not be told apart.
    return LoadRow("SELECT data_object.datadefinitieID,datadefinitie.naam,data_object.naam,"
                   "data_object.typeID,ref_type.type,data_object.omschrijving,data_object.xpath "
                   "WHERE " +
                       AddToFilter("", "data_object.data_objectID", data_objectID),
                   databaseIndex, [&](kzlClass_EmptyRecordset& row) {
                       // These reads follow the SELECT column by column. Exchanging the two naam
                       // reads would still compile, since both are strings, but would swap the
                       // names of definition and object.
                       datadefinitieID = row.lGetNextMember();
                       datadefinitieNaam = row.sGetNextMember();
                       naam = row.sGetNextMember();
                       typeID = row.lGetNextMember();
                       type = row.sGetNextMember();
                       omschrijving = row.sGetNextMember();
                       xpath = row.sGetNextMember();
                   });
}

long kzlClass_DataObjectTabel::Insert(long datadefinitieID, const std::string& naam, long typeID,
                                      const std::string& omschrijving, const std::string& xpath) {
    // The key is fetched before the INSERT is built, because it is part of the values and is also
    // what the caller gets back. A failed write returns -1 instead, so callers must test for that
    // before using the result as an ID.
    const long data_objectID = NewKey("data_object", "data_objectID");
    const std::string insert =
        "INSERT INTO data_object (data_objectID,datadefinitieID,naam,typeID,omschrijving,xpath) "
        "VALUES (" +
        std::to_string(data_objectID) + "," + std::to_string(datadefinitieID) + "," +
        ToODBCStr(naam) + "," + std::to_string(typeID) + "," + ToODBCStr(omschrijving) + "," +
        ToODBCStr(xpath) + ")";
    return Write({insert, definitieVersienr(datadefinitieID)}) ? data_objectID : -1;
}

int kzlClass_DataObjectTabel::Update(long data_objectID, long datadefinitieID,
                                     const std::string& naam, long typeID,
                                     const std::string& omschrijving, const std::string& xpath) {
    // Texts pass through ToODBCStr to become SQL literals, while the numeric IDs are written as
    // plain digits. The row is found by data_objectID alone, so all other columns, the definition
    // included, can change.
    const std::string update =
        "UPDATE data_object SET datadefinitieID = " + std::to_string(datadefinitieID) + "," +
        "naam = " + ToODBCStr(naam) + "," + "typeID = " + std::to_string(typeID) + "," +
        "omschrijving = " + ToODBCStr(omschrijving) + "," + "xpath = " + ToODBCStr(xpath) +
        " WHERE " + AddToFilter("", "data_objectID", data_objectID);
    return Write({update, definitieVersienr(datadefinitieID)});
}

int kzlClass_DataObjectTabel::Delete(long data_objectID) {
    kzlClass_ProgrammaDatabase* manager = Manager();
    // The caller gives only the object's ID, so its definition is read first. After the DELETE the
    // row that names it would be gone, and there would be no way to tell whose version to raise.
    const long datadefinitieID = manager->lFetchFirstMember(
        "SELECT datadefinitieID FROM data_object WHERE data_objectID = " +
            std::to_string(data_objectID),
        1, manager->IsConnected(), nullptr, 0, nullptr);
    return Write(
        {"DELETE FROM data_object WHERE " + AddToFilter("", "data_objectID", data_objectID),
         definitieVersienr(datadefinitieID)});
}
