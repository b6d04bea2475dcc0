#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/contracts/talvenor_template_interface.h"
#include "plugins/templates/gef/sondix_user_interface.h"

namespace sondix {

inline constexpr const char* progId = "Sondix.TalvenorTemplate.1";
inline constexpr const char* versionIndependentProgId = "Sondix.TalvenorTemplate";
inline constexpr const char* clsid = "{E50374D4-E272-42E8-B71F-C5D0CAEF5C8A}";

// The import context of one import: the chosen GEF files in the order chosen.
struct ImportContext {
    std::vector<std::string> bestanden;
};

// The Sondix import template: cone-penetration tests from GEF files, each
// file one sounding location. One component serves every document in turn;
// it owns the import contexts it hands out, so a context the host never
// returns is freed with the component.
class TalvenorTemplate : public ITalvenorTemplateInterface {
public:
    static constexpr const char* naam = "GEF CPT 1.0 (sonderingen)";
    static constexpr const char* tweedeNaam = "GEF CPT 1.1 (sonderingen)";

    explicit TalvenorTemplate(std::unique_ptr<SondixUserInterface> ui);
    ~TalvenorTemplate() override;

    void init(TemplateInitObj* record) override;
    void setProfileLineDefinition(TemplateInitObj* record) override;
    void ReadProfileLineDefinition(TemplateInitObj* record,
                                   kzlClass_LocatieKaart* locationMap) override;
    void getColumnView(TemplateInitObj* record, kzlClass_Object* columnData,
                       kzlClass_Object* columnView) override;
    void getDefaultColumnView(TemplateInitObj* record, kzlClass_Object* columnData,
                              kzlClass_Object* columnView) override;
    void CanWork(std::int32_t* result) override;
    void setObj(ContractTag tag, void* object) override;
    void getObj(ContractTag tag, void* cell) override;
    void setName(const std::string& name) override;
    std::string getName() override;

private:
    class BusyGuard;

    // The context the record points to when it is one of ours; null otherwise.
    ImportContext* ContextOf(const TemplateInitObj* record) const;
    void FreeContext(void* context);
    void ShowDeveloperMessage(const std::string& function);

    std::unique_ptr<SondixUserInterface> m_pUi;
    std::string m_Naam = naam;
    std::string m_TweedeNaam = tweedeNaam;
    std::string m_Omschrijving;
    std::int32_t m_ImportTeller = 0;
    bool m_bBezig = false;
    const DatadefinitieLijst* m_pDatadefinities = nullptr;
    std::vector<std::unique_ptr<ImportContext>> m_Contexten;
};

} // namespace sondix
