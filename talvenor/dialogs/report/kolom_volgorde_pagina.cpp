/*
 * Splits data definitions into a left-out list and a report list, and lets rows move between them.
 * SetData stores the pointers, Vul builds the rows, the four moves change only those rows, and
 * OnOK writes the result back. The caller keeps ownership of the report list, which must outlive
 * the page.
 */
#include "talvenor/dialogs/report/kolom_volgorde_pagina.h"

#include <algorithm>

#include "framework/helpers/text_helpers.h"
#include "talvenor/dialogs/report/rij_verplaatsing.h"
#include "talvenor/document/datadefinitie.h"
#include "talvenor/document/definities.h"

namespace {

// Orientation 3 gives image 3, and any other value gives image 2. The upper-case name comes first
// because Vul sorts on it and OnOK writes it back.
KolomVolgordePagina::Rij RijVan(const kzlClass_Datadefinitie& definitie) {
    return {
        definitie.GetOrientatie() == 3 ? 3 : 2,
        {ToUpper(definitie.GetNaam()), definitie.GetWeergaveNaam(), definitie.GetOmschrijving()},
        false};
}

} // namespace

void KolomVolgordePagina::SetData(kzlClass_Definities* definities,
                                  std::vector<std::string>* rapporteren) {
    m_pDefinities = definities;
    m_pRapporteren = rapporteren;
}

void KolomVolgordePagina::Vul() {
    m_NietWeergeven.clear();
    m_Weergeven.clear();
    if (!m_pRapporteren || !m_pDefinities)
        return;
    for (const char* naam : vasteNamen) {
        const kzlClass_Datadefinitie* definitie = m_pDefinities->ZoekDatadefinitie(naam, "");
        if (!definitie)
            continue;
        // Both sides are upper-cased, so a reported "boring" keeps "Boring" out of the left-out
        // list.
        const bool gerapporteerd =
            std::any_of(m_pRapporteren->begin(), m_pRapporteren->end(), [&](const std::string& n) {
                return ToUpper(n) == ToUpper(definitie->GetNaam());
            });
        if (!gerapporteerd)
            m_NietWeergeven.push_back(RijVan(*definitie));
    }
    std::stable_sort(m_NietWeergeven.begin(), m_NietWeergeven.end(),
                     [](const Rij& a, const Rij& b) { return a.teksten[0] < b.teksten[0]; });
    // Keeps the order of the report list; a name without a definition gets no row.
    for (const std::string& naam : *m_pRapporteren)
        if (const kzlClass_Datadefinitie* definitie = m_pDefinities->ZoekDatadefinitie(naam, ""))
            m_Weergeven.push_back(RijVan(*definitie));
}

void KolomVolgordePagina::Toevoegen() {
    rij_verplaatsing::VerplaatsGeselecteerd(m_NietWeergeven, m_Weergeven, false);
    m_bGewijzigd = true;
}

void KolomVolgordePagina::Verwijderen() {
    rij_verplaatsing::VerplaatsGeselecteerd(m_Weergeven, m_NietWeergeven, true);
    m_bGewijzigd = true;
}

void KolomVolgordePagina::Omhoog() {
    rij_verplaatsing::SchuifOmhoog(m_Weergeven);
    m_bGewijzigd = true;
}

void KolomVolgordePagina::Omlaag() {
    rij_verplaatsing::SchuifOmlaag(m_Weergeven);
    m_bGewijzigd = true;
}

// Without a button press the list keeps its original spelling; after one, "Boring" is written back
// as "BORING".
void KolomVolgordePagina::OnOK() {
    if (!m_bGewijzigd || !m_pRapporteren)
        return;
    m_pRapporteren->clear();
    for (const Rij& rij : m_Weergeven)
        m_pRapporteren->push_back(rij.teksten[0]);
}
