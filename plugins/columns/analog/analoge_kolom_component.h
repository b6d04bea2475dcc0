/*
 * Binds the analog display to the shared column shell as its template argument, and holds the ids
 * under which the plugin's class table offers it and the width its constructor passes on.
 */
#pragma once

#include "plugins/columns/analog/analoge_kolom_weergave.h"
#include "plugins/columns/common/column_component.h"

// tlvanalr's component: the column shell around the analog display.
class AnalogeKolom : public KolomComponent<kzlClass_AnalogeKolomWeergave> {
public:
    static constexpr const char* progId = "AnalogeKolom.KolomWeergave.1";
    static constexpr const char* versieOnafhankelijkProgId = "AnalogeKolom.KolomWeergave";
    static constexpr const char* classId = "{9A4D2E61-7B03-4C55-8E1F-2D6B9C3A0E47}";
    static constexpr std::int32_t standaardBreedte = 2000;

    AnalogeKolom();
};
