#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/contracts/talvenor_template_interface.h"
#include "framework/object.h"

class FrameworkServices;

// The host side of one import template: the component created from the text
// of its activex row (a ProgID or a braced class id), kept by the definitions
// registry for the program's life. A template that cannot be created stays
// registered without a component.
class kzlClass_Template : public kzlClass_Object {
public:
    // The services take the box of a template that cannot be created.
    explicit kzlClass_Template(std::string creationText,
                               const FrameworkServices* services = nullptr);
    ~kzlClass_Template() override;

    // Storing writes only "VERSION=1"; loading reads one text.
    void Serialize(platform::Archive& archive) override;

    // The creation text: the key the document file stores and the registry finds.
    const std::string& GetProgIdTekst() const { return m_ProgIdTekst; }
    std::string GetNaam() const;
    std::string GetOmschrijving() const;
    // What the component answers to getObj 19 (1: it can add locations); 0 without component.
    std::intptr_t GetObj19() const;

    // The component the document drives through the import calls; null when
    // it could not be created.
    ITalvenorTemplateInterface* GetComponent() const { return m_pComponent.get(); }
    // Why the component could not be created; empty when it was.
    const std::string& GetFoutmelding() const { return m_Foutmelding; }

private:
    std::string TextAnswer(ContractTag tag) const;

    std::string m_ProgIdTekst;
    std::unique_ptr<ITalvenorTemplateInterface> m_pComponent;
    std::string m_Foutmelding;
};
