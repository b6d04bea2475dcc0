// An XML data file read by Talvenor's XML import template into a location
// map, through the seven data definitions either as the shipped program
// database gives them (lengths made millimetres by the XPath itself) or with
// units, attribute groups and attributes to read (by the input's size, so
// both meet every kind of input).
#include "plugins/templates/common/reading_frame.h"
#include "plugins/templates/common/template_user_interface.h"
#include "plugins/templates/xml/xml_boring_lezer.h"
#include "talvenor/document/data_object.h"
#include "talvenor/document/data_type.h"
#include "talvenor/document/datadefinitie.h"
#include "talvenor/document/locatie_kaart.h"
#include "tools/fuzz/input_file.h"
#include "tools/fuzz/silent_sink.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using XmlFuzzObjects = std::vector<std::pair<const char*, const char*>>;

// The data definitions the reading asks for, by name.
class XmlFuzzDefinitions {
public:
    // Both sets use the same seven definition names, so only the objects and their paths differ.
    // The constructor body runs after all members exist, so Add can already pass on the addresses
    // of group and plain.
    explicit XmlFuzzDefinitions(bool shipped) {
        group.SetNaam("kenmerkgroep");
        if (shipped) {
            // The path does the conversion: a surfaceLevel of 1.234 becomes round(1234), so 1234.
            // Such a path yields a number, not a node.
            Add("Boring", {{"BNR", "borehole/identification/text()"},
                           {"MA", "round(borehole/surfaceLevel * 1000)"},
                           {"MA#UOM", "./surfaceElevation/elevation/@UoM"},
                           {"OD", "round(borehole/baseDepth * 1000)"},
                           {"OD#UOM", "./borehole/lithoDescr/@layerDepthUoM"},
                           {"XCO", "round(location/x * 1000)"},
                           {"YCO", "round(location/y * 1000)"}});
            // The unit is an attribute of the parent element, hence the "../": one value there
            // serves all the layers below it.
            Add("Sbb5 lithologie", {{"GD", "soilType/text()"},
                                    {"LDO", "round(baseDepth * 1000)"},
                                    {"LDO#UOM", "../@layerDepthUoM"}});
            Add("Sbb5 lithostratigrafie", {{"SDO", "round(baseDepth * 1000)"}});
            Add("Omstorting", {{"LDO", "round(baseDepth * 1000)"}});
            Add("Filterstellingen", {{"BOD", "round(baseDepth * 1000)"},
                                     {"BOD#UOM", "../@depthUoM"},
                                     {"kolomkop:BKP", "round(referenceLevel * 1000)"},
                                     {"kolomkop:BPB", "round(../../surfaceLevel * 1000)"},
                                     {"kolomkop:NRB", "@nr"}});
            Add("Monsters",
                {{"BDO", "round(topDepth * 1000)"}, {"LDO", "round(baseDepth * 1000)"}});
            Add("Boormethode", {{"LDO", "round(baseDepth * 1000)"}});
            // Without this return the second set would be added too, and each name would be in the
            // list twice.
            return;
        }
        // The inner quotes make a unit an XPath string literal, which gives the same text whatever
        // the file holds; without them METER would select an element of that name. 'meter '
        // differs in case and ends in a blank, so that spelling is met as well.
        Add("Boring", {{"BM", "borehole/driller/text()"},
                       {"BNR", "borehole/identification/text()"},
                       {"MA", "borehole/surfaceLevel"},
                       {"MA#UOM", "'METER'"},
                       {"OD", "borehole/baseDepth"},
                       {"OD#UOM", "'meter '"},
                       {"XCO", "location/x"},
                       {"XCO#UOM", "'METER'"},
                       {"YCO", "location/y"},
                       {"YCO#UOM", "'METER'"}});
        Add("Sbb5 lithologie", {{"BIJM", "admix"},
                                {"BIJM.MATE", "@degree"},
                                {"BIJM.SRT", "@kind"},
                                {"GD", "soilType/text()"},
                                {"LDO", "baseDepth"},
                                {"LDO#UOM", "'METER'"},
                                {"OPM", "remark/text()"},
                                {"kolomkop:BSR", "describer/text()"},
                                {"kolomkop:LBS", "@kind"}});
        Add("Sbb5 lithostratigrafie", {{"FORM", "unit/text()"},
                                       {"SDO", "baseDepth"},
                                       {"SDO#UOM", "'METER'"},
                                       {"kolomkop:INTP", "interpreter/text()"}});
        Add("Omstorting", {{"LDO", "baseDepth"}, {"LDO#UOM", "'METER'"}, {"MAT", "@material"}});
        // The unit here is CENTIMETER where the other definitions say METER, so one reading meets
        // both. BPB takes referenceLevel, which the shipped set gives to BKP while its BPB climbs
        // to ../../surfaceLevel.
        Add("Filterstellingen", {{"BOD", "baseDepth"},
                                 {"BOD#UOM", "'CENTIMETER'"},
                                 {"CMP", "@kind"},
                                 {"kolomgroep:PBT", "@tubeMaterial"},
                                 {"kolomkop:BPB", "referenceLevel"},
                                 {"kolomkop:BPB#UOM", "'CENTIMETER'"},
                                 {"kolomkop:BPBR", "referenceLevel/@from"},
                                 {"kolomkop:NRB", "@nr"}});
        Add("Monsters",
            {{"ID", "@code"}, {"LDO", "baseDepth"}, {"LDO#UOM", "'METER'"}, {"MTP", "@kind"}});
        Add("Boormethode", {{"BMT", "@method"}, {"LDO", "baseDepth"}, {"LDO#UOM", "'METER'"}});
    }

