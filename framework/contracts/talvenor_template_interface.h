#pragma once

#include <cstdint>
#include <string>

#include "framework/contracts/contract_constants.h"
#include "framework/contracts/tagged_objects.h"
#include "platform/components/component.h"

class FrameworkServices;
class kzlClass_Datadefinitie;
class kzlClass_DocIni;
class kzlClass_LocatieKaart;
class kzlClass_Object;
template <class Element> class kzlClass_ObjectLijstBasis;

// The import record: one per document, passed to the template's import
// calls. The context belongs to the template, which makes it in init and
// frees it on setObj freeContext; the host never looks into it.
struct TemplateInitObj {
    void* context = nullptr;
    std::int32_t importNumber = 0;
    // See template_status.
    std::int32_t status = 0;
    // The template's part of the start text (silent start); empty otherwise.
    std::string inputText;
    // Written by the template after the user's choice; the document title.
    std::string profileName;
};

namespace template_status {
constexpr std::int32_t ok = 0;
constexpr std::int32_t cancelled = 1;
constexpr std::int32_t outOfMemory = -1;
// Every other value is an error.
} // namespace template_status

// The import-template contract: asks the user what to read and reads it into
// the document's location map. Pointer arguments are borrowed for the call,
// except the data-definition list of setObj dataDefinitions, which the
// template keeps.
class ITalvenorTemplateInterface : public platform::Component {
public:
    ~ITalvenorTemplateInterface() override;

    virtual void init(TemplateInitObj* record) = 0;
    virtual void setProfileLineDefinition(TemplateInitObj* record) = 0;
    virtual void ReadProfileLineDefinition(TemplateInitObj* record,
                                           kzlClass_LocatieKaart* locationMap) = 0;
    virtual void getColumnView(TemplateInitObj* record, kzlClass_Object* columnData,
                               kzlClass_Object* columnView) = 0;
    virtual void getDefaultColumnView(TemplateInitObj* record, kzlClass_Object* columnData,
                                      kzlClass_Object* columnView) = 0;
    virtual void CanWork(std::int32_t* result) = 0;
    virtual void setObj(ContractTag tag, void* object) = 0;
    // Writes the answer into the cell; unknown tags leave it as it was.
    virtual void getObj(ContractTag tag, void* cell) = 0;
    virtual void setName(const std::string& name) = 0;
    virtual std::string getName() = 0;
};

namespace talvenor_template {

namespace dispid {
constexpr int init = 1;
constexpr int setProfileLineDefinition = 2;
constexpr int ReadProfileLineDefinition = 3;
constexpr int getColumnView = 4;
constexpr int getDefaultColumnView = 5;
constexpr int CanWork = 6;
constexpr int setObj = 7;
constexpr int getObj = 8;
constexpr int setName = 9;
constexpr int getName = 10;
} // namespace dispid

namespace set_tag {
constexpr ContractTag dataDefinitions = 3;  // the registry's data-definition list, kept
constexpr ContractTag askForLogin = 4;      // null
constexpr ContractTag noLogin = 5;          // null
constexpr ContractTag freeContext = 6;      // TemplateInitObj whose context is freed
constexpr ContractTag emptyLocationMap = 7; // kzlClass_LocatieKaart
constexpr ContractTag profileSettings = 16; // kzlClass_DocIni: the template's default parameters
constexpr ContractTag addMode = 20; // std::int32_t: 0 interactive new profile, 1 silent or adding
constexpr ContractTag frameworkServices = 21; // FrameworkServices: where its boxes go, kept
constexpr ContractTag name = 255;             // std::string: replaces the name
} // namespace set_tag

namespace get_tag {
constexpr ContractTag description = 1;      // const std::string*
constexpr ContractTag secondName = 2;       // const std::string*
constexpr ContractTag canAddLocations = 19; // pointer-size value: 1 when it can
constexpr ContractTag name = 255;           // const std::string*
} // namespace get_tag

// What the object of each setObj tag is (tags without one pass null).
template <ContractTag Tag> struct SetObjType;
template <> struct SetObjType<set_tag::dataDefinitions> {
    using Type = const kzlClass_ObjectLijstBasis<kzlClass_Datadefinitie>;
};
template <> struct SetObjType<set_tag::freeContext> { using Type = TemplateInitObj; };
template <> struct SetObjType<set_tag::emptyLocationMap> { using Type = kzlClass_LocatieKaart; };
template <> struct SetObjType<set_tag::profileSettings> { using Type = kzlClass_DocIni; };
template <> struct SetObjType<set_tag::addMode> { using Type = std::int32_t; };
template <> struct SetObjType<set_tag::frameworkServices> { using Type = const FrameworkServices; };
template <> struct SetObjType<set_tag::name> { using Type = const std::string; };

// What each getObj tag writes into the cell.
template <ContractTag Tag> struct GetObjType;
template <> struct GetObjType<get_tag::description> { using Type = const std::string*; };
template <> struct GetObjType<get_tag::secondName> { using Type = const std::string*; };
template <> struct GetObjType<get_tag::canAddLocations> { using Type = std::intptr_t; };
template <> struct GetObjType<get_tag::name> { using Type = const std::string*; };

} // namespace talvenor_template
