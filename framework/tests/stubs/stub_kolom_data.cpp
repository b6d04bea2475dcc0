// A column-data component that answers with a fixed name and description.
#include "framework/contracts/kolom_data_interface.h"
#include "platform/components/plugin_entry.h"

namespace {

class StubKolomData : public IKolomDataComponent {
public:
    std::string GetNaam() override { return "STUB-NAAM"; }
    // For the description the caller passes the address of a string pointer, which is filled in;
    // with any other tag the cell stays untouched.
    void getObj(ContractTag tag, void* cell) override {
        if (tag == kolom_data::get_tag::description)
            *static_cast<const std::string**>(cell) = &description_;
    }

private:
    // Callers get a pointer to this very string, so it holds only while the component lives.
    std::string description_ = "Omschrijving van de stub";
};

platform::Component* createKolomData() {
    return new StubKolomData;
}

const VarnholtComponentClass classes[] = {
    {"{7A3C5E21-94B0-4F6D-A1C8-2E5B7D9F0C13}", "Stub.KolomData.1", "Stub.KolomData",
     &createKolomData},
};

} // namespace

VARNHOLT_COMPONENT_LIBRARY(classes, nullptr)
