#pragma once

#include <string>
#include <vector>

namespace delvo3 {

class cBestand;
class cBeschrijvingsMethode;
class cBoring;
class cCSVTabel;

// The message when the first row of the CSV file does not fit the object
// level of the method (the key column missing, or codes it does not know);
// empty when it fits. Names are compared trimmed and in upper case.
std::string ControleerKopRij(const cCSVTabel& tabel, const cBeschrijvingsMethode& methode);

// The object of the data file that a key of the file names: the key trimmed,
// quoted as the method's key attribute is, as given or else in upper case.
cBoring* ZoekImportObject(cBestand& bestand, const std::string& sleutel);

// The key of every row (trimmed), in file order.
std::vector<std::string> ImportSleutels(const cCSVTabel& tabel,
                                        const cBeschrijvingsMethode& methode);

struct KopImportVerslag {
    int bijgewerkt = 0;                    // objects whose header data changed
    std::vector<std::string> overgeslagen; // keys of rows without an object
    std::vector<std::string> onbewaarbaar; // key ": " and what the file cannot keep
    std::vector<std::string> geweigerd;    // rows left out for a date they hold
    std::vector<std::string> dubbel;       // objects named by more than one row, none imported
};

// Writes every non-empty value (trimmed) of each row into the header data of
// its object, under the code as checked, quoted as the header-data text
// needs; dates and times in any form the typed header data accept. A row
// with a date in no such form is left out whole; a value the data file could
// not keep changes nothing at all. The header row
// must have passed ControleerKopRij.
KopImportVerslag ImporteerKopGegevens(const cCSVTabel& tabel, cBestand& bestand,
                                      const cBeschrijvingsMethode& methode);

// What the user is told after the import.
std::string VerslagTekst(const KopImportVerslag& verslag);

} // namespace delvo3
