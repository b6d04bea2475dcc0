// Column components that log every call with what it carries. The stub
// column stores a small record of its own (a version, its width and the key
// it was given by setting 2003) and answers the host's getObj tags; the
// single-engine column answers the same but takes one legend engine only;
// the mute column logs but answers nothing.
#include "framework/contracts/kolom_weergave_interface.h"
#include "framework/graphical_component.h"
#include "platform/archive.h"
#include "platform/components/plugin_entry.h"
#include "platform/geometry.h"
#include "talvenor/document/tests/stubs/call_log.h"
#include "talvenor/document/tests/stubs/stub_names.h"

#include <cstdint>

namespace {

using namespace kolom_weergave;

// Writes the edges as left, top, right, bottom, the order in which the tests must spell a logged
// rectangle.
std::string rectText(const platform::Rect& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) +
           "," + std::to_string(r.bottom);
}

// What a setObj argument carries, by the stub's own settings table.
std::string argumentText(ContractTag tag, void* object) {
    // A null argument adds nothing, so the log line then ends at the tag number.
    if (!object)
        return "";
    // The tag alone decides how the untyped pointer is read, so the host must pass exactly the
    // type of its case. firstSetting is 2001: that one and 2002 are read as 32-bit integers, 2003
    // to 2006 as strings.
    switch (tag) {
    case set_tag::status:
    case set_tag::widthSetting:
    case set_tag::firstSetting:
    case set_tag::firstSetting + 1:
        return " " + std::to_string(*static_cast<std::int32_t*>(object));
    case set_tag::firstPoint:
    case set_tag::secondPoint: {
        // A point is read as two adjacent 32-bit integers, x and then y.
        const auto* point = static_cast<std::int32_t*>(object);
        return " " + std::to_string(point[0]) + "," + std::to_string(point[1]);
    }
    case set_tag::parameters:
    case set_tag::firstSetting + 2:
    case set_tag::firstSetting + 3:
    case set_tag::firstSetting + 4:
    case set_tag::firstSetting + 5:
        return " \"" + *static_cast<std::string*>(object) + "\"";
    // The type behind other tags is not known here, so the pointer is not followed and the log
    // only tells that something was given.
    default:
        return " object";
    }
}

// One class serves as the normal, the single-engine and the mute column; the two constructor flags
// decide what getObj answers. The setters log and store in the same way whatever the flags are.
class StubColumn : public IKolomWeergave {
public:
    StubColumn(bool answers, bool severalEngines)
        : answers_(answers), severalEngines_(severalEngines) {}

