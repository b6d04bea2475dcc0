#pragma once

#include "delvo3/description/record.h"
#include "delvo3/model/borehole.h"
#include "delvo3/model/record_base.h"

#include <string>

namespace delvo3 {

class cKolom;
class cKolomGroepKenmerken;

// A column group of a borehole, keyed by the name of its definition.
class cKolomGroep : public cGegevensLijst<cKolom>, public cRecord {
public:
    // Volledig gives a non-repeating definition its single column at once.
    cKolomGroep(std::string sleutel, cKolomGroepKenmerken* definitie, cBoring* boring,
                Opbouw opbouw = Opbouw::Volledig);
    ~cKolomGroep() override;

    // With quoteVergelijk, a column whose key is quoted is compared with the
    // given key in single quotes.
    cKolom* FindKolom(const std::string& sleutel, bool quoteVergelijk) const;
    int IsUniekeKolomSleutel(const std::string& sleutel, bool quoteVergelijk) const;
    // None outside 1..count.
    cKolom* GetKolom(int positie) const;
    int GetAantalKolommen() const { return m_Kinderen.GetCount(); }
    void AddKolom(cKolom* kolom) { m_Kinderen.Insert(0, kolom); }

    const std::string& GetSleutel() const { return m_sSleutel; }
    cBoring* GetBoring() const { return m_pBoring; }
    cKolomGroepKenmerken* GetDefinitie() const { return m_pDefinitie; }

    std::string CheckKopGegevens();
    std::string CheckGeheel();

    const std::string* GetRefKopGegevens(int ref, int niveau) const override;

    std::string m_sSleutel;
    cBoring* m_pBoring;
    cKolomGroepKenmerken* m_pDefinitie;
};

} // namespace delvo3
