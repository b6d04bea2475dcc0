#pragma once

#include <array>
#include <string>
#include <vector>

class kzlClass_Definities;

// The page "Zichtbaarheid en volgorde" of the report settings: which data
// definitions the report covers ("Weergeven", in report order) and which
// of the fixed report definitions it leaves out ("Niet weergeven"). On OK a
// changed page rebuilds the report list from its rows' keys.
class KolomVolgordePagina {
public:
    static constexpr std::array<const char*, 11> vasteNamen = {"Boring",
                                                               "Sbb5 lithologie",
                                                               "Sbb5 lithostratigrafie 1975",
                                                               "Sbb5 lithostratigrafie",
                                                               "Filterstellingen",
                                                               "Omstorting",
                                                               "Monsters",
                                                               "Boorgatmeting",
                                                               "Boormethode",
                                                               "Sondering",
                                                               "SDS 3.2 Sonderingcurve"};

    struct Rij {
        int beeld = 2;
        // Upper-case key, name as entered, description.
        std::array<std::string, 3> teksten;
        bool geselecteerd = false;
    };

    void SetData(kzlClass_Definities* definities, std::vector<std::string>* rapporteren);
    void Vul();

    std::vector<Rij>& GetNietWeergeven() { return m_NietWeergeven; }
    std::vector<Rij>& GetWeergeven() { return m_Weergeven; }
    void Toevoegen();
    void Verwijderen();
    void Omhoog();
    void Omlaag();
    void OnOK();

private:
    kzlClass_Definities* m_pDefinities = nullptr;
    std::vector<std::string>* m_pRapporteren = nullptr;
    bool m_bGewijzigd = false;
    std::vector<Rij> m_NietWeergeven;
    std::vector<Rij> m_Weergeven;
};
