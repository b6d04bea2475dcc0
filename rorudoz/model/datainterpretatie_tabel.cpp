/*
 * Keeps the rows of `datainterpretatie`, which tie a data definition, a criterion and a column
 * display component together by ID. Profile templates refer to an interpretation by name instead,
 * so both renaming and deleting first look up the stored name and test it against the template
 * links. The Check methods report on input without writing, and Insert and Update do not call
 * them. Update and Delete do apply the template test themselves and return 0 when it refuses.
 */
#include "rorudoz/model/datainterpretatie_tabel.h"

#include "rorudoz/model/code_list.h"
#include "talvenor/shell/programma_database.h"
#include "velto/empty_recordset.h"
#include "velto/sql_text.h"

namespace {

// The `type_cd` an `activex` row must have before an interpretation may use it as its column
// display.
constexpr const char* columnDisplayType = "KOLOM_WEERGAVE";

// Profile templates link definitions to interpretations and interpretations
// to legends by the interpretation's name.
const std::vector<kzlClass_LogischeTabel::TemplateLink> interpretatieTemplateLinks = {
    {"DEF_INTERPRET_KOPPELING", "waarde2"}, {"INTERPRET_RORUDOZ_KOPPELING", "waarde1"}};

std::string interpretatieFilter(long datainterpretatieID) {
    return AddToFilter("", "datainterpretatieID", datainterpretatieID);
}

} // namespace

std::string kzlClass_DatainterpretatieTabel::Describe(long datainterpretatieID,
                                                      long databaseIndex) {
    long datadefinitieID = 0, criteriumID = 0, kolomweergaveID = 0, kolombreedte = 0, versienr = 0;
    std::string datadefinitieNaam, criteriumNaam, componentNaam, naam, kolomkoptekst, omschrijving;
    if (Load(datainterpretatieID, datadefinitieID, datadefinitieNaam, criteriumID, criteriumNaam,
             componentNaam, kolomweergaveID, naam, kolomkoptekst, kolombreedte, omschrijving,
             versienr, databaseIndex) <= 0)
        return "";
    std::string text = "Naam:\t\t" + naam;
    // The column heading is optional and gets its brackets only when present: name `Diepte` with
    // heading `D` shows as `Diepte (D)`, without a heading as plain `Diepte`.
    if (!kolomkoptekst.empty())
        text += " (" + kolomkoptekst + ")";
    // The number in brackets after the display component is the column width, not an ID.
    return text + "\nCriterium:\t" + criteriumNaam + "\n" + "Datadefinitie:\t" + datadefinitieNaam +
           "\n" + "Weergavecomp.:\t" + componentNaam + " (" + std::to_string(kolombreedte) + ")\n" +
           "Omschrijving:\t" + omschrijving + "\n" + "Versie " + std::to_string(versienr);
}

// The heading and the description are not tested. The definition and the criterion are only tested
// for being filled in, not looked up in their tables.
std::string kzlClass_DatainterpretatieTabel::CheckReferences(const std::string& naam,
                                                             const std::string&, long kolombreedte,
                                                             const std::string&,
                                                             long datadefinitieID, long criteriumID,
                                                             long kolomweergaveID) {
    std::string codes = validCodeList;
    codes = Fail(codes, naam.empty());
    codes = Fail(codes, datadefinitieID == 0);
    codes = Fail(codes, criteriumID == 0);
    codes = Fail(codes, kolomweergaveID == 0);
    // The smallest width accepted is 1; 0 and negative widths fail.
    codes = Fail(codes, kolombreedte < 1);
    // An ID of 0 has already failed above, so the lookup is skipped and does not count the same
    // omission twice.
    if (kolomweergaveID != 0) {
        kzlClass_ProgrammaDatabase* manager = Manager();
        const std::string type = manager->sFetchFirstMember(
            "SELECT activex.type_cd WHERE activexID = " + std::to_string(kolomweergaveID), 1,
            manager->IsConnected(), nullptr, 0, nullptr);
        // The comparison is exact, so a type code that differs only in case fails too.
        codes = Fail(codes, type != columnDisplayType);
    }
    return codes;
}