    // Public because the entry point passes its address to the reading frame.
    kzlClass_ObjectLijst<kzlClass_Datadefinitie> list{nullptr, kzlClass_Datadefinitie::elementType};

private:
    // Builds one definition from code and path pairs and moves it into the list. Each object gets
    // its name, path and type before its own move, since the local pointer must not be used
    // afterwards.
    void Add(const std::string& name, const XmlFuzzObjects& objects) {
        auto definition = std::make_unique<kzlClass_Datadefinitie>();
        definition->SetNaam(name);
        for (const auto& [code, xpath] : objects) {
            auto object = std::make_unique<kzlClass_DataObject>();
            object->SetNaam(code);
            object->SetXPath(xpath);
            // The std::string makes this a comparison of text, not of addresses. It matches the
            // whole code: BIJM gets the group type, BIJM.MATE and BIJM.SRT the plain one.
            object->SetDataType(std::string(code) == "BIJM" ? &group : &plain);
            definition->AddDataObject(std::move(object));
        }
        list.Add(std::move(definition));
    }

    kzlClass_DataType group;
    kzlClass_DataType plain;
};

// A user who answers every box as a silent run does and chooses nothing.
class XmlFuzzUi : public TemplateUserInterface {
public:
    int show(const std::string& text, const std::string& caption, platform::Buttons buttons,
             platform::Icon icon) override {
        return fuzz::SilentSink().show(text, caption, buttons, icon);
    }
    // No value at all, which is distinct from an empty list of files.
    std::optional<std::vector<std::string>> chooseFiles(const std::string&,
                                                        const std::string&) override {
        return std::nullopt;
    }
    kzlClass_Datadefinitie* chooseDefinition(const std::string&,
                                             const DatadefinitieLijst&) override {
        return nullptr;
    }
    // Runs the frame at once in the calling thread, with this same object as its user interface,
    // and passes its result back.
    std::int32_t runReading(ReadingFrame& frame) override { return frame.Voer(*this); }
    void showReport(const std::string&) override {}
    void log(const std::string&) override {}
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Both sets are built at the first input and kept for the whole run; the reader, map, frame
    // and user interface are new for each input.
    static XmlFuzzDefinitions shipped(true);
    static XmlFuzzDefinitions withUnits(false);
    XmlBoringLezer reader({fuzz::WriteInputFile("input.xml", data, size)});
    kzlClass_LocatieKaart map;
    // An odd size takes withUnits, an even one shipped: 101 bytes of XML go through the first, and
    // one more trailing byte sends them through the second. The & applies to the chosen set's
    // list, as .list binds tighter.
    ReadingFrame frame(&map, &(size % 2 ? withUnits : shipped).list, reader);
    XmlFuzzUi ui;
    frame.Voer(ui);
    // Called whatever Voer returned, so the report is also asked for after a reading that failed.
    reader.Verslag();
    return 0;
}
