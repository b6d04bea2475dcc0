// A height grid that logs its calls: the height at (x, y) is x / 2 + y, and
// it has no value left of x = -1000.
#include "framework/contracts/hoogte_grid_interface.h"
#include "platform/components/plugin_entry.h"
#include "platform/geometry.h"
#include "talvenor/document/tests/stubs/call_log.h"
#include "talvenor/document/tests/stubs/stub_names.h"

namespace {

class StubGrid : public IHoogteGrid {
public:
    void setGrid(const std::string& grid) override { LogStubCall("setGrid " + grid); }
    std::int32_t getHoogte(const platform::Point* point) override {
        LogStubCall("getHoogte " + std::to_string(point->x) + "," + std::to_string(point->y));
        if (point->x < -1000)
            return hoogte_grid::noHeight;
        return point->x / 2 + point->y;
    }
    std::string GetText() override { return "Stub grid"; }
    void setObj(ContractTag tag, void*) override { LogStubCall("setObj " + std::to_string(tag)); }
};

platform::Component* createGrid() {
    return new StubGrid;
}

const VarnholtComponentClass classes[] = {
    {"{3D2A9E10-7C41-4B8E-A0D5-1F6C2E9B7A10}", stubGridProgId, "Stub.HoogteGrid", &createGrid},
};

} // namespace

VARNHOLT_COMPONENT_LIBRARY(classes, nullptr)
