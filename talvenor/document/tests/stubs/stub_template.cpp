// Import templates that log what the host asks of them.
#include "framework/contracts/talvenor_template_interface.h"
#include "platform/components/plugin_entry.h"
#include "talvenor/document/tests/stubs/call_log.h"
#include "talvenor/document/tests/stubs/stub_names.h"

#include <cstdint>

namespace {

// Writes to both logs. The first push_back copies the text, so it has to come before the move that
// empties it.
void Log(std::string call) {
    StubTemplateScript().calls.push_back(call);
    LogStubCall(std::move(call));
}

// The template keeps the record given to init and works on it in the later calls. Whatever a call
// does itself comes first; the scripted status is set last and so wins over the ok that init
// writes.
class StubTemplate : public ITalvenorTemplateInterface {
public:
    explicit StubTemplate(bool answers) : answers_(answers) {}

    void init(TemplateInitObj* record) override {
        Log("init");
        // Counts the imports of this instance from 1, so a test can tell the record of one import
        // from that of the next.
        record->importNumber = ++imports_;
        record->status = template_status::ok;
        // The record carries this allocation until the host sends freeContext, which makes a
        // forgotten release visible as a missing log line.
        record->context = new std::int32_t(record->importNumber);
        // Must come before scripted, which does nothing while no record is known.
        record_ = record;
        scripted("init");
    }
    void setProfileLineDefinition(TemplateInitObj* record) override {
        // Compares addresses: a host that passes a copy of the record in place of the one from
        // init gets a different log line, and the expected call list fails.
        Log(record == record_ ? "setProfileLineDefinition"
                              : "setProfileLineDefinition with another record");
        record->profileName = StubTemplateScript().profileName;
        scripted("setProfileLineDefinition");
    }
    void ReadProfileLineDefinition(TemplateInitObj*, kzlClass_LocatieKaart* map) override {
        Log(map ? "ReadProfileLineDefinition" : "ReadProfileLineDefinition without map");
        // The read runs before the status is set, so a script can add locations and still end as
        // cancelled or failed.
        if (map && StubTemplateScript().lezen)
            StubTemplateScript().lezen(*map);
        scripted("ReadProfileLineDefinition");
    }
    void getColumnView(TemplateInitObj*, kzlClass_Object*, kzlClass_Object*) override {}
    void getDefaultColumnView(TemplateInitObj*, kzlClass_Object*, kzlClass_Object*) override {}
    void CanWork(std::int32_t* result) override { *result = 1; }
    void setObj(ContractTag tag, void* object) override {
        using namespace talvenor_template::set_tag;
        // The script is looked up by this text without its argument, while the log line may carry
        // more. Add mode 1 is logged as "setObj 20 1" but scripted as "setObj 20".
        std::string call = "setObj " + std::to_string(tag);
        if (tag == addMode)
            Log(call + " " + std::to_string(*static_cast<std::int32_t*>(object)));
        else if (tag == freeContext)
            Log(call + freeContextOf(static_cast<TemplateInitObj*>(object)));
        else
            Log(call + (object ? "" : " null"));
        scripted(call);
    }
    void getObj(ContractTag tag, void* cell) override {
        Log("getObj " + std::to_string(tag));
        // The mute template logs the question and leaves the cell as it was.
        if (!answers_)
            return;
        using namespace talvenor_template::get_tag;
        // The cells differ in type: name and description take a pointer to a string this template
        // owns, canAddLocations takes a pointer-sized integer.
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
    // Sets the scripted status for this call. A call that is not in the map leaves the status
    // alone, so an earlier failure stays in the record.
    void scripted(const std::string& call) {
        const auto& status = StubTemplateScript().status;
        if (auto found = status.find(call); found != status.end() && record_)
            record_->status = found->second;
    }
    std::string freeContextOf(TemplateInitObj* record) {
        if (!record || !record->context)
            return " without context";
        // The cast back to the type allocated in init is needed, as deleting through a void
        // pointer is undefined. Clearing the field makes a second release log " without context"
        // and not delete twice.
        delete static_cast<std::int32_t*>(record->context);
        record->context = nullptr;
        return "";
    }

    bool answers_;
    TemplateInitObj* record_ = nullptr;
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

// Both classes share one implementation; the mute one differs only in the flag its factory passes.
const VarnholtComponentClass classes[] = {
    {stubTemplateClsid, stubTemplateProgId, "Stub.TalvenorTemplate", &createTemplate},
    {"{3D2A9E10-7C41-4B8E-A0D5-1F6C2E9B7A02}", muteTemplateProgId, nullptr, &createMuteTemplate},
};

} // namespace

VARNHOLT_COMPONENT_LIBRARY(classes, nullptr)
