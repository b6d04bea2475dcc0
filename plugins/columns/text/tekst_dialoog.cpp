/*
 * Keeps the state of a properties dialog for a text column and carries changes back to it. The
 * constructor fills m_Staat from the column; each handler expects m_Staat to hold the new input
 * already. Layer changes reach the layer at once, while column-wide settings wait for Ok.
 */
#include "plugins/columns/text/tekst_dialoog.h"

#include "framework/kolom_data.h"
#include "plugins/columns/text/tekst_kolom_weergave.h"

namespace tekst_dialoog {

namespace {

// The sign is tested before the cast, since -1 as size_t would become a huge index; an index
// outside the list gives nullptr.
kzlClass_TekstLaagWeergave* Laag(const kzlClass_TekstKolomWeergave& kolom, int index) {
    const auto& lagen = kolom.GetLagen();
    return index >= 0 && std::size_t(index) < lagen.GetCount() ? lagen.GetAt(std::size_t(index))
                                                               : nullptr;
}

} // namespace

Eigenschappen::Eigenschappen(kzlClass_TekstKolomWeergave& kolom) : m_Kolom(kolom) {
    m_Staat.grenslijnen = kolom.GetGrenslijnen();
    m_Staat.verbergen = !kolom.GetToonTeksten();
    m_Staat.toonKop = kolom.GetToonKop();
    m_Staat.kopTekst = kolom.GetKolomData() ? kolom.GetKolomData()->GetKolomKopTekst() : "";
    m_Staat.eigenTekst = kolom.GetKop().GetEigenTekst1();
    m_Staat.kenmerkCodes = kolom.GetKop().GetEigenTekst2();
    if (kolom.GetLagen().IsEmpty())
        return;
    m_Staat.selectie = 0;
    m_pLaag = Laag(kolom, 0);
    ToonLaag();
}

std::vector<std::string> Eigenschappen::Regels() const {
    std::vector<std::string> regels;
    // A layer with code 800 at level -450 is listed as "800 (-450) - " followed by its unit name.
    for (const kzlClass_TekstLaagWeergave* laag : m_Kolom.GetLagen())
        regels.push_back(std::to_string(laag->GetCode()) + " (" +
                         std::to_string(laag->GetNiveau()) + ") - " + laag->GetEenheidNaam());
    return regels;
}

bool Eigenschappen::LaagVerbergenActief() const {
    return !m_Kolom.GetLagen().IsEmpty();
}

void Eigenschappen::ToonLaag() {
    if (!m_pLaag)
        return;
    m_Staat.laagRand = m_pLaag->GetRand();
    m_Staat.laagVerbergen = !m_pLaag->IsZichtbaar();
    m_Staat.tekst = m_pLaag->GetTekst();
    m_Staat.dikte = std::to_string(m_pLaag->GetDikte());
}

// Switching the lines on gives each layer a border at once; switching them off leaves the layers'
// borders as they are.
void Eigenschappen::Grenslijnen() {
    m_bGewijzigd = true;
    if (!m_Staat.grenslijnen)
        return;
    for (kzlClass_TekstLaagWeergave* laag : m_Kolom.GetLagen())
        laag->SetRand(true);
    m_Staat.laagRand = true;
}

void Eigenschappen::Verbergen() {
    m_bGewijzigd = true;
}

void Eigenschappen::LaagVerbergen() {
    m_bGewijzigd = true;
    if (m_pLaag)
        m_pLaag->SetZichtbaar(!m_Staat.laagVerbergen);
}

void Eigenschappen::LaagRand() {
    m_bGewijzigd = true;
    if (m_pLaag)
        m_pLaag->SetRand(m_Staat.laagRand);
}

void Eigenschappen::KiesLaag(int index) {
    m_bGewijzigd = true;
    // The border choice must be stored in the old layer before m_pLaag moves on, because ToonLaag
    // then overwrites laagRand with the new layer's value.
    if (m_pLaag)
        m_pLaag->SetRand(m_Staat.laagRand);
    m_pLaag = Laag(m_Kolom, index);
    m_Staat.selectie = m_pLaag ? index : -1;
    ToonLaag();
}

// Writes nothing until a handler has set m_bGewijzigd.
void Eigenschappen::Ok() {
    if (!m_bGewijzigd)
        return;
    m_Kolom.SetGrenslijnen(m_Staat.grenslijnen);
    m_Kolom.SetToonTeksten(!m_Staat.verbergen);
    m_Kolom.GetKop().SetEigenTekst1(m_Staat.eigenTekst);
    m_Kolom.GetKop().SetEigenTekst2(m_Staat.kenmerkCodes);
    if (m_pLaag)
        m_pLaag->SetRand(m_Staat.laagRand);
}

} // namespace tekst_dialoog
