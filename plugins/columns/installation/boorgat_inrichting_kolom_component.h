#pragma once

#include "plugins/columns/common/column_component.h"
#include "plugins/columns/installation/boorgat_inrichting_kolom_weergave.h"

// tlvbglr's component: the column shell around the borehole-installation display.
class BoorgatInrichtingKolom : public KolomComponent<kzlClass_BoorgatInrichtingKolomWeergave> {
public:
    static constexpr const char* progId = "BoorgatInrichtingKolom.KolomWeergave.1";
    static constexpr const char* versieOnafhankelijkProgId = "BoorgatInrichtingKolom.KolomWeergave";
    static constexpr const char* classId = "{3E7B9C12-5D48-4F6A-9B21-C84D0E5A7F36}";

    BoorgatInrichtingKolom();

    // The width the column takes follows its tubes, not the width last given.
    void getObj(ContractTag tag, void* cell) override;
};
