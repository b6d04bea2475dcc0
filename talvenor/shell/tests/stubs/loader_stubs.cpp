// Components for the loader tests: a template, a height grid, a column
// display with two settings tables and two display patterns that keep the
// name they are given. They do nothing else.
#include <cstdint>
#include <string>

#include "framework/contracts/hoogte_grid_interface.h"
#include "framework/contracts/kolom_weergave_interface.h"
#include "framework/contracts/talvenor_template_interface.h"
#include "framework/contracts/weergave_patroon_interface.h"
#include "platform/components/plugin_entry.h"
#include "talvenor/shell/tests/stubs/loader_stub_names.h"

namespace {

// Template that accepts each call and leaves the objects passed to it untouched; only CanWork and
// getName give an answer.
class StubTemplate : public ITalvenorTemplateInterface {
public:
    void init(TemplateInitObj*) override {}
    void setProfileLineDefinition(TemplateInitObj*) override {}
    void ReadProfileLineDefinition(TemplateInitObj*, kzlClass_LocatieKaart*) override {}
    void getColumnView(TemplateInitObj*, kzlClass_Object*, kzlClass_Object*) override {}
    void getDefaultColumnView(TemplateInitObj*, kzlClass_Object*, kzlClass_Object*) override {}
    // Reports 1 whatever the state, written through the pointer without a null check, so the
    // caller must pass a real cell.
    void CanWork(std::int32_t* result) override { *result = 1; }
    void setObj(ContractTag, void*) override {}
    void getObj(ContractTag, void*) override {}
    void setName(const std::string&) override {}
    std::string getName() override { return "Stub"; }
};

// Height grid that ignores the grid name it is given and answers height 0 for every point, without
// reading the point.
class StubGrid : public IHoogteGrid {
public:
    void setGrid(const std::string&) override {}
    std::int32_t getHoogte(const platform::Point*) override { return 0; }
    std::string GetText() override { return "Stub grid"; }
    void setObj(ContractTag, void*) override {}
};

// Column display whose only working part is getObj, which hands out the two settings tables;
// drawing, moving and serialising leave no trace.
class StubColumn : public IKolomWeergave {
public:
    void setBoundRect(const platform::Rect&) override {}
    void Move(const platform::Size&) override {}
    void Serialize(platform::Archive&) override {}
    void Draw(platform::DeviceContext*, const SelectionList*) override {}
    void DefineSelectionState(const SelectionList*) override {}
    void ExecuteSelectionActions(platform::DeviceContext*) override {}
    void AttachGlobalPatern(kzlClass_WeergavePatroon*) override {}
    void DettachGlobalPatern() override {}
    void setPaternToGlobal() override {}
    void getPatern(kzlClass_WeergavePatroon*) override {}
    void getBoundRect(std::int32_t, platform::DeviceContext*, platform::Rect*) override {}
    void setObj(ContractTag, void*) override {}
    // The cell is the address of a const std::string pointer, and receives the address of a
    // member. The column keeps ownership, so the pointer is valid only while this object lives.
    // For other tags the cell stays as it was, so a caller must initialise it to notice that there
    // was no answer.
    void getObj(ContractTag tag, void* cell) override {
        if (tag == kolom_weergave::get_tag::settingsTable)
            *static_cast<const std::string**>(cell) = &settings_;
        else if (tag == kolom_weergave::get_tag::extraSettings)
            *static_cast<const std::string**>(cell) = &extraSettings_;
    }
    void setName(const std::string&) override {}
    // Empty even after setName, which drops the name here, unlike in StubPattern.
    std::string getName() override { return {}; }

private:
    // Kept as std::string members because getObj hands out pointers to strings, which the
    // character constants could not supply.
    std::string settings_ = stubColumnSettings;
    std::string extraSettings_ = stubColumnExtraSettings;
};

// Remembers the name from setName and returns it from getName, empty until the first call. The
// key, rectangle and properties are dropped.
class StubPattern : public IWeergavePatroonInterface {
public:
    void Draw(platform::DeviceContext*) override {}
    void Serialize(platform::Archive&) override {}
    void ModifyProperties(void*) override {}
    void setObj(ContractTag, void*) override {}
    void getObj(ContractTag, void*) override {}
    void setKey(const std::string&) override {}
    void setRect(const platform::Rect&) override {}
    void setName(const std::string& name) override { name_ = name; }
    std::string getName() override { return name_; }

private:
    std::string name_;
};

// Each factory returns a new object through the base pointer and keeps no reference to it, so
// releasing it is up to the receiver.
platform::Component* createTemplate() {
    return new StubTemplate;
}
platform::Component* createGrid() {
    return new StubGrid;
}
platform::Component* createColumn() {
    return new StubColumn;
}
platform::Component* createPattern() {
    return new StubPattern;
}

// Each row ties a class ID and a ProgID to a factory, so both must differ between rows. The last
// two rows share createPattern: the objects behind the two pattern ProgIDs are of the same class
// and differ only in the name they are given.
const VarnholtComponentClass classes[] = {
    {"{5E1B7C20-3A94-4D61-8F02-6B9D4E7A1C01}", stubTemplateProgId, nullptr, &createTemplate},
    {"{5E1B7C20-3A94-4D61-8F02-6B9D4E7A1C02}", stubGridProgId, nullptr, &createGrid},
    {"{5E1B7C20-3A94-4D61-8F02-6B9D4E7A1C03}", stubColumnProgId, nullptr, &createColumn},
    {"{5E1B7C20-3A94-4D61-8F02-6B9D4E7A1C04}", stubPatternProgId, nullptr, &createPattern},
    {"{5E1B7C20-3A94-4D61-8F02-6B9D4E7A1C05}", otherStubPatternProgId, nullptr, &createPattern},
};

} // namespace

// Passes the table to the plug-in entry; a new stub class needs its own row in classes to be
// offered by this library.
VARNHOLT_COMPONENT_LIBRARY(classes, nullptr)
