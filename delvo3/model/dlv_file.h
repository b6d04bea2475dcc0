#pragma once

#include "delvo3/model/data_file.h"

#include <string>

namespace delvo3 {

// A data file in the tagged text format (.dlv): bracketed tags, one record per
// block, lines ending in CR LF. Saving keeps the previous file as ".BAK" and
// marks every record whose check passed with "CONSISTENTIE=1 ".
class cDLVBestand : public cBestand {
public:
    cDLVBestand(std::string bestandsNaam, cBeschrijvingsMethode* methode);
    ~cDLVBestand() override;

    bool SaveWorkFile() override;
    // The ok flag; the status tells why boreholes were left out. A file that
    // ends inside a borehole gives status kBestandAfgebroken, the ok flag 0
    // and GetAfgebrokenIn.
    int Load() override;
    // Where the file read last ended early ("boring 'B1', kolomgroep
    // Monsters"); empty when it did not.
    const std::string& GetAfgebrokenIn() const { return m_sAfgebrokenIn; }
    int Save() override;
    // Writes the records to the path as Save would, but unchecked (each
    // flagged so) and without a backup: reading that file back gives what a
    // save keeps. False when it could not be written.
    bool SaveProef(const std::string& pad);
    // The text format keeps no document to update.
    void ChangeEvent(std::uint32_t type, const std::string& sleutel,
                     const std::string& nieuweSleutel) override;

private:
    // False when the file could not be written; the file on disk is then as it was.
    // A work copy is written unchecked and keeps every character.
    bool Schrijf(const std::string& pad, bool werkbestand, bool ongecontroleerd = false);

    std::string m_sAfgebrokenIn;
};

} // namespace delvo3
