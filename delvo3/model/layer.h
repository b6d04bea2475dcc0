#pragma once

#include "delvo3/description/record.h"

#include <string>

namespace delvo3 {

class cKolom;
class cLaagKenmerken;

// Reads the depth in a layer key. A key holds the depth exactly as it was
// typed or as the data file holds it, and is never reformatted (keys are
// compared as text). Its decimal separator is whatever the user typed: the
// value check of a decimal key attribute accepts "." and "," alike, so both
// are read as the decimal separator here. A key without a leading number
// counts 0.
double DiepteVanSleutel(const std::string& sleutel);

// A layer of a column, keyed by its depth, with an optional sub-layer.
class cLaag : public cRecord {
public:
    cLaag(std::string sleutel, cLaagKenmerken* definitie, cKolom* kolom);

    void SetKopGegevens(std::string tekst) { m_sKopGegevens = std::move(tekst); }
    void SetSubLaagGegevens(std::string tekst) { m_sSubLaag = std::move(tekst); }
    std::string GetKopGegevens() const { return m_sKopGegevens; }
    std::string GetSubLaagGegevens() const { return m_sSubLaag; }
    // 1 when the sub-layer data holds anything but blanks.
    int HeeftSubLaag() const;
    // Replaces every occurrence of the old text by the new one; with an empty
    // old text appends the new text as a group part of the code.
    void SetKenmerkWaarde(const std::string& nieuw, const std::string& code,
                          const std::string& oud);
    void SetSubLaagKenmerkWaarde(const std::string& nieuw, const std::string& code,
                                 const std::string& oud);

    const std::string& GetSleutel() const { return m_sSleutel; }
    cKolom* GetKolom() const { return m_pKolom; }
    cLaagKenmerken* GetDefinitie() const { return m_pDefinitie; }

    std::string CheckKopGegevens();
    std::string CheckSubLaag();

    const std::string* GetRefKopGegevens(int ref, int niveau) const override;

    cLaagKenmerken* m_pDefinitie;
    std::string m_sSubLaag;
    std::string m_sSleutel;
    int m_nStatus = 0;
    bool m_bOk = true;
    std::string m_sKopGegevens;
    bool m_bQuoteSleutel;
    cKolom* m_pKolom;
};

} // namespace delvo3
