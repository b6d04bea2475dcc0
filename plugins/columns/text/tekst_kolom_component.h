/*
 * Gives the text column its class and program identifiers, which the plug-in's class table pairs
 * with the factory, and a constructor without arguments for that factory.
 */
#pragma once

#include "plugins/columns/common/column_component.h"
#include "plugins/columns/text/tekst_kolom_weergave.h"

// tlvtxtly's component: the column shell around the text display.
class TekstKolom : public KolomComponent<kzlClass_TekstKolomWeergave> {
public:
    static constexpr const char* progId = "TekstKolom.KolomWeergave.1";
    static constexpr const char* versieOnafhankelijkProgId = "TekstKolom.KolomWeergave";
    static constexpr const char* classId = "{3B7F5D21-8E64-4C0A-9F2B-D15A6C8E4073}";

    TekstKolom();
};
