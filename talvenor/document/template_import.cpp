#include "talvenor/document/template_import.h"

#include <array>

namespace tags = talvenor_template::set_tag;
using talvenor_template::SetObjType;

bool TemplateImport::IsFout(std::int32_t status) {
    // Compared as unsigned, so -1 (init ran out of memory) is an error too.
    return static_cast<std::uint32_t>(status) >
           static_cast<std::uint32_t>(template_status::cancelled);
}

TemplateImport::Uitkomst TemplateImport::Voer(ITalvenorTemplateInterface& component,
                                              TemplateInitObj& record, const Stappen& stappen) {
    Uitkomst uitkomst;
    component.init(&record);
    // Only a start text gives the template its input; any other import asks
    // the user, also after a start text filled the record.
    record.inputText = stappen.invoertekst.value_or(std::string());
    if (!stappen.invoertekst)
        component.setObj(tags::askForLogin, nullptr);

    const std::int32_t s1 = record.status;
    if (s1 == template_status::ok) {
        std::int32_t modus = stappen.invoerModus;
        SetObjTagged<SetObjType, tags::addMode>(component, &modus);
        component.setProfileLineDefinition(&record);
    }
    const std::int32_t s2 = record.status;
    if (s1 == template_status::ok && s2 == template_status::ok) {
        kzlClass_LocatieKaart& kaart = stappen.kaartVoorbereiden();
        SetObjTagged<SetObjType, tags::dataDefinitions>(component, stappen.datadefinities);
        component.ReadProfileLineDefinition(&record, &kaart);
        uitkomst.ingelezen = true;
        if (stappen.naInlezen)
            stappen.naInlezen();
    }
    const std::int32_t s3 = record.status;
    if (stappen.instellingen)
        SetObjTagged<SetObjType, tags::profileSettings>(component, stappen.instellingen);

    const std::array<std::int32_t, 3> statussen{s1, s2, s3};
    uitkomst.ok = true;
    for (std::int32_t status : statussen) {
        if (IsFout(status))
            uitkomst.ok = false;
        if (status == template_status::cancelled)
            uitkomst.geannuleerd = true;
    }
    return uitkomst;
}

void TemplateImport::GeefContextVrij(ITalvenorTemplateInterface& component,
                                     TemplateInitObj& record) {
    SetObjTagged<SetObjType, tags::freeContext>(component, &record);
    // Freed now, whatever the template left in the record.
    record.context = nullptr;
}
