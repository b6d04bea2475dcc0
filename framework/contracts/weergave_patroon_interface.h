#pragma once

#include <string>

#include "framework/contracts/contract_constants.h"
#include "framework/contracts/tagged_objects.h"
#include "platform/components/component.h"

namespace platform {
class Archive;
class DeviceContext;
struct Rect;
} // namespace platform

// The display-pattern contract: a legend key drawn as a pattern into a
// rectangle by a pattern plug-in. Pointer arguments are borrowed for the call.
class IWeergavePatroonInterface : public platform::Component {
public:
    ~IWeergavePatroonInterface() override;

    virtual void Draw(platform::DeviceContext* dc) = 0;
    // Loads or stores the pattern's own record in the host's archive.
    virtual void Serialize(platform::Archive& archive) = 0;
    virtual void ModifyProperties(void* parentWindow) = 0;
    virtual void setObj(ContractTag tag, void* object) = 0;
    // Writes the answer into the cell; unknown tags leave it as it was.
    virtual void getObj(ContractTag tag, void* cell) = 0;
    virtual void setKey(const std::string& key) = 0;
    virtual void setRect(const platform::Rect& rect) = 0;
    virtual void setName(const std::string& name) = 0;
    virtual std::string getName() = 0;
};

namespace weergave_patroon {

// Method numbers, in the order of the interface.
namespace dispid {
constexpr int Draw = 1;
constexpr int Serialize = 2;
constexpr int ModifyProperties = 3;
constexpr int setObj = 4;
constexpr int getObj = 5;
constexpr int setKey = 6;
constexpr int setRect = 7;
constexpr int setName = 8;
constexpr int getName = 9;
} // namespace dispid

namespace set_tag {
constexpr ContractTag refresh = 1; // null; the NEN 5104 pattern toggles its outline
constexpr ContractTag dxfOff = dxf_tag::off;
constexpr ContractTag dxfOn = dxf_tag::on;
} // namespace set_tag

namespace get_tag {
constexpr ContractTag aboutText = 333; // const std::string*
constexpr ContractTag name = 444;      // const std::string*
} // namespace get_tag

// What each getObj tag writes into the cell (the setObj tags pass null).
template <ContractTag Tag> struct GetObjType;
template <> struct GetObjType<get_tag::aboutText> { using Type = const std::string*; };
template <> struct GetObjType<get_tag::name> { using Type = const std::string*; };

} // namespace weergave_patroon
