#pragma once

#include "platform/device_context.h"
#include "platform/geometry.h"

#include <functional>
#include <memory>
#include <string>

namespace platform {
class Archive;
}

// The display-pattern contract of a pattern plug-in, called by its DISPIDs.
enum WeergavePatroonDispId : int {
    DISPID_WP_DRAW = 1,
    DISPID_WP_SERIALIZE = 2,
    DISPID_WP_MODIFYPROPERTIES = 3,
    DISPID_WP_SETOBJ = 4,
    DISPID_WP_GETOBJ = 5,
    DISPID_WP_SETKEY = 6,
    DISPID_WP_SETRECT = 7,
    DISPID_WP_SETNAME = 8,
    DISPID_WP_GETNAME = 9,
};

// setObj tags that switch a component's DXF output.
constexpr long SETOBJ_DXF_OFF = 6888700;
constexpr long SETOBJ_DXF_ON = 6888701;

class IWeergavePatroonInterface {
public:
    virtual ~IWeergavePatroonInterface() = default;
    virtual void Draw(platform::DeviceContext* dc) = 0;
    virtual void Serialize(platform::Archive& archive) = 0;
    virtual void ModifyProperties(void* parentWindow) = 0;
    virtual void setObj(long tag, void* object) = 0;
    virtual void getObj(long tag, void* object) = 0;
    virtual void setKey(const std::string& key) = 0;
    virtual void setRect(const platform::Rect& rect) = 0;
    virtual void setName(const std::string& name) = 0;
    virtual std::string getName() = 0;
};

// Makes a pattern component from its ProgID text; null when there is none.
// The component registry installs it; until then no component can be made.
using WeergavePatroonFactory = std::function<std::unique_ptr<IWeergavePatroonInterface>(const std::string& progId)>;
void SetWeergavePatroonFactory(WeergavePatroonFactory factory);
std::unique_ptr<IWeergavePatroonInterface> CreateWeergavePatroonComponent(const std::string& progId);
