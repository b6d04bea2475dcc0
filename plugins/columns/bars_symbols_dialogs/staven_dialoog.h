#pragma once

#include "plugins/columns/bars/staven_kolom_weergave.h"
#include "plugins/columns/bars_symbols_dialogs/laag_keuze.h"

#include <string>

// What the bars column's property dialog shows of the column and how it is
// applied, without a window.
namespace staven_dialoog {

struct KolomStaat {
    bool inhoudVerbergen = false;
    bool randen = true;
    std::string linkermarge;
    std::string staafmarge;
    std::string staafbreedte;
};

KolomStaat Lees(const kzlClass_StavenKolomWeergave& kolom);
// Sizes that are no number apply as 0.
void Pas(const KolomStaat& staat, kzlClass_StavenKolomWeergave& kolom);

// The bars as the entry part shows them; "&Zet" finds key and pattern of the
// first legend unit with that name.
class Staven : public LaagEigenschappenKolom {
public:
    explicit Staven(kzlClass_StavenKolomWeergave& kolom) : m_Kolom(kolom) {}

    std::string KopTekst() const override;
    std::size_t AantalLagen() const override { return m_Kolom.GetStaven().GetCount(); }
    std::string LijstTekst(std::size_t laag, const std::string& eenheidNaam) const override;
    std::string GemetenTekst(std::size_t laag) const override;
    std::string EenheidNaam(std::size_t laag) const override;
    bool IsZichtbaar(std::size_t laag) const override;
    void SetZichtbaar(std::size_t laag, bool zichtbaar) override;
    void PasEenheidNaamToe(std::size_t laag, const std::string& naam) override;
    void Zet(std::size_t laag, const std::string& naam) override;

private:
    kzlClass_StaafWeergave& Staaf(std::size_t laag) const;

    kzlClass_StavenKolomWeergave& m_Kolom;
};

} // namespace staven_dialoog
