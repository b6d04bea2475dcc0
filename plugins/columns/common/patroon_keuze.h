#pragma once

#include "framework/graphical_component.h"

#include <string>

// The display pattern a drawn part uses now (the global one when it uses the
// global pattern, else its local one), started on the device context; a
// missing one is logged once, naming the part's class, and drawing goes on.
class PatroonInGebruik {
public:
    PatroonInGebruik(kzlClass_WeergavePatroon* patroon, bool globaal, const std::string& klasse,
                     kzlClass_GrafischeComponent& deel, platform::DeviceContext* dc,
                     const SelectionList* selection);
    ~PatroonInGebruik();
    PatroonInGebruik(const PatroonInGebruik&) = delete;
    PatroonInGebruik& operator=(const PatroonInGebruik&) = delete;

private:
    kzlClass_WeergavePatroon* m_pPatroon;
    platform::DeviceContext* m_pDC;
    const SelectionList* m_pSelection;
};
