/*
 * Keeps the display pattern that a legend gives to a unit, in rows found by unit id and legend id.
 * The checks build on each other: CheckInsert starts from CheckUpdate, which starts from
 * CheckReferences, and each adds its own codes to the list. The write methods do not run these
 * checks. Insert, Update and Delete pass the version statement for the legend to the same Write
 * call as their own change, so a new write method here has to do so too.
 */
#include "rorudoz/model/rorudoz_eenheid_weergave_tabel.h"

#include "rorudoz/model/code_list.h"
#include "talvenor/shell/programma_database.h"
#include "velto/empty_recordset.h"
#include "velto/sql_text.h"

namespace {

std::string unitFilter(long criteriumeenheidID, long rorudozID) {
    return AddToFilter(AddToFilter("", "criteriumeenheidID", criteriumeenheidID), "rorudozID",
                       rorudozID);
}

// For legend 7 this gives an UPDATE of rorudoz that sets versienr to versienr + 1 where rorudozID
// = 7.
std::string rorudozVersienr(long rorudozID) {
    return IncrementVersienr("rorudoz", "rorudozID", rorudozID);
}

} // namespace

std::string kzlClass_RorudozEenheidWeergaveTabel::Describe(long criteriumeenheidID, long rorudozID,
                                                           long databaseIndex) {
    long weergavepatroonID = 0, activexID = 0;
    std::string key, code, eenheidNaam, rorudozNaam;
    if (Load(criteriumeenheidID, rorudozID, weergavepatroonID, activexID, key, code, eenheidNaam,
             rorudozNaam, databaseIndex) <= 0)
        return "";
    return key + " is het patroon voor " + eenheidNaam + " in de " + rorudozNaam + " legenda";
}

std::string kzlClass_RorudozEenheidWeergaveTabel::CheckReferences(long criteriumeenheidID,
                                                                  long rorudozID,
                                                                  long weergavepatroonID) {
    // The tests go on after one has failed, so the list holds one code per failed test. An id of 0
    // fails its own test and is still looked up afterwards.
    std::string codes = validCodeList;
    codes = Fail(codes, criteriumeenheidID == 0);
    codes = Fail(codes, rorudozID == 0);
    codes = Fail(codes, weergavepatroonID == 0);
    codes = Fail(codes, !Exists("SELECT criteriumeenheid.criteriumeenheidID WHERE " +
                                AddToFilter("", "criteriumeenheidID", criteriumeenheidID)));
    codes = Fail(codes, !Exists("SELECT rorudoz.rorudozID WHERE " +
                                AddToFilter("", "rorudozID", rorudozID)));
    codes = Fail(codes, !Exists("SELECT weergavepatroon.weergavepatroonID WHERE " +
                                AddToFilter("", "weergavepatroonID", weergavepatroonID)));
    return codes;
}

std::string kzlClass_RorudozEenheidWeergaveTabel::CheckUpdate(long criteriumeenheidID,
                                                              long rorudozID,
                                                              long weergavepatroonID) {
    std::string codes = CheckReferences(criteriumeenheidID, rorudozID, weergavepatroonID);
    // A legend with is_vast = 1 adds a code. CheckInsert gets this test through its call of this
    // method, so it covers new units as well as changed ones.
    const std::string fixed = AddToFilter(AddToFilter("", "rorudozID", rorudozID), "is_vast", 1);
    return Fail(codes, Exists("SELECT rorudoz.rorudozID WHERE " + fixed));
}

std::string kzlClass_RorudozEenheidWeergaveTabel::CheckInsert(long criteriumeenheidID,
                                                              long rorudozID,
                                                              long weergavepatroonID) {
    std::string codes = CheckUpdate(criteriumeenheidID, rorudozID, weergavepatroonID);
    const std::string same = AddToFilter(AddToFilter(AddToFilter("", "rorudozID", rorudozID),
                                                     "criteriumeenheidID", criteriumeenheidID),
                                         "weergavepatroonID", weergavepatroonID);
    return Fail(codes, Exists("SELECT rorudoz_eenheid_weergave.rorudozID WHERE " + same));
}

std::string kzlClass_RorudozEenheidWeergaveTabel::CheckDelete(long, long) {
    return validCodeList;
}

