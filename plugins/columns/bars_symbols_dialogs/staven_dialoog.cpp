/*
 * Carries the bars column's settings to and from dialog texts and gives LaagKeuze access to the
 * bars by index. Lees and Pas are each other's inverse for valid numbers, with visibility turned
 * into a hide flag. Staven holds no copy of a bar: its calls look the bar up through Staaf and act
 * on it directly.
 */
#include "plugins/columns/bars_symbols_dialogs/staven_dialoog.h"

#include "framework/kolom_data.h"
#include "platform/text.h"
#include "plugins/columns/common/rorudoz_sleutel.h"
#include "talvenor/document/rorudoz_engine.h"

namespace staven_dialoog {

KolomStaat Lees(const kzlClass_StavenKolomWeergave& kolom) {
    return {!kolom.IsInhoudZichtbaar(), kolom.HeeftRanden(), std::to_string(kolom.GetLinkermarge()),
            std::to_string(kolom.GetStaafmarge()), std::to_string(kolom.GetStaafbreedte())};
}

void Pas(const KolomStaat& staat, kzlClass_StavenKolomWeergave& kolom) {
    kolom.SetInhoudZichtbaar(!staat.inhoudVerbergen);
    kolom.SetRanden(staat.randen);
    // Only the value of the result is used, so a text such as "geen" silently gives 0.
    kolom.SetLinkermarge(platform::readInteger(staat.linkermarge).value);
    kolom.SetStaafmarge(platform::readInteger(staat.staafmarge).value);
    kolom.SetStaafbreedte(platform::readInteger(staat.staafbreedte).value);
}

kzlClass_StaafWeergave& Staven::Staaf(std::size_t laag) const {
    // The index is not checked here; it must be below AantalLagen().
    return *m_Kolom.GetStaven().GetAt(laag);
}

std::string Staven::KopTekst() const {
    return m_Kolom.GetKolomData() ? m_Kolom.GetKolomData()->GetKolomKopTekst() : std::string();
}

std::string Staven::LijstTekst(std::size_t laag, const std::string& eenheidNaam) const {
    const kzlClass_StaafWeergave& staaf = Staaf(laag);
    // Code 200, level 200, unit KLEI and lane 2 give "200 (200) - KLEI (2)".
    return std::to_string(staaf.GetCode()) + " (" + std::to_string(staaf.GetNiveau()) + ")" +
           " - " + eenheidNaam + " (" + std::to_string(staaf.GetBaan()) + ")";
}

std::string Staven::GemetenTekst(std::size_t laag) const {
    return Staaf(laag).GetGemetenTekst();
}

std::string Staven::EenheidNaam(std::size_t laag) const {
    return Staaf(laag).GetEenheidNaam();
}

bool Staven::IsZichtbaar(std::size_t laag) const {
    return Staaf(laag).IsZichtbaar();
}

void Staven::SetZichtbaar(std::size_t laag, bool zichtbaar) {
    Staaf(laag).SetZichtbaar(zichtbaar);
}

void Staven::PasEenheidNaamToe(std::size_t laag, const std::string& naam) {
    Staaf(laag).SetEenheidNaam(naam, true);
}

void Staven::Zet(std::size_t laag, const std::string& naam) {
    kzlClass_StaafWeergave& staaf = Staaf(laag);
    staaf.SetEenheidNaam(naam, false);
    const kzlClass_RorudozEngine* engine = m_Kolom.GetRorudozEngine();
    const kzlClass_Rorudoz* rorudoz = engine ? GetEngineRorudoz(*engine) : nullptr;
    // Without an engine or its Rorudoz the new name stays, with the old key and pattern.
    if (!rorudoz)
        return;
    staaf.SetSleutel(ZoekSleutelBijEenheid(*rorudoz, naam), false);
    // Looks the pattern up by the key just set, so it must follow SetSleutel.
    staaf.SetWeergavePatroon(GetWeergavePatroon(*engine, staaf.GetSleutel()));
}

} // namespace staven_dialoog
