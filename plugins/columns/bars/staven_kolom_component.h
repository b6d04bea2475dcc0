/*
 * Ties the bars display to the shared column shell, with the identifiers that the plugin's class
 * table lists.
 */
#pragma once

#include "plugins/columns/bars/staven_kolom_weergave.h"
#include "plugins/columns/common/column_component.h"

// Pilarix's component: the column shell around the bars display.
class StavenKolom : public KolomComponent<kzlClass_StavenKolomWeergave> {
public:
    static constexpr const char* progId = "StavenKolom.KolomWeergave.1";
    static constexpr const char* versieOnafhankelijkProgId = "StavenKolom.KolomWeergave";
    static constexpr const char* classId = "{4E7B1C92-35D8-4A6F-9B20-C81D5E3F7A64}";
    // Holds five lanes at the default settings: lane 5 runs from 100 + 4 * 300 = 1300 to 1500.
    static constexpr std::int32_t standaardBreedte = 1500;

    StavenKolom();
};