std::string kzlClass_DatainterpretatieTabel::CheckInsert(
    const std::string& naam, const std::string& kolomkoptekst, long kolombreedte,
    const std::string& omschrijving, long datadefinitieID, long criteriumID, long kolomweergaveID) {
    std::string codes = CheckReferences(naam, kolomkoptekst, kolombreedte, omschrijving,
                                        datadefinitieID, criteriumID, kolomweergaveID);
    // The name must be unique over all interpretations, not just within one definition, since
    // templates link by name alone.
    return Fail(codes, Exists("SELECT datainterpretatie.naam WHERE " +
                              AddToFilter("", "datainterpretatie.naam", naam)));
}

// The row's own name would make CheckInsert's duplicate test fail, so that test is left out.
// Template links are not tested here either: a caller that wants to show why a rename is refused
// must ask RenameRefusal, because Update merely returns 0.
std::string kzlClass_DatainterpretatieTabel::CheckUpdate(
    long, const std::string& naam, const std::string& kolomkoptekst, long kolombreedte,
    const std::string& omschrijving, long datadefinitieID, long criteriumID, long kolomweergaveID) {
    return CheckReferences(naam, kolomkoptekst, kolombreedte, omschrijving, datadefinitieID,
                           criteriumID, kolomweergaveID);
}

std::string kzlClass_DatainterpretatieTabel::CheckDelete(long datainterpretatieID) {
    return Fail(validCodeList, !DeleteRefusal(datainterpretatieID).empty());
}

// The list of usage queries is empty because the objections come from templates alone. Those know
// the interpretation by name, hence the lookup of the name for the given ID.
std::string kzlClass_DatainterpretatieTabel::DeleteRefusal(long datainterpretatieID) const {
    return Refusal("de datainterpretatie", {},
                   LinkingTemplates(Naam(datainterpretatieID), interpretatieTemplateLinks));
}

// Sets the name still stored in the database against the wanted one, so it has to be asked before
// the row is written; afterwards both would be the same.
std::string kzlClass_DatainterpretatieTabel::RenameRefusal(long datainterpretatieID,
                                                           const std::string& naam) const {
    return TemplateRenameRefusal("de datainterpretatie", Naam(datainterpretatieID), naam,
                                 interpretatieTemplateLinks);
}

// Reads the name from the database rather than taking it from the caller, who may hold an edited
// one that no template knows.
std::string kzlClass_DatainterpretatieTabel::Naam(long datainterpretatieID) const {
    return FirstText("SELECT datainterpretatie.naam WHERE " +
                     interpretatieFilter(datainterpretatieID));
}

int kzlClass_DatainterpretatieTabel::Load(long datainterpretatieID, long& datadefinitieID,
                                          std::string& datadefinitieNaam, long& criteriumID,
                                          std::string& criteriumNaam, std::string& componentNaam,
                                          long& kolomweergaveID, std::string& naam,
                                          std::string& kolomkoptekst, long& kolombreedte,
                                          std::string& omschrijving, long& versienr,
                                          long databaseIndex) {
    const int loaded = LoadRow(
        "SELECT datainterpretatie.datadefinitieID,datainterpretatie.criteriumID,"
        "datainterpretatie.naam,datainterpretatie.kolomkoptekst,datainterpretatie.kolombreedte,"
        "activex.naam,activex.activexID,datainterpretatie.omschrijving,datadefinitie.naam,"
        "datainterpretatie.versienr WHERE " +
            interpretatieFilter(datainterpretatieID),
        databaseIndex, [&](kzlClass_EmptyRecordset& row) {
            // The reads follow the SELECT by position. Take care with the three columns called
            // `naam`: the first is the interpretation's, the second the component's, the third the
            // definition's. Swapping two of them would still compile.
            datadefinitieID = row.lGetNextMember();
            criteriumID = row.lGetNextMember();
            naam = row.sGetNextMember();
            kolomkoptekst = row.sGetNextMember();
            kolombreedte = row.lGetNextMember();
            componentNaam = row.sGetNextMember();
            kolomweergaveID = row.lGetNextMember();
            omschrijving = row.sGetNextMember();
            datadefinitieNaam = row.sGetNextMember();
            versienr = row.lGetNextMember();
        });
    // The criterion's name takes a second query, which must come after LoadRow because the
    // callback fills in `criteriumID`. It uses the same database index, so that both parts come
    // from one database. When no row was loaded, `criteriumNaam` keeps the value the caller gave
    // it.
    if (loaded)
        criteriumNaam = Manager()->sFetchFirstMember("SELECT criterium.naam WHERE criteriumID = " +
                                                         std::to_string(criteriumID),
                                                     1, 1, nullptr, databaseIndex, nullptr);
    return loaded;
}

