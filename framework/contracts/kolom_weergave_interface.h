#pragma once

#include <cstdint>
#include <string>

#include "framework/contracts/contract_constants.h"
#include "framework/contracts/tagged_objects.h"
#include "framework/selection_list.h"
#include "platform/components/component.h"

namespace platform {
class Archive;
class DeviceContext;
struct Rect;
struct Size;
} // namespace platform
class QWidget;
class kzlClass_GrafischeComponent;
template <class Element> class kzlClass_ObjectVerwijzingLijst;
class kzlClass_KolomData;
class kzlClass_Object;
class kzlClass_Profiel;
class kzlClass_RorudozEngine;
class kzlClass_WeergavePatroon;

// The column display contract: one column of a location, drawn, moved,
// stored and configured by a column plug-in. Pointer arguments are the
// host's own objects, borrowed for the call (setObj 1 and 3 hand theirs over
// for the host's lifetime, never to own).
class IKolomWeergave : public platform::Component {
public:
    ~IKolomWeergave() override;

    virtual void setBoundRect(const platform::Rect& rect) = 0;
    virtual void Move(const platform::Size& offset) = 0;
    // The component loads or stores its own record in the host's archive.
    virtual void Serialize(platform::Archive& archive) = 0;
    virtual void Draw(platform::DeviceContext* dc, const SelectionList* selection) = 0;
    virtual void DefineSelectionState(const SelectionList* selection) = 0;
    virtual void ExecuteSelectionActions(platform::DeviceContext* dc) = 0;
    virtual void AttachGlobalPatern(kzlClass_WeergavePatroon* pattern) = 0;
    virtual void DettachGlobalPatern() = 0;
    virtual void setPaternToGlobal() = 0;
    virtual void getPatern(kzlClass_WeergavePatroon* pattern) = 0;
    virtual void getBoundRect(std::int32_t calculateSelectRect, platform::DeviceContext* dc,
                              platform::Rect* rect) = 0;
    // The tag-keyed data channel; see kolom_weergave::set_tag and get_tag.
    virtual void setObj(ContractTag tag, void* object) = 0;
    // Writes the answer into the cell; a tag the component does not know
    // leaves the cell as the caller preset it.
    virtual void getObj(ContractTag tag, void* cell) = 0;
    virtual void setName(const std::string& name) = 0;
    virtual std::string getName() = 0;
};

