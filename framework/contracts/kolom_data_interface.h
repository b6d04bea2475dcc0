#pragma once

#include <string>

#include "framework/contracts/contract_constants.h"
#include "platform/components/component.h"

// The component a column data may be made with: it answers for the column
// data's name and description. No plug-in of the suite provides one yet.
class IKolomDataComponent : public platform::Component {
public:
    ~IKolomDataComponent() override;

    virtual std::string GetNaam() = 0;
    // Writes the answer into the cell; a tag the component does not know
    // leaves the cell as the caller preset it.
    virtual void getObj(ContractTag tag, void* cell) = 0;
};

namespace kolom_data {

namespace dispid {
constexpr int GetNaam = 3;
constexpr int getObj = 7;
} // namespace dispid

namespace get_tag {
constexpr ContractTag description = 333; // const std::string*
} // namespace get_tag

} // namespace kolom_data
