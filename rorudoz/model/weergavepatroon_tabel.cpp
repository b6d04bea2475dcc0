/*
 * Looks up a display pattern and the component that draws it, and turns both into a descriptive
 * text. GetComponent reads the pattern first and then, from within that row's callback, the
 * component it refers to. Describe formats what comes back through the reference parameters.
 */
#include "rorudoz/model/weergavepatroon_tabel.h"

#include "velto/empty_recordset.h"
#include "velto/sql_text.h"

std::string kzlClass_WeergavepatroonTabel::Describe(long weergavepatroonID, long databaseIndex) {
    long activexID = 0;
    std::string naam, omschrijving, clsid, key;
    // A result of zero or less gives an empty description, so the unfilled texts are not shown.
    if (GetComponent(weergavepatroonID, activexID, naam, omschrijving, clsid, key, databaseIndex) <=
        0)
        return "";
    return "Sleutel:\t\t" + key + "\n" + "Component:\t" + naam + "\nCLSID:\t" + clsid + "\n" +
           "Omschrijving:\t" + omschrijving;
}

int kzlClass_WeergavepatroonTabel::GetComponent(long weergavepatroonID, long& activexID,
                                                std::string& componentNaam,
                                                std::string& componentOmschrijving,
                                                std::string& clsid, std::string& key,
                                                long databaseIndex) {
    // The value returned is that of the pattern's query; the result of the nested component query
    // does not affect it.
    return LoadRow("SELECT weergavepatroon.activexID,weergavepatroon.key WHERE " +
                       AddToFilter("", "weergavepatroon.weergavepatroonID", weergavepatroonID),
                   databaseIndex, [&](kzlClass_EmptyRecordset& pattern) {
                       // Members are read in the order of the SELECT list: activexID first, then
                       // key.
                       activexID = pattern.lGetNextMember();
                       // Zero stands for the user's own signature. The outputs are cleared because
                       // the caller's strings may still hold an earlier component.
                       if (activexID == 0) {
                           key = "Eigen Signatuur";
                           componentNaam.clear();
                           componentOmschrijving.clear();
                           clsid.clear();
                           return;
                       }
                       key = pattern.sGetNextMember();
                       LoadRow("SELECT activex.naam,activex.omschrijving,activex.clsid  WHERE " +
                                   AddToFilter("", "activex.activexID", activexID),
                               0, [&](kzlClass_EmptyRecordset& component) {
                                   componentNaam = component.sGetNextMember();
                                   componentOmschrijving = component.sGetNextMember();
                                   clsid = component.sGetNextMember();
                               });
                   });
}
