#pragma once

#include <cstdint>
#include <string>

#include "framework/contracts/contract_constants.h"
#include "platform/components/component.h"

namespace platform {
struct Point;
}

// The height-grid contract: heights of a surface over the map plane,
// computed by an outside component.
class IHoogteGrid : public platform::Component {
public:
    ~IHoogteGrid() override;

    // The grid parameter of the definition text, passed through unchanged.
    virtual void setGrid(const std::string& grid) = 0;
    // The height at the point, or hoogte_grid::noHeight where the grid has none.
    virtual std::int32_t getHoogte(const platform::Point* point) = 0;
    virtual std::string GetText() = 0;
    // Writes the answer into the cell; unknown tags leave it as it was.
    virtual void setObj(ContractTag tag, void* cell) = 0;
};

namespace hoogte_grid {

namespace dispid {
constexpr int setGrid = 1;
constexpr int getHoogte = 2;
constexpr int GetText = 3;
constexpr int setObj = 7;
} // namespace dispid

namespace set_tag {
constexpr ContractTag componentName = 333; // cell receives a const std::string*
} // namespace set_tag

// The answer of getHoogte where the grid has no value.
constexpr std::int32_t noHeight = 2147483647;

} // namespace hoogte_grid
