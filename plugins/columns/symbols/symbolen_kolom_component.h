/*
 * Ties the shared column shell to the symbols display through the template argument, and holds the
 * registration names that the plugin's class table uses and the default width for the constructor.
 */
#pragma once

#include "plugins/columns/common/column_component.h"
#include "plugins/columns/symbols/symbolen_kolom_weergave.h"

// Merkaro's component: the column shell around the symbols display.
class SymbolenKolom : public KolomComponent<kzlClass_SymbolenKolomWeergave> {
public:
    static constexpr const char* progId = "SymbolenKolom.KolomWeergave.1";
    static constexpr const char* versieOnafhankelijkProgId = "SymbolenKolom.KolomWeergave";
    static constexpr const char* classId = "{B83F0D27-6A14-4C9E-A5D3-17E2F94C0B58}";
    static constexpr std::int32_t standaardBreedte = 1500;

    SymbolenKolom();
};
