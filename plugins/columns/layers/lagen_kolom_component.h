/*
 * Ties the layers display to the generic column component and holds the class id and prog ids that
 * the plug-in's class table registers it under.
 */
#pragma once

#include "plugins/columns/common/column_component.h"
#include "plugins/columns/layers/lagen_kolom_weergave.h"

// tlvlayer's component: the column shell around the layers display.
class LagenKolom : public KolomComponent<kzlClass_LagenKolomWeergave> {
public:
    static constexpr const char* progId = "LagenKolom.KolomWeergave.1";
    static constexpr const char* versieOnafhankelijkProgId = "LagenKolom.KolomWeergave";
    static constexpr const char* classId = "{9C41E0B6-27D3-4F5A-8B1E-3A6D0F4C72E9}";

    LagenKolom();
};
