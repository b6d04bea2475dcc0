/*
 * Ties the Y-scale display to the shared column shell and gives it the three ids under which the
 * plugin's class table registers it.
 */
#pragma once

#include "plugins/columns/common/column_component.h"
#include "plugins/columns/depthscale/y_schaal_weergave.h"

// tlvyscl's component: the column shell around the Y-scale display.
class YSchaalKolomInterface : public KolomComponent<kzlClass_YSchaalWeergave> {
public:
    static constexpr const char* progId = "YSchaalKolom.KolomWeergave.1";
    static constexpr const char* versieOnafhankelijkProgId = "YSchaalKolom.KolomWeergave";
    static constexpr const char* classId = "{5E0B7C2A-3F41-4D8E-9A16-C7B2E4F0D315}";

    YSchaalKolomInterface();
};
