/*
 * Creates an import template's component from its creation text and passes the host's questions on
 * to it. The constructor makes the component once; when that fails, the object lives on without
 * one and a box names the text. The queries therefore test m_pComponent first and fall back to a
 * fixed text or 0.
 */
#include "talvenor/document/template.h"

#include "framework/contracts/contract_calls.h"
#include "framework/framework_messages.h"
#include "platform/archive.h"

kzlClass_Template::kzlClass_Template(std::string creationText, const FrameworkServices* services)
    : m_ProgIdTekst(std::move(creationText)) {
    m_pComponent =
        CreateContractComponent<ITalvenorTemplateInterface>(m_ProgIdTekst, m_Foutmelding);
    if (m_pComponent && services)
        SetObjTagged<talvenor_template::SetObjType, talvenor_template::set_tag::frameworkServices>(
            *m_pComponent, services);
    if (!m_pComponent)
        ShowFrameworkMessage(services, "Kon template niet aanmaken!\nCLSID: " + m_ProgIdTekst);
}

kzlClass_Template::~kzlClass_Template() = default;

void kzlClass_Template::Serialize(platform::Archive& archive) {
    if (archive.isStoring()) {
        archive << VersionRecord(1);
    } else {
        // Read to move the archive past the version text; the value is not checked.
        std::string version;
        archive >> version;
    }
}

std::string kzlClass_Template::TextAnswer(ContractTag tag) const {
    // A missing component gives the fixed text, a component without an answer an empty one.
    if (!m_pComponent)
        return noComponentText;
    return GetObjText(*m_pComponent, tag).value_or(std::string());
}

std::string kzlClass_Template::GetNaam() const {
    return TextAnswer(talvenor_template::get_tag::name);
}

std::string kzlClass_Template::GetOmschrijving() const {
    return TextAnswer(talvenor_template::get_tag::description);
}

std::intptr_t kzlClass_Template::GetObj19() const {
    if (!m_pComponent)
        return 0;
    return GetObjValue<std::intptr_t>(*m_pComponent, talvenor_template::get_tag::canAddLocations);
}