// Returns the new key, or -1 when the write fails. The column list and the values are matched by
// position, so a new column has to be added at the same place in both; the closing 0 is the
// starting version.
long kzlClass_DatainterpretatieTabel::Insert(const std::string& naam,
                                             const std::string& kolomkoptekst, long kolombreedte,
                                             const std::string& omschrijving, long datadefinitieID,
                                             long criteriumID, long kolomweergaveID) {
    const long datainterpretatieID = NewKey("datainterpretatie", "datainterpretatieID");
    const std::string insert =
        "INSERT INTO datainterpretatie (datainterpretatieID,naam,kolomkoptekst,kolombreedte,"
        "omschrijving,datadefinitieID,criteriumID,kolomweergaveID,versienr) VALUES (" +
        std::to_string(datainterpretatieID) + "," + ToODBCStr(naam) + "," +
        ToODBCStr(kolomkoptekst) + "," + std::to_string(kolombreedte) + "," +
        ToODBCStr(omschrijving) + "," + std::to_string(datadefinitieID) + "," +
        std::to_string(criteriumID) + "," + std::to_string(kolomweergaveID) + ", 0)";
    return Write({insert}) ? datainterpretatieID : -1;
}

int kzlClass_DatainterpretatieTabel::Update(long datainterpretatieID, const std::string& naam,
                                            const std::string& kolomkoptekst, long kolombreedte,
                                            const std::string& omschrijving, long datadefinitieID,
                                            long criteriumID, long kolomweergaveID) {
    // Must precede the write, since the test needs the old name. The 0 returned here equals that
    // of a failed write, so the result alone does not tell the two apart.
    if (!RenameRefusal(datainterpretatieID, naam).empty())
        return 0;
    const std::string update = "UPDATE datainterpretatie SET naam = " + ToODBCStr(naam) + "," +
                               "kolomkoptekst = " + ToODBCStr(kolomkoptekst) + "," +
                               "kolombreedte = " + std::to_string(kolombreedte) + "," +
                               "omschrijving = " + ToODBCStr(omschrijving) + "," +
                               "datadefinitieID = " + std::to_string(datadefinitieID) + "," +
                               "criteriumID = " + std::to_string(criteriumID) + "," +
                               "kolomweergaveID = " + std::to_string(kolomweergaveID) + " WHERE " +
                               interpretatieFilter(datainterpretatieID);
    // The row and its version go to the same Write call, so a change to the fields is not sent
    // without its version step.
    return Write({update, IncrementVersienr("datainterpretatie", "datainterpretatieID",
                                            datainterpretatieID)});
}

int kzlClass_DatainterpretatieTabel::Delete(long datainterpretatieID) {
    if (RefuseDelete(DeleteRefusal(datainterpretatieID)))
        return 0;
    // The unit conditions carry the interpretation's ID and go first, so none remains for an
    // interpretation that is gone.
    return Write(
        {"DELETE FROM data_criteriumeenheid WHERE " + interpretatieFilter(datainterpretatieID),
         "DELETE FROM datainterpretatie WHERE " + interpretatieFilter(datainterpretatieID)});
}
