#pragma once

#include <string>
#include <vector>

#include "rorudoz/model/logische_tabel.h"

// The legends (`rorudoz`): one per criterion and name, fixed or user-defined,
// with a version number that every change of the legend or its units raises.
class kzlClass_RorudozTabel : public kzlClass_LogischeTabel {
public:
    using kzlClass_LogischeTabel::Describe;
    using kzlClass_LogischeTabel::kzlClass_LogischeTabel;

    std::string Describe(long rorudozID, long databaseIndex) override;

    std::string CheckReferences(long criteriumID, const std::string& naam,
                                const std::string& omschrijving, char isVast);
    std::string CheckInsert(long criteriumID, const std::string& naam,
                            const std::string& omschrijving, char isVast);
    std::string CheckUpdate(long rorudozID, long criteriumID, const std::string& naam,
                            const std::string& omschrijving, char isVast);
    // Refuses a legend that data definitions use.
    std::string CheckDelete(long rorudozID);
    std::string DeleteRefusal(long rorudozID) const override;
    // Why the legend may not take the name: profile templates link it by
    // its current one. Empty when it may.
    std::string RenameRefusal(long rorudozID, const std::string& naam) const;

    int Load(long rorudozID, long& criteriumID, std::string& criteriumNaam, std::string& naam,
             std::string& omschrijving, char& isVast, long& versienr, long databaseIndex);
    long Insert(long criteriumID, const std::string& naam, const std::string& omschrijving,
                char isVast);
    // Writes the legend; 0, writing nothing, for a rename that templates'
    // links refuse.
    int Update(long rorudozID, long criteriumID, const std::string& naam,
               const std::string& omschrijving, char isVast);
    // Deletes the legend with its units; refused with a message while data
    // definitions use the legend.
    int Delete(long rorudozID);

private:
    std::string Naam(long rorudozID) const;
};
