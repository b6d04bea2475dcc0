/*
 * Keeps the rows, check marks and order behind the location selection. The order of m_Rijen is
 * both what is shown and what GetGekozen returns, so sorting changes the report order.
 */
#include "talvenor/dialogs/report/locatie_selectie.h"

#include <algorithm>

#include "framework/helpers/conversion_helpers.h"
#include "talvenor/document/locatie.h"

LocatieSelectie::LocatieSelectie(const std::vector<kzlClass_Locatie*>& locaties) {
    for (kzlClass_Locatie* locatie : locaties) {
        if (!locatie)
            continue;
        // Depth is scaled by 0.001, so 12500 becomes 12.5, formatted with two decimals.
        m_Rijen.push_back({locatie, locatie->GetId(),
                           DoubleToStr(locatie->GetAbsoluteOnderdiepte() * 0.001, 2) + " m",
                           std::to_string(locatie->GetX() / 1000),
                           std::to_string(locatie->GetY() / 1000), true});
    }
}

void LocatieSelectie::WisselAlles() {
    // The flag follows this button, not single marks set through Kies, so the first press always
    // clears.
    m_bAlles = !m_bAlles;
    for (Rij& rij : m_Rijen)
        rij.gekozen = m_bAlles;
}

std::string LocatieSelectie::AllesTekst() const {
    return m_bAlles ? "Deselecteer &alles" : "Selecteer &alles";
}

void LocatieSelectie::Sorteer() {
    const bool oplopend = m_bOplopend;
    // Descending swaps the operands, so equal ids keep their relative order both ways.
    std::stable_sort(m_Rijen.begin(), m_Rijen.end(), [oplopend](const Rij& a, const Rij& b) {
        return oplopend ? a.id < b.id : b.id < a.id;
    });
    m_bOplopend = !m_bOplopend;
}

std::string LocatieSelectie::SorteerTekst() const {
    // The button starts with two blanks before "(A - Z)"; after a press the text has one.
    return m_bOplopend ? "&Alfabetische volgorde (A - Z)" : "&Alfabetische volgorde (Z - A)";
}

// False for an empty list too.
bool LocatieSelectie::KanOK() const {
    return std::any_of(m_Rijen.begin(), m_Rijen.end(), [](const Rij& rij) { return rij.gekozen; });
}

std::vector<kzlClass_Locatie*> LocatieSelectie::GetGekozen() const {
    std::vector<kzlClass_Locatie*> gekozen;
    for (const Rij& rij : m_Rijen)
        if (rij.gekozen)
            gekozen.push_back(rij.locatie);
    return gekozen;
}
