#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "talvenor/document/boorstaat_template.h"

class kzlClass_DataObject;
class kzlClass_Datadefinitie;

// The display-list page of the report settings: what one display list of
// the report template holds for one data definition ("Weergeven", in print
// order) and what the definition could add ("Niet weergeven"). Each row
// keeps the kind, name and multiplier of the entry it stands for, and the
// entry itself when it came from the list: on OK a changed page rebuilds
// the list from its rows, writing the entries it had back as they were.
class WeergaveLijstPagina {
public:
    enum Soort : int { laag = 0, kolomkop = 1, kolomgroepkop = 2, punt = 3 };
    enum Beeld : int { beeldDiepte = 0, beeldOmschrijving = 1, beeldObject = 2 };

    struct Rij {
        int beeld = beeldObject;
        std::array<std::string, 3> teksten;
        bool geselecteerd = false;
        // The attribute's name or the description's text.
        std::string naam;
        std::optional<double> mul;
        // The entry of the list the row was filled from; null for an offer.
        const kzlClass_BoorstaatItem* item = nullptr;
    };

    // Either may be null: both lists stay empty and OK writes nothing.
    void SetData(const kzlClass_Datadefinitie* definitie, kzlClass_BoorstaatItemLijst* lijst,
                 int soort);
    void Vul();

    std::vector<Rij>& GetNietWeergeven() { return m_NietWeergeven; }
    std::vector<Rij>& GetWeergeven() { return m_Weergeven; }

    // The four buttons, on the selected rows.
    void Toevoegen();
    void Verwijderen();
    void Omhoog();
    void Omlaag();
    bool IsGewijzigd() const { return m_bGewijzigd; }

    // Rebuilds the display list from "Weergeven" when a button was used.
    void OnOK();

private:
    bool HeeftEenheid(const std::string& naam) const;
    // A heading's data object by the name the template gives it, which may
    // leave out the data object's prefix ("LBS" for "kolomkop:LBS").
    std::string TemplateNaam(const std::string& naam) const;
    const kzlClass_DataObject* DataObjectVan(const std::string& naam) const;

    const kzlClass_Datadefinitie* m_pDefinitie = nullptr;
    kzlClass_BoorstaatItemLijst* m_pLijst = nullptr;
    int m_Soort = punt;
    bool m_bGewijzigd = false;
    std::vector<Rij> m_NietWeergeven;
    std::vector<Rij> m_Weergeven;
};