int kzlClass_RorudozEenheidWeergaveTabel::Load(long criteriumeenheidID, long rorudozID,
                                               long& weergavepatroonID, long& activexID,
                                               std::string& key, std::string& criteriumeenheidCode,
                                               std::string& criteriumeenheidNaam,
                                               std::string& rorudozNaam, long databaseIndex) {
    const std::string filter = AddToFilter(
        AddToFilter("", "rorudoz_eenheid_weergave.criteriumeenheidID", criteriumeenheidID),
        "rorudoz_eenheid_weergave.rorudozID", rorudozID);
    // The columns are written with their table because the names repeat: criteriumeenheid.naam and
    // rorudoz.naam are both read here.
    return LoadRow("SELECT rorudoz_eenheid_weergave.weergavepatroonID,weergavepatroon.activexID,"
                   "weergavepatroon.key,criteriumeenheid.criteriumeenheid,criteriumeenheid.naam,"
                   "rorudoz.naam WHERE " +
                       filter,
                   databaseIndex, [&](kzlClass_EmptyRecordset& row) {
                       // Six reads for six columns, in the order of the SELECT list; the two ids
                       // are read as numbers, the rest as text.
                       weergavepatroonID = row.lGetNextMember();
                       activexID = row.lGetNextMember();
                       key = row.sGetNextMember();
                       criteriumeenheidCode = row.sGetNextMember();
                       criteriumeenheidNaam = row.sGetNextMember();
                       rorudozNaam = row.sGetNextMember();
                   });
}

int kzlClass_RorudozEenheidWeergaveTabel::Insert(long criteriumeenheidID, long rorudozID,
                                                 long weergavepatroonID) {
    const std::string insert = "INSERT INTO rorudoz_eenheid_weergave "
                               "(criteriumeenheidID,rorudozID,weergavepatroonID) VALUES (" +
                               std::to_string(criteriumeenheidID) + "," +
                               std::to_string(rorudozID) + "," + std::to_string(weergavepatroonID) +
                               ")";
    // The caller already has the key, so 1 stands for success and -1 for a failed write.
    return Write({insert, rorudozVersienr(rorudozID)}) ? 1 : -1;
}

int kzlClass_RorudozEenheidWeergaveTabel::Update(long criteriumeenheidID, long rorudozID,
                                                 long weergavepatroonID) {
    // The ids that are set are also the ids in the condition, so only the pattern can change.
    // Moving a row to another unit or legend takes a Delete and an Insert.
    const std::string update =
        "UPDATE rorudoz_eenheid_weergave SET rorudozID = " + std::to_string(rorudozID) + "," +
        "criteriumeenheidID = " + std::to_string(criteriumeenheidID) + "," +
        "weergavepatroonID = " + std::to_string(weergavepatroonID) + " WHERE " +
        AddToFilter(AddToFilter("", "rorudozID", rorudozID), "criteriumeenheidID",
                    criteriumeenheidID);
    return Write({update, rorudozVersienr(rorudozID)});
}

int kzlClass_RorudozEenheidWeergaveTabel::Delete(long criteriumeenheidID, long rorudozID) {
    const std::string condition = unitFilter(criteriumeenheidID, rorudozID);
    kzlClass_ProgrammaDatabase* manager = Manager();
    // Both values are fetched before anything is deleted, because the condition finds them through
    // the unit row. An empty component text is taken to mean that the pattern has no component.
    const std::string component = manager->sFetchFirstMember(
        "SELECT weergavepatroon.activexID, rorudoz_eenheid_weergave.weergavepatroonID  WHERE " +
            condition,
        1, 1, nullptr, 0, nullptr);
    const std::string pattern = manager->sFetchFirstMember(
        "SELECT rorudoz_eenheid_weergave.weergavepatroonID  WHERE " + condition, 1, 1, nullptr, 0,
        nullptr);
    std::vector<std::string> statements = {"DELETE FROM rorudoz_eenheid_weergave WHERE " +
                                           condition};
    // With no component and pattern 57, a delete of weergavepatroon 57 is added; with component 4
    // the pattern stays. The pattern text is tested too, as an empty one would leave a statement
    // that ends after the equals sign.
    if (component.empty() && !pattern.empty())
        statements.push_back("DELETE FROM weergavepatroon WHERE weergavepatroonID = " + pattern);
    // The unit row is deleted before the pattern it refers to, and the version statement comes
    // last.
    statements.push_back(rorudozVersienr(rorudozID));
    return Write(statements);
}
