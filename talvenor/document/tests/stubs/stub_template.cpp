// Import templates that log what the host asks of them.
#include "framework/contracts/talvenor_template_interface.h"
#include "platform/components/plugin_entry.h"
#include "talvenor/document/tests/stubs/call_log.h"
#include "talvenor/document/tests/stubs/stub_names.h"

#include <cstdint>

namespace {

class StubTemplate : public ITalvenorTemplateInterface {
public:
    explicit StubTemplate(bool answers) : answers_(answers) {}

    void init(TemplateInitObj* record) override {
        LogStubCall("init");
        record->importNumber = ++imports_;
        record->status = template_status::ok;
    }
    void setProfileLineDefinition(TemplateInitObj*) override {
        LogStubCall("setProfileLineDefinition");
    }
    void ReadProfileLineDefinition(TemplateInitObj*, kzlClass_LocatieKaart*) override {
        LogStubCall("ReadProfileLineDefinition");
    }
    void getColumnView(TemplateInitObj*, kzlClass_Object*, kzlClass_Object*) override {}
    void getDefaultColumnView(TemplateInitObj*, kzlClass_Object*, kzlClass_Object*) override {}
    void CanWork(std::int32_t* result) override { *result = 1; }
    void setObj(ContractTag tag, void*) override { LogStubCall("setObj " + std::to_string(tag)); }
    void getObj(ContractTag tag, void* cell) override {
        LogStubCall("getObj " + std::to_string(tag));
        if (!answers_)
            return;
        using namespace talvenor_template::get_tag;
        if (tag == name)
            *static_cast<const std::string**>(cell) = &name_;
        else if (tag == description)
            *static_cast<const std::string**>(cell) = &description_;
        else if (tag == canAddLocations)
            *static_cast<std::intptr_t*>(cell) = 1;
    }
    void setName(const std::string&) override {}
    std::string getName() override { return {}; }

private:
    bool answers_;
    std::int32_t imports_ = 0;
    std::string name_ = stubTemplateName;
    std::string description_ = stubTemplateDescription;
};

platform::Component* createTemplate() {
    return new StubTemplate(true);
}
platform::Component* createMuteTemplate() {
    return new StubTemplate(false);
}

const VarnholtComponentClass classes[] = {
    {stubTemplateClsid, stubTemplateProgId, "Stub.TalvenorTemplate", &createTemplate},
    {"{3D2A9E10-7C41-4B8E-A0D5-1F6C2E9B7A02}", muteTemplateProgId, nullptr, &createMuteTemplate},
};

} // namespace

VARNHOLT_COMPONENT_LIBRARY(classes, nullptr)
