// A template library that refuses to start, as the database templates do
// when VeltoLib has another interface version.
#include "framework/contracts/talvenor_template_interface.h"
#include "platform/components/plugin_entry.h"
#include "talvenor/document/tests/stubs/stub_names.h"

namespace {

platform::Component* createNothing() {
    return nullptr;
}

const char* start() {
    return stubRefusal;
}

const VarnholtComponentClass classes[] = {
    {"{3D2A9E10-7C41-4B8E-A0D5-1F6C2E9B7A03}", refusingTemplateProgId, nullptr, &createNothing},
};

} // namespace

VARNHOLT_COMPONENT_LIBRARY(classes, &start)
