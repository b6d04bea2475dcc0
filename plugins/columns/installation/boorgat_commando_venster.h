#pragma once

#include "plugins/columns/common/kolom_menu.h"

#include <vector>

class kzlClass_BoorgatInrichtingKolomWeergave;
class kzlClass_BoorgatLaagWeergave;
class kzlClass_KolomData;

// What receives the commands of the installation column's context menu: the
// clicked layer or segment (or none), the column and its column data. The
// column makes a new one for every menu.
class kzlClass_BoorgatCommandoVenster {
public:
    // Commands that choose the global or the column's own pattern.
    static constexpr int kolomGlobaal = 32776;
    static constexpr int kolomLokaal = 32777;
    static constexpr int laagGlobaal = 32781;
    static constexpr int laagLokaal = 32782;

    kzlClass_BoorgatCommandoVenster(kzlClass_BoorgatLaagWeergave* laag,
                                    kzlClass_BoorgatInrichtingKolomWeergave& kolom,
                                    kzlClass_KolomData* kolomData);

    // Menu 209, "Contextmenu".
    static std::vector<KolomMenuItem> MenuItems();
    void OnCommand(int id);

    kzlClass_BoorgatLaagWeergave* GetLaag() const { return m_pLaag; }
    kzlClass_KolomData* GetKolomData() const { return m_pKolomData; }

private:
    kzlClass_BoorgatLaagWeergave* m_pLaag;
    kzlClass_BoorgatInrichtingKolomWeergave& m_Kolom;
    kzlClass_KolomData* m_pKolomData;
};
