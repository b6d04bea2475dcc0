/*
 * Carries out a choice from the installation column's context menu by calling the column or the
 * clicked layer. The column builds this receiver with the layer that was hit, shows MenuItems and
 * passes the chosen id to OnCommand. Layer and column data are plain pointers that this class does
 * not delete.
 */
#include "plugins/columns/installation/boorgat_commando_venster.h"

#include "plugins/columns/installation/boorgat_inrichting_kolom_weergave.h"

kzlClass_BoorgatCommandoVenster::kzlClass_BoorgatCommandoVenster(
    kzlClass_BoorgatLaagWeergave* laag, kzlClass_BoorgatInrichtingKolomWeergave& kolom,
    kzlClass_KolomData* kolomData)
    : m_pLaag(laag), m_Kolom(kolom), m_pKolomData(kolomData) {}

std::vector<KolomMenuItem> kzlClass_BoorgatCommandoVenster::MenuItems() {
    using Kolom = kzlClass_BoorgatInrichtingKolomWeergave;
    return {{Kolom::menuInlezen, "Inlezen", "", false},
            {Kolom::menuWissen, "Wissen", "", false},
            {Kolom::menuUpdate, "&Update", "", false},
            {kolomMenuScheiding, "", "", false},
            {Kolom::menuEigenschappen, "Eigenschappen...", "", false}};
}

void kzlClass_BoorgatCommandoVenster::OnCommand(int id) {
    using Kolom = kzlClass_BoorgatInrichtingKolomWeergave;
    switch (id) {
    case Kolom::menuWissen:
        // The clicked segment goes with its tube.
        m_pLaag = nullptr;
        m_Kolom.WisBuizen();
        break;
    case Kolom::menuInlezen:
    case Kolom::menuUpdate:
        // True makes the layers take unit, key and pattern from their engines again, instead of
        // only moving them to the current scale.
        m_Kolom.Herschik(true);
        break;
    case Kolom::menuEigenschappen:
        // The dialog's OK lays the column out again when it changed it.
        Kolom::ToonEigenschappen(m_Kolom);
        break;
    case kolomGlobaal:
    case kolomLokaal:
        m_Kolom.GebruikGlobaalPatroon(id == kolomGlobaal);
        break;
    case laagGlobaal:
    case laagLokaal:
        if (m_pLaag)
            m_pLaag->GebruikGlobaalPatroon(id == laagGlobaal);
        break;
    default:
        break;
    }
}
