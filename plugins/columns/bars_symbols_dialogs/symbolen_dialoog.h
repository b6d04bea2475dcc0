#pragma once

#include "plugins/columns/bars_symbols_dialogs/laag_keuze.h"
#include "plugins/columns/symbols/symbolen_kolom_weergave.h"

#include <string>

// What the symbols column's property dialog shows of the column and how it is
// applied, without a window.
namespace symbolen_dialoog {

struct KolomStaat {
    bool verbergen = false;
    std::int32_t scheidingModus = kzlClass_SymbolenKolomWeergave::scheidingIndienNodig;
};

KolomStaat Lees(const kzlClass_SymbolenKolomWeergave& kolom);
void Pas(const KolomStaat& staat, kzlClass_SymbolenKolomWeergave& kolom);

// The symbol entries as the entry part shows them; "&Zet" builds the
// entry's symbols from the new unit name.
class Symbolen : public LaagEigenschappenKolom {
public:
    explicit Symbolen(kzlClass_SymbolenKolomWeergave& kolom) : m_Kolom(kolom) {}

    std::string KopTekst() const override;
    std::size_t AantalLagen() const override { return m_Kolom.GetLagen().GetCount(); }
    std::string LijstTekst(std::size_t laag, const std::string& eenheidNaam) const override;
    std::string GemetenTekst(std::size_t laag) const override;
    std::string EenheidNaam(std::size_t laag) const override;
    bool IsZichtbaar(std::size_t laag) const override;
    void SetZichtbaar(std::size_t laag, bool zichtbaar) override;
    void PasEenheidNaamToe(std::size_t laag, const std::string& naam) override;
    void Zet(std::size_t laag, const std::string& naam) override;

private:
    kzlClass_SymboolLaagWeergave& Laag(std::size_t laag) const;

    kzlClass_SymbolenKolomWeergave& m_Kolom;
};

} // namespace symbolen_dialoog
