/*
 * Reads, checks and writes legends, and guards what refers to them. Data definitions refer to a
 * legend by id and profile templates by name, so a delete is tested against both and a rename
 * against the templates. Naam reads the stored name for those template tests. Delete and Update
 * run their refusal tests themselves, while the code lists of the Check methods are left to the
 * caller. Update raises the version number in the same Write call as the change.
 */
#include "rorudoz/model/rorudoz_tabel.h"

#include "rorudoz/model/code_list.h"
#include "velto/empty_recordset.h"
#include "velto/sql_text.h"

namespace {

std::string rorudozFilter(long rorudozID) {
    return AddToFilter("", "rorudozID", rorudozID);
}

// A profile template links an interpretation to a legend by the legend's name.
const std::vector<kzlClass_LogischeTabel::TemplateLink> rorudozTemplateLinks = {
    {"INTERPRET_RORUDOZ_KOPPELING", "waarde2"}};

std::string usedByDataDefinitionsQuery(long rorudozID) {
    return "SELECT rorudoz_datadefinitie.rorudozID WHERE " +
           AddToFilter("", "rorudoz_datadefinitie.rorudozID", rorudozID);
}

} // namespace

std::string kzlClass_RorudozTabel::Describe(long rorudozID, long databaseIndex) {
    long criteriumID = 0;
    long versienr = 0;
    char isVast = 0;
    std::string criteriumNaam, naam, omschrijving;
    if (Load(rorudozID, criteriumID, criteriumNaam, naam, omschrijving, isVast, versienr,
             databaseIndex) <= 0)
        return "";
    // A legend of criterion Grond with isVast 0 and version 3 shows "Grond (niet vast)" and
    // "Versie 3"; a value of isVast other than 0 shows "vast".
    return "Naam:\t\t" + naam + "\nCriterium:\t" + criteriumNaam + " (" +
           (isVast ? "vast" : "niet vast") + ")" + "\n" + "Omschrijving:\t" + omschrijving + "\n" +
           "Versie " + std::to_string(versienr);
}

std::string kzlClass_RorudozTabel::CheckReferences(long criteriumID, const std::string& naam,
                                                   const std::string&, char) {
    std::string codes = validCodeList;
    codes = Fail(codes, criteriumID == 0);
    codes = Fail(codes, naam.empty());
    // A criterion id of 0 has failed above and is still looked up here, so one bad value can add
    // two codes.
    codes = Fail(codes, !Exists("SELECT criterium.criteriumID WHERE " +
                                AddToFilter("", "criteriumID", criteriumID)));
    return codes;
}

std::string kzlClass_RorudozTabel::CheckInsert(long criteriumID, const std::string& naam,
                                               const std::string& omschrijving, char isVast) {
    std::string codes = CheckReferences(criteriumID, naam, omschrijving, isVast);
    // A name is unique within its criterion, so the same name under another criterion passes.
    const std::string filter =
        AddToFilter(AddToFilter("", "criteriumID", criteriumID), "rorudoz.naam", naam);
    return Fail(codes, Exists("SELECT rorudoz.criteriumID WHERE " + filter));
}

std::string kzlClass_RorudozTabel::CheckUpdate(long, long criteriumID, const std::string& naam,
                                               const std::string& omschrijving, char isVast) {
    return CheckReferences(criteriumID, naam, omschrijving, isVast);
}

std::string kzlClass_RorudozTabel::CheckDelete(long rorudozID) {
    // A refusal text, whether it comes from a data definition or a template, becomes a single
    // code; the reason itself is in DeleteRefusal.
    return Fail(validCodeList, !DeleteRefusal(rorudozID).empty());
}

std::string kzlClass_RorudozTabel::DeleteRefusal(long rorudozID) const {
    return Refusal("de legenda", {{usedByDataDefinitionsQuery(rorudozID), "een datadefinitie"}},
                   LinkingTemplates(Naam(rorudozID), rorudozTemplateLinks));
}

std::string kzlClass_RorudozTabel::RenameRefusal(long rorudozID, const std::string& naam) const {
    // Passes on the name still in the database, so this has to be asked before the new name is
    // written.
    return TemplateRenameRefusal("de legenda", Naam(rorudozID), naam, rorudozTemplateLinks);
}

std::string kzlClass_RorudozTabel::Naam(long rorudozID) const {
    return FirstText("SELECT rorudoz.naam WHERE " +
                     AddToFilter("", "rorudoz.rorudozID", rorudozID));
}

int kzlClass_RorudozTabel::Load(long rorudozID, long& criteriumID, std::string& criteriumNaam,
                                std::string& naam, std::string& omschrijving, char& isVast,
                                long& versienr, long databaseIndex) {
    return LoadRow("SELECT rorudoz.criteriumID,criterium.naam,rorudoz.naam,rorudoz.omschrijving,"
                   "rorudoz.is_vast,rorudoz.versienr WHERE " +
                       AddToFilter("", "rorudoz.rorudozID", rorudozID),
                   databaseIndex, [&](kzlClass_EmptyRecordset& row) {
                       // The getters step through the columns, so the reads follow the SELECT
                       // list, with the name of the criterion before that of the legend.
                       criteriumID = row.lGetNextMember();
                       criteriumNaam = row.sGetNextMember();
                       naam = row.sGetNextMember();
                       omschrijving = row.sGetNextMember();
                       isVast = char(row.lGetNextMember());
                       versienr = row.lGetNextMember();
                   });
}

long kzlClass_RorudozTabel::Insert(long criteriumID, const std::string& naam,
                                   const std::string& omschrijving, char isVast) {
    const long rorudozID = NewKey("rorudoz", "rorudozID");
    // A new legend starts at version 0, so one Update makes it 1. The flag goes in as a number:
    // isVast 1 writes 1, while the character '1' would write 49.
    const std::string insert =
        "INSERT INTO rorudoz (rorudozID,criteriumID,naam,omschrijving,is_vast,versienr) VALUES (" +
        std::to_string(rorudozID) + "," + std::to_string(criteriumID) + "," + ToODBCStr(naam) +
        "," + ToODBCStr(omschrijving) + "," + std::to_string(int(isVast)) + ", 0)";
    return Write({insert}) ? rorudozID : -1;
}

int kzlClass_RorudozTabel::Update(long rorudozID, long criteriumID, const std::string& naam,
                                  const std::string& omschrijving, char isVast) {
    // Tested before the write, as a template would keep the old name and lose its legend. The
    // caller only gets 0 here; RenameRefusal gives the reason.
    if (!RenameRefusal(rorudozID, naam).empty())
        return 0;
    const std::string update =
        "UPDATE rorudoz SET criteriumID = " + std::to_string(criteriumID) + "," +
        "naam = " + ToODBCStr(naam) + "," + "omschrijving = " + ToODBCStr(omschrijving) + "," +
        "is_vast = " + std::to_string(int(isVast)) + " WHERE " + rorudozFilter(rorudozID);
    return Write({update, IncrementVersienr("rorudoz", "rorudozID", rorudozID)});
}

int kzlClass_RorudozTabel::Delete(long rorudozID) {
    if (RefuseDelete(DeleteRefusal(rorudozID)))
        return 0;
    // The unit rows refer to the legend by rorudozID, so they go first.
    return Write({"DELETE FROM rorudoz_eenheid_weergave WHERE " + rorudozFilter(rorudozID),
                  "DELETE FROM rorudoz WHERE " + rorudozFilter(rorudozID)});
}
