/*
 * Carries the symbols column's two settings to and from the dialog and gives LaagKeuze access to
 * the entries by index. Symbolen works directly on the column's entries, so a change made through
 * it takes effect at once; holding edits back until OK is left to LaagKeuze.
 */
#include "plugins/columns/bars_symbols_dialogs/symbolen_dialoog.h"

#include "framework/kolom_data.h"

namespace symbolen_dialoog {

KolomStaat Lees(const kzlClass_SymbolenKolomWeergave& kolom) {
    return {!kolom.IsInhoudZichtbaar(), kolom.GetScheidingModus()};
}

void Pas(const KolomStaat& staat, kzlClass_SymbolenKolomWeergave& kolom) {
    kolom.SetInhoudZichtbaar(!staat.verbergen);
    kolom.SetScheidingModus(staat.scheidingModus);
}

kzlClass_SymboolLaagWeergave& Symbolen::Laag(std::size_t laag) const {
    // The index is not checked here; it must be below AantalLagen().
    return *m_Kolom.GetLagen().GetAt(laag);
}

std::string Symbolen::KopTekst() const {
    return m_Kolom.GetKolomData() ? m_Kolom.GetKolomData()->GetKolomKopTekst() : std::string();
}

std::string Symbolen::LijstTekst(std::size_t laag, const std::string& eenheidNaam) const {
    const kzlClass_SymboolLaagWeergave& entry = Laag(laag);
    // Code and level 1000 with unit GRIND give "1000 (1000) - GRIND", without a lane.
    return std::to_string(entry.GetCode()) + " (" + std::to_string(entry.GetNiveau()) + ")" +
           " - " + eenheidNaam;
}

std::string Symbolen::GemetenTekst(std::size_t laag) const {
    return Laag(laag).GetGemetenTekst();
}

std::string Symbolen::EenheidNaam(std::size_t laag) const {
    return Laag(laag).GetEenheidNaam();
}

bool Symbolen::IsZichtbaar(std::size_t laag) const {
    return Laag(laag).IsZichtbaar();
}

void Symbolen::SetZichtbaar(std::size_t laag, bool zichtbaar) {
    Laag(laag).SetZichtbaar(zichtbaar);
}

void Symbolen::PasEenheidNaamToe(std::size_t laag, const std::string& naam) {
    Laag(laag).SetEenheidNaam(naam, true);
}

void Symbolen::Zet(std::size_t laag, const std::string& naam) {
    Laag(laag).SetEenheidNaam(naam, false);
    // Follows the rename, as the symbols are built from the entry's new name.
    Laag(laag).BouwSymbolen(m_Kolom.GetRorudozEngine());
}

} // namespace symbolen_dialoog
