#pragma once

#include "delvo3/description/record.h"
#include "delvo3/model/record_base.h"

#include <string>

namespace delvo3 {

class cKolomGroep;
class cKolomKenmerken;
class cLaag;

// A column of a column group with its layers, in depth order as entered.
class cKolom : public cGegevensLijst<cLaag>, public cRecord {
public:
    // The key is cut at its first comma.
    cKolom(const std::string& sleutel, cKolomKenmerken* definitie, cKolomGroep* groep);
    ~cKolom() override;

    cLaag* FindLaag(const std::string& sleutel) const;
    int IsUniekeLaagSleutel(const std::string& sleutel) const;
    // None outside 1..count.
    cLaag* GetLaag(int positie) const;
    int GetAantalLagen() const { return m_Kinderen.GetCount(); }
    cLaag* GetEersteLaag() const { return GetLaag(1); }
    cLaag* GetLaatsteLaag() const { return GetLaag(GetAantalLagen()); }
    // None when the layer is the first (last) or not in this column.
    cLaag* GetVorigeLaag(const cLaag* laag) const;
    cLaag* GetVolgendeLaag(const cLaag* laag) const;
    void AddLaag(cLaag* laag) { m_Kinderen.Insert(0, laag); }

    cKolom* GetGekoppeldeKolom() const { return m_pGekoppeldeKolom; }
    void SetGekoppeldeKolom(cKolom* kolom) { m_pGekoppeldeKolom = kolom; }
    const std::string& GetSleutel() const { return m_sSleutel; }
    cKolomGroep* GetKolomGroep() const { return m_pKolomGroep; }
    cKolomKenmerken* GetDefinitie() const { return m_pDefinitie; }

    // The greatest layer depth; 0 without layers.
    double GetOnderdiepte() const;

    std::string CheckKopGegevens();
    // The own report followed by the depth comparison with the linked column.
    std::string CheckKopGegevensEnDiepte();
    std::string CheckGeheel();

    const std::string* GetRefKopGegevens(int ref, int niveau) const override;

    cKolomKenmerken* m_pDefinitie;
    cKolom* m_pGekoppeldeKolom = nullptr;
    std::string m_sSleutel;
    bool m_bQuoteSleutel;
    cKolomGroep* m_pKolomGroep;

private:
    int PositieVan(const cLaag* laag) const;
    std::string DiepteVergelijking() const;
};

} // namespace delvo3
