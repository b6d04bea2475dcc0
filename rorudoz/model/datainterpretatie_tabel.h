#pragma once

#include <string>

#include "rorudoz/model/logische_tabel.h"

// The data interpretations (`datainterpretatie`): the data of one definition
// turned into the units of one criterion and drawn as a column by a column
// display component.
class kzlClass_DatainterpretatieTabel : public kzlClass_LogischeTabel {
public:
    using kzlClass_LogischeTabel::Describe;
    using kzlClass_LogischeTabel::kzlClass_LogischeTabel;

    std::string Describe(long datainterpretatieID, long databaseIndex) override;

    std::string CheckReferences(const std::string& naam, const std::string& kolomkoptekst,
                                long kolombreedte, const std::string& omschrijving,
                                long datadefinitieID, long criteriumID, long kolomweergaveID);
    std::string CheckInsert(const std::string& naam, const std::string& kolomkoptekst,
                            long kolombreedte, const std::string& omschrijving,
                            long datadefinitieID, long criteriumID, long kolomweergaveID);
    std::string CheckUpdate(long datainterpretatieID, const std::string& naam,
                            const std::string& kolomkoptekst, long kolombreedte,
                            const std::string& omschrijving, long datadefinitieID, long criteriumID,
                            long kolomweergaveID);
    std::string CheckDelete(long datainterpretatieID);
    std::string DeleteRefusal(long datainterpretatieID) const override;
    // Why the interpretation may not take the name: profile templates link
    // it by its current one. Empty when it may.
    std::string RenameRefusal(long datainterpretatieID, const std::string& naam) const;

    int Load(long datainterpretatieID, long& datadefinitieID, std::string& datadefinitieNaam,
             long& criteriumID, std::string& criteriumNaam, std::string& componentNaam,
             long& kolomweergaveID, std::string& naam, std::string& kolomkoptekst,
             long& kolombreedte, std::string& omschrijving, long& versienr, long databaseIndex);
    long Insert(const std::string& naam, const std::string& kolomkoptekst, long kolombreedte,
                const std::string& omschrijving, long datadefinitieID, long criteriumID,
                long kolomweergaveID);
    // Writes the interpretation; 0, writing nothing, for a rename that
    // templates' links refuse.
    int Update(long datainterpretatieID, const std::string& naam, const std::string& kolomkoptekst,
               long kolombreedte, const std::string& omschrijving, long datadefinitieID,
               long criteriumID, long kolomweergaveID);
    // Deletes the interpretation with its unit conditions; refused while a
    // profile template links it.
    int Delete(long datainterpretatieID);

private:
    std::string Naam(long datainterpretatieID) const;
};
