// A display-pattern plug-in that stores what a key-and-rectangle pattern
// stores (its rectangle as 16 bytes and its key) and logs the calls it gets
// in its name.
#include "framework/contracts/weergave_patroon_interface.h"
#include "platform/archive.h"
#include "platform/components/plugin_entry.h"
#include "platform/geometry.h"

namespace {

class StubPattern : public IWeergavePatroonInterface {
public:
    void Draw(platform::DeviceContext*) override { log("Draw"); }
    void Serialize(platform::Archive& archive) override {
        log("Serialize");
        if (archive.isStoring())
            archive << rect_ << std::string_view(key_);
        else
            archive >> rect_ >> key_;
    }
    void ModifyProperties(void*) override {}
    void setObj(ContractTag tag, void*) override { log("setObj " + std::to_string(tag)); }
    void getObj(ContractTag, void*) override {}
    void setKey(const std::string& key) override {
        key_ = key;
        log("setKey " + key);
    }
    void setRect(const platform::Rect& rect) override {
        rect_ = rect;
        log("setRect");
    }
    void setName(const std::string&) override {}
    // The calls so far, then the key, so a test sees what the pattern holds.
    std::string getName() override { return calls_ + "key=" + key_; }

private:
    void log(const std::string& call) { calls_ += call + ";"; }

    platform::Rect rect_;
    std::string key_;
    std::string calls_;
};

platform::Component* createPattern() {
    return new StubPattern;
}

const VarnholtComponentClass classes[] = {
    {"{5E0F7C11-2B6A-4D93-8E41-0A9C3D7B2E01}", "Stub.WeergavePatroon.1", "Stub.WeergavePatroon",
     &createPattern},
};

} // namespace

VARNHOLT_COMPONENT_LIBRARY(classes, nullptr)
