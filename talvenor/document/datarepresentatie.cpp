/*
 * Chooses the template that turns a data text into readable text by asking the templates in list
 * order, so the order of adding decides when several conditions hold.
 */
#include "talvenor/document/datarepresentatie.h"

kzlClass_Datarepresentatie::kzlClass_Datarepresentatie()
    : m_DataTemplates(this, kzlClass_DataTemplate::elementType) {}

kzlClass_Datarepresentatie::~kzlClass_Datarepresentatie() = default;

std::unique_ptr<kzlClass_Object> kzlClass_Datarepresentatie::CreateElement(long typeCode) {
    if (typeCode == kzlClass_DataTemplate::elementType)
        return std::make_unique<kzlClass_DataTemplate>();
    return std::make_unique<kzlClass_Object>();
}

kzlClass_DataTemplate*
kzlClass_Datarepresentatie::AddDataTemplate(std::unique_ptr<kzlClass_DataTemplate> dataTemplate) {
    // Taken before the move, which leaves dataTemplate empty.
    kzlClass_DataTemplate* added = dataTemplate.get();
    m_DataTemplates.Add(std::move(dataTemplate));
    return added;
}

kzlClass_DataTemplate*
kzlClass_Datarepresentatie::ZoekDataTemplate(const std::string& voorwaarde) const {
    // Compares the text of the condition itself, without evaluating it; a difference in case or
    // spacing is a miss.
    for (kzlClass_DataTemplate* dataTemplate : m_DataTemplates)
        if (dataTemplate->GetVoorwaarde() == voorwaarde)
            return dataTemplate;
    return nullptr;
}

kzlClass_DataTemplate*
kzlClass_Datarepresentatie::ZoekPassendeTemplate(const std::string& dataTekst) const {
    for (kzlClass_DataTemplate* dataTemplate : m_DataTemplates)
        if (dataTemplate->IsVoldaan(dataTekst))
            return dataTemplate;
    return nullptr;
}
