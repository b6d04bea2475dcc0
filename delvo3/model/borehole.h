#pragma once

#include "delvo3/description/record.h"
#include "delvo3/model/record_base.h"

#include <string>

namespace delvo3 {

class cBeschrijvingsMethode;
class cKolomGroep;

// Whether a new record gets the children its definition fixes, or starts empty
// because a reader fills it from a file.
enum class Opbouw { Volledig, Leeg };

// True when the key is not empty and begins with a single quote.
bool IsQuoteSleutel(const std::string& sleutel);

// A borehole (the object level) with its column groups.
class cBoring : public cGegevensLijst<cKolomGroep>, public cRecord {
public:
    // Volledig builds a group for every non-repeating group definition, then
    // links the columns; the ok flag and status tell how that went.
    cBoring(std::string sleutel, cBeschrijvingsMethode* methode, Opbouw opbouw = Opbouw::Volledig);
    ~cBoring() override;

    cKolomGroep* FindKolomGroep(const std::string& sleutel) const;
    // Points the columns of every group whose definition names a linked group
    // to that group's single column; status -201 when there is no such column.
    void KoppelKolommen();
    void AddKolomGroep(cKolomGroep* groep) { m_Kinderen.Insert(0, groep); }

    const std::string& GetSleutel() const { return m_sSleutel; }
    cBeschrijvingsMethode* GetBeschrijvingsMethode() const { return m_pBeschrijvingsMethode; }

    // The checks; reports as the main window shows them.
    std::string CheckKopGegevens();
    std::string CheckGeheel();

    const std::string* GetRefKopGegevens(int ref, int niveau) const override;

    cBeschrijvingsMethode* m_pBeschrijvingsMethode;
    bool m_bQuoteSleutel;
    std::string m_sSleutel;
};

} // namespace delvo3
