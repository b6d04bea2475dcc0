#pragma once

#include <string>
#include <vector>

class kzlClass_Locatie;

// The rows of the location selection for a multi-location report: one per
// location with its id, end depth, coordinates and a check mark; every row
// checked at the start. Sorting by id compares bytes and flips direction.
class LocatieSelectie {
public:
    struct Rij {
        kzlClass_Locatie* locatie = nullptr;
        std::string id;
        std::string diepte;
        std::string x;
        std::string y;
        bool gekozen = true;
    };

    explicit LocatieSelectie(const std::vector<kzlClass_Locatie*>& locaties);

    const std::vector<Rij>& GetRijen() const { return m_Rijen; }
    void Kies(std::size_t rij, bool gekozen) { m_Rijen.at(rij).gekozen = gekozen; }
    // Clears every mark, then sets every mark, and so on.
    void WisselAlles();
    // "Deselecteer &alles" or "Selecteer &alles", as the next press does.
    std::string AllesTekst() const;
    // Ascending, then descending, and so on.
    void Sorteer();
    // The button's text after the last sort.
    std::string SorteerTekst() const;
    bool KanOK() const;
    // The checked locations in the order shown.
    std::vector<kzlClass_Locatie*> GetGekozen() const;

private:
    std::vector<Rij> m_Rijen;
    bool m_bAlles = true;
    bool m_bOplopend = true;
};