    void setBoundRect(const platform::Rect& rect) override {
        rect_ = rect;
        LogStubCall("setBoundRect " + rectText(rect));
    }
    void Move(const platform::Size& offset) override {
        rect_.offset(offset);
        LogStubCall("Move " + std::to_string(offset.cx) + "," + std::to_string(offset.cy));
    }
    void Serialize(platform::Archive& archive) override {
        if (archive.isStoring()) {
            LogStubCall("Serialize store");
            // Loading must read these three fields in the order they are stored here. The version
            // is read to get past it and is not kept.
            archive << std::string_view("VERSION=1") << width_ << std::string_view(key_);
        } else {
            LogStubCall("Serialize load");
            std::string version;
            archive >> version >> width_ >> key_;
        }
    }
    void Draw(platform::DeviceContext*, const SelectionList*) override { LogStubCall("Draw"); }
    void DefineSelectionState(const SelectionList*) override {}
    void ExecuteSelectionActions(platform::DeviceContext*) override {}
    void AttachGlobalPatern(kzlClass_WeergavePatroon*) override {
        LogStubCall("AttachGlobalPatern");
    }
    void DettachGlobalPatern() override {}
    void setPaternToGlobal() override { LogStubCall("setPaternToGlobal"); }
    void getPatern(kzlClass_WeergavePatroon*) override {}
    void getBoundRect(std::int32_t, platform::DeviceContext*, platform::Rect*) override {}
    void setObj(ContractTag tag, void* object) override {
        LogStubCall("setObj " + std::to_string(tag) + argumentText(tag, object));
        // A new width also moves the right edge: with left at 100 and a width of 2000, right
        // becomes 2100. The left edge stays where setBoundRect or Move put it.
        if (tag == set_tag::widthSetting) {
            width_ = *static_cast<std::int32_t*>(object);
            rect_.right = rect_.left + width_;
        } else if (tag == set_tag::firstSetting + 2) {
            key_ = *static_cast<std::string*>(object);
        } else if (tag == set_tag::profile) {
            profile_ = object;
        } else if (tag == set_tag::contextMenu) {
            // Stands for a handled context menu: the host finds this 1 when it next asks for
            // get_tag::lastAnswer. Nothing here sets it back to 0.
            lastAnswer_ = 1;
        }
    }
    // The call is logged before the flag is tested, so requests to the mute column are visible
    // too. Its cell is left as the caller filled it, which lets a test see the caller's own
    // default.
    void getObj(ContractTag tag, void* cell) override {
        LogStubCall("getObj " + std::to_string(tag));
        if (!answers_)
            return;
        switch (tag) {
        case get_tag::lastAnswer:
            *static_cast<std::int32_t*>(cell) = lastAnswer_;
            break;
        case get_tag::width:
            *static_cast<std::int32_t*>(cell) = width_;
            break;
        case get_tag::boundRect:
            *static_cast<platform::Rect*>(cell) = rect_;
            break;
        case get_tag::acceptsSeveralEngines:
            *static_cast<std::int32_t*>(cell) = severalEngines_ ? 1 : 0;
            break;
        case get_tag::kind:
            *static_cast<std::int32_t*>(cell) = kind::analog;
            break;
        // The caller receives a pointer to the column's own member, which it must not free or use
        // after the column is gone. The settings, the extra settings and the object list are
        // handed out in the same way.
        case get_tag::description:
            *static_cast<const std::string**>(cell) = &description_;
            break;
        case get_tag::objectList:
            *static_cast<kzlClass_GrafischeComponentLijst**>(cell) = &objects_;
            break;
        case get_tag::profile:
            *static_cast<void**>(cell) = profile_;
            break;
        case get_tag::settingsTable:
            *static_cast<const std::string**>(cell) = &settings_;
            break;
        case get_tag::extraSettings:
            *static_cast<const std::string**>(cell) = &extraSettings_;
            break;
        // An unknown tag leaves the cell untouched, as with the mute column.
        default:
            break;
        }
    }
    void setName(const std::string&) override {}
    std::string getName() override { return {}; }

private:
    bool answers_;
    bool severalEngines_;
    platform::Rect rect_;
    // The width before a setting or a load changes it. It is not applied to rect_ until
    // widthSetting arrives.
    std::int32_t width_ = 2000;
    std::string key_;
    std::int32_t lastAnswer_ = 0;
    // Borrowed from the host by set_tag::profile and handed back unchanged; the column does not
    // delete it.
    void* profile_ = nullptr;
    std::string description_ = stubColumnDescription;
    std::string settings_ = stubColumnSettings;
    std::string extraSettings_;
    kzlClass_GrafischeComponentLijst objects_;
};

platform::Component* createColumn() {
    return new StubColumn(true, true);
}
platform::Component* createSingleEngineColumn() {
    return new StubColumn(true, false);
}
// The second flag has no effect here, because getObj returns before it is looked at.
platform::Component* createMuteColumn() {
    return new StubColumn(false, true);
}

// The vertical-scale ProgID gets the normal column under a class id of its own, so a profile that
// makes its scale column finds a component that answers.
const VarnholtComponentClass classes[] = {
    {"{3D2A9E10-7C41-4B8E-A0D5-1F6C2E9B7A20}", stubColumnProgId, "Stub.KolomWeergave",
     &createColumn},
    {"{3D2A9E10-7C41-4B8E-A0D5-1F6C2E9B7A21}", muteColumnProgId, nullptr, &createMuteColumn},
    {"{3D2A9E10-7C41-4B8E-A0D5-1F6C2E9B7A23}", yScaleColumnProgId, nullptr, &createColumn},
    {"{3D2A9E10-7C41-4B8E-A0D5-1F6C2E9B7A22}", singleEngineColumnProgId, nullptr,
     &createSingleEngineColumn},
};

} // namespace

VARNHOLT_COMPONENT_LIBRARY(classes, nullptr)