namespace kolom_weergave {

// Method numbers, in the order of the interface.
namespace dispid {
constexpr int setBoundRect = 1;
constexpr int Move = 2;
constexpr int Serialize = 3;
constexpr int Draw = 4;
constexpr int DefineSelectionState = 5;
constexpr int ExecuteSelectionActions = 6;
constexpr int AttachGlobalPatern = 7;
constexpr int DettachGlobalPatern = 8;
constexpr int setPaternToGlobal = 9;
constexpr int getPatern = 10;
constexpr int getBoundRect = 11;
constexpr int setObj = 12;
constexpr int getObj = 13;
constexpr int setName = 14;
constexpr int getName = 15;
} // namespace dispid

// setObj tags, with what the object argument points to.
namespace set_tag {
constexpr ContractTag legendEngine = 1;       // kzlClass_RorudozEngine, kept, not owned
constexpr ContractTag status = 2;             // std::int32_t, low byte used
constexpr ContractTag profile = 3;            // kzlClass_Profiel, kept, not owned
constexpr ContractTag width = 4;              // std::int32_t, stored without new layout
constexpr ContractTag removeLegendEngine = 5; // kzlClass_RorudozEngine
constexpr ContractTag firstContext = 6;       // the host column's first context, before Serialize
constexpr ContractTag parameters = 7;         // std::string, the text after ";" of the registration
constexpr ContractTag secondContext = 10;     // the definitions registry, before Serialize
constexpr ContractTag firstPoint = 120;       // two std::int32_t
constexpr ContractTag secondPoint = 121;      // two std::int32_t
constexpr ContractTag targetWindow = 122;     // the caller's window
constexpr ContractTag contextMenu = 123;      // ignored; runs the context menu
constexpr ContractTag drawsColumnData = 220;  // a column-data object
constexpr ContractTag scaleRect = 891;        // platform::Rect (the Y-scale column)
constexpr ContractTag draftMode = 997;        // ignored
constexpr ContractTag detailMode = 998;       // ignored
constexpr ContractTag standAlone = 999;       // ignored (the analog column)
constexpr ContractTag firstSetting = 2001;    // std::int32_t or std::string, by setting type
constexpr ContractTag lastSetting = 2008;
constexpr ContractTag widthSetting = 4001;       // std::int32_t, stored and laid out again
constexpr ContractTag dxfOff = dxf_tag::off;     // ignored
constexpr ContractTag dxfOn = dxf_tag::on;       // ignored
constexpr ContractTag suppressDrawing = 6888702; // ignored
constexpr ContractTag allowDrawing = 6888703;    // ignored
} // namespace set_tag

// getObj tags, with what is written into the cell.
namespace get_tag {
constexpr ContractTag lastAnswer = 0;  // std::int32_t: non-zero when the click was handled
constexpr ContractTag currentData = 1; // pointer
constexpr ContractTag width = 4;       // std::int32_t
constexpr ContractTag boundRect = 8;   // platform::Rect
constexpr ContractTag acceptsSeveralEngines = 9; // std::int32_t
constexpr ContractTag aboutText = 333;           // const std::string*
constexpr ContractTag name = 444;                // const std::string*
constexpr ContractTag kind = 555;                // std::int32_t, see kind below
constexpr ContractTag description = 666;         // const std::string*
constexpr ContractTag objectList = 777;          // pointer to the display object's list
constexpr ContractTag profile = 1111;            // kzlClass_Profiel*
constexpr ContractTag settingsTable = 2000;      // const std::string*
constexpr ContractTag extraSettings = 3000;      // const std::string*
} // namespace get_tag

// What the object of each setObj tag is (the ignored tags pass null).
template <ContractTag Tag> struct SetObjType;
template <> struct SetObjType<set_tag::legendEngine> { using Type = kzlClass_RorudozEngine; };
template <> struct SetObjType<set_tag::status> { using Type = const std::int32_t; };
template <> struct SetObjType<set_tag::profile> { using Type = kzlClass_Profiel; };
template <> struct SetObjType<set_tag::width> { using Type = const std::int32_t; };
template <> struct SetObjType<set_tag::removeLegendEngine> { using Type = kzlClass_RorudozEngine; };
template <> struct SetObjType<set_tag::firstContext> { using Type = kzlClass_Object; };
template <> struct SetObjType<set_tag::parameters> { using Type = const std::string; };
template <> struct SetObjType<set_tag::secondContext> { using Type = kzlClass_Object; };
// The first of two: x, then y.
template <> struct SetObjType<set_tag::firstPoint> { using Type = const std::int32_t; };
template <> struct SetObjType<set_tag::secondPoint> { using Type = const std::int32_t; };
template <> struct SetObjType<set_tag::targetWindow> { using Type = QWidget; };
template <> struct SetObjType<set_tag::drawsColumnData> { using Type = const kzlClass_KolomData; };
template <> struct SetObjType<set_tag::scaleRect> { using Type = const platform::Rect; };
template <> struct SetObjType<set_tag::widthSetting> { using Type = const std::int32_t; };

// A setting tag (firstSetting to lastSetting) carries a number or a text, as
// the component's own settings table gives that setting's type: the
// component reads it through the one of these two tables.
template <ContractTag Tag> struct NumberSetting { using Type = const std::int32_t; };
template <ContractTag Tag> struct TextSetting { using Type = const std::string; };

// What each getObj tag writes into the cell.
template <ContractTag Tag> struct GetObjType;
template <> struct GetObjType<get_tag::lastAnswer> { using Type = std::int32_t; };
template <> struct GetObjType<get_tag::currentData> { using Type = void*; };
template <> struct GetObjType<get_tag::width> { using Type = std::int32_t; };
template <> struct GetObjType<get_tag::boundRect> { using Type = platform::Rect; };
template <> struct GetObjType<get_tag::acceptsSeveralEngines> { using Type = std::int32_t; };
template <> struct GetObjType<get_tag::aboutText> { using Type = const std::string*; };
template <> struct GetObjType<get_tag::name> { using Type = const std::string*; };
template <> struct GetObjType<get_tag::kind> { using Type = std::int32_t; };
template <> struct GetObjType<get_tag::description> { using Type = const std::string*; };
template <> struct GetObjType<get_tag::objectList> {
    using Type = kzlClass_ObjectVerwijzingLijst<kzlClass_GrafischeComponent>*;
};
template <> struct GetObjType<get_tag::profile> { using Type = kzlClass_Profiel*; };
template <> struct GetObjType<get_tag::settingsTable> { using Type = const std::string*; };
template <> struct GetObjType<get_tag::extraSettings> { using Type = const std::string*; };

// The answers of getObj kind.
namespace kind {
constexpr std::int32_t plain = 1;
constexpr std::int32_t analog = 2;
constexpr std::int32_t yScale = 4;
} // namespace kind

} // namespace kolom_weergave
