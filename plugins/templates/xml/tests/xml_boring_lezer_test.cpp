/*
 * Checks XmlBoringLezer by reading small XML files into a location map and comparing the map, the
 * report and the message boxes with what is expected. Data definitions steer the reading: each
 * couples a code to an XPath, a code ending in #UOM gives the unit of its length, and the prefixes
 * kolomkop: and kolomgroep: send a value to the heading of a column or group. Two sets are used,
 * one with units and one whose XPaths do the conversion. Read runs the reader in a ReadingFrame
 * and keeps its report; the last test goes through the registered plug-in instead.
 */
#include "plugins/templates/xml/xml_boring_lezer.h"

#include "framework/contracts/contract_calls.h"
#include "framework/contracts/talvenor_template_interface.h"
#include "platform/components/component_loader.h"
#include "plugins/templates/common/tests/support/location_map_dump.h"
#include "plugins/templates/common/tests/support/scripted_template_ui.h"
#include "plugins/templates/xml/tests/support/delvo3_boringen.h"
#include "plugins/templates/xml/xml_attribuut_lezer.h"
#include "talvenor/document/data_object.h"
#include "talvenor/document/data_type.h"
#include "talvenor/document/doc_ini.h"
#include "talvenor/document/locatie_kaart.h"
#include "talvenor/document/template.h"
#include "talvenor/document/template_import.h"
#include "tools/testsupport/import_steps.h"
#include "tools/testsupport/temporary_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using templatetest::Dump;
using templatetest::sample;
using templatetest::ScriptedUi;

using Objects = std::vector<std::pair<const char*, const char*>>;

// The seven definitions with data objects in name order, as the host loads
// them: lengths read as they stand, in metres, except the filter lengths in
// the given unit; BIJM an attribute group of the admixtures. What a filter's
// reference level is measured from is read only when asked.
class XmlDefinitions {
public:
    // The unit is itself an XPath, so a fixed unit needs its own quotes inside the string: 'METER'
    // is a literal, while METER would look for an element of that name.
    explicit XmlDefinitions(const char* filterEenheid = "'CENTIMETER'",
                            bool referentieBasis = true) {
        group.SetNaam("kenmerkgroep");
        // The first definition, on which the version test relies when it takes element 0. The unit
        // of OD is written in small letters with a blank behind it and must still count as metres:
        // a base depth of 3.5 is expected as 3500.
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
        // The parts of BIJM are looked up from each admix element. One with kind and degree gives
        // [MATE=ZW SRT=HUMUS], one without a degree just [SRT=KLEI].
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
        // Codes without a prefix belong to the parts of a filter, those with kolomkop: to the
        // filter itself, and PBT to the group around it.
        Objects filter{{"BOD", "baseDepth"},
                       {"BOD#UOM", filterEenheid},
                       {"CMP", "@kind"},
                       {"kolomgroep:PBT", "@tubeMaterial"},
                       {"kolomkop:BPB", "referenceLevel"},
                       {"kolomkop:BPB#UOM", filterEenheid},
                       {"kolomkop:NRB", "@nr"}};
        // Inserted before the last entry, NRB, which keeps the codes in name order.
        if (referentieBasis)
            filter.insert(filter.end() - 1, {"kolomkop:BPBR", "referenceLevel/@from"});
        Add("Filterstellingen", filter);
        Add("Monsters",
            {{"ID", "@code"}, {"LDO", "baseDepth"}, {"LDO#UOM", "'METER'"}, {"MTP", "@kind"}});
        Add("Boormethode", {{"BMT", "@method"}, {"LDO", "baseDepth"}, {"LDO#UOM", "'METER'"}});
    }

    // A tag that selects the constructor without definitions, so that a derived set can add its
    // own from scratch.
    struct Empty {};
    explicit XmlDefinitions(Empty) { group.SetNaam("kenmerkgroep"); }

    // Adds one definition and its objects in the given order. The definition stays owned by the
    // list, and the pointer returned is for further additions.
    kzlClass_Datadefinitie* Add(const std::string& name, const Objects& objects) {
        kzlClass_Datadefinitie* definition = definitions.Add(name);
        for (const auto& [code, xpath] : objects) {
            auto object = std::make_unique<kzlClass_DataObject>();
            object->SetNaam(code);
            object->SetXPath(xpath);
            // BIJM alone gets the group type, since its value consists of parts; other codes hold
            // a single text.
            object->SetDataType(std::string(code) == "BIJM" ? &group : &plain);
            definition->AddDataObject(std::move(object));
        }
        return definition;
    }

    // The data objects receive the addresses of these two types, which are declared before the
    // definitions and so outlive them.
    kzlClass_DataType group;
    kzlClass_DataType plain;
    templatetest::Definitions definitions{};
};

// The definitions as the shipped program database gives them: lengths in
// metres made millimetres by the XPath itself, unit objects that find nothing
// in Delvo3's files.
class ShippedDefinitions : public XmlDefinitions {
public:
    ShippedDefinitions() : XmlDefinitions(Empty{}) {
        // With the factor 1000 in the XPath a level of 1.25 is already 1250. The unit objects must
        // then have no effect, or the length would be converted twice.
        Add("Boring", {{"BNR", "borehole/identification/text()"},
                       {"MA", "round(borehole/surfaceLevel * 1000)"},
                       {"MA#UOM", "./surfaceElevation/elevation/@UoM"},
                       {"OD", "round(borehole/baseDepth * 1000)"},
                       {"OD#UOM", "./borehole/lithoDescr/@layerDepthUoM"},
                       {"XCO", "round(location/x * 1000)"},
                       {"YCO", "round(location/y * 1000)"}});
        Add("Sbb5 lithologie", {{"GD", "soilType/text()"},
                                {"LDO", "round(baseDepth * 1000)"},
                                {"LDO#UOM", "../@layerDepthUoM"}});
        Add("Sbb5 lithostratigrafie", {{"SDO", "round(baseDepth * 1000)"}});
        Add("Omstorting", {{"LDO", "round(baseDepth * 1000)"}});
        // BPB climbs from the piezometer through the well to the borehole and takes the ground
        // level there, so these filters hang from the ground level; the file's own reference level
        // goes to BKP.
        Add("Filterstellingen", {{"BOD", "round(baseDepth * 1000)"},
                                 {"BOD#UOM", "../@depthUoM"},
                                 {"kolomkop:BKP", "round(referenceLevel * 1000)"},
                                 {"kolomkop:BPB", "round(../../surfaceLevel * 1000)"},
                                 {"kolomkop:NRB", "@nr"}});
        Add("Monsters", {{"BDO", "round(topDepth * 1000)"}, {"LDO", "round(baseDepth * 1000)"}});
        Add("Boormethode", {{"LDO", "round(baseDepth * 1000)"}});
    }
};

// Gives each test its own folder, map and scripted interface. The map is not emptied between two
// calls of Read, so a test that reads the same boreholes again either empties it first or has
// answers ready for the questions that follow.
class XmlBoringLezerTest : public testsupport::TemporaryFolderTest {
protected:
    // Reads with the default set, whose filter lengths are in centimetres.
    std::int32_t Read(std::vector<std::string> files) { return Read(std::move(files), xml); }
    std::int32_t Read(std::vector<std::string> files, XmlDefinitions& definitions) {
        XmlBoringLezer reader(std::move(files));
        ReadingFrame frame(&map, &definitions.definitions.list, reader);
        const std::int32_t status = frame.Voer(ui);
        // Taken after the run, because the reader gathers its report while reading.
        report = reader.Verslag();
        return status;
    }

    XmlDefinitions xml;
    kzlClass_LocatieKaart map;
    ScriptedUi ui;
    std::string report;
};

// Covers the whole path on the sample file, with one borehole that is filled and one that is
// nearly empty.
TEST_F(XmlBoringLezerTest, BoreholesBecomeLocationsWithTheirSixKindsOfColumns) {
    ASSERT_EQ(Read({sample("boringen.xml")}), 0);
    // Lengths are in millimetres. Filter 1 is measured from the ground level, BPBR=mv, and stands
    // at 1900 - 1250 = 650; filter 2 is measured from NAP and keeps 1500. Samples are numbered 1
    // and 2 in file order, not by depth, so M2 at 1500 precedes M1 at 500. B2 has no coordinates
    // and gets 0 for both; without filters its grouting column is 3.1 instead of 3.3.
    EXPECT_EQ(Dump(map),
              "B38E0123 | 155000250 463000000 -1250 3500 | OBJECT_TYPE=Boring BM='Ren\xE9 Visser' "
              "BNR=B38E0123 MA=-1250 OD=3500 XCO=155000250 YCO=463000000\n"
              "  group SBB5 LITHOLOGIE\t\n"
              "  group SBB5 LITHOSTRATIGRAFIE\t\n"
              "  group FILTERSTELLINGEN\tPBT=PVC\n"
              "  group FILTERSTELLINGEN\tPBT=PVC\n"
              "  group OMSTORTING\t\n"
              "  group MONSTERS\t\n"
              "  group BOORMETHODE\t\n"
              "  LITHOLOGIE 1.1 -1250 | BSR='Ren\xE9 Visser' LBS=VELD | 2\n"
              "    800 BIJM=[MATE=ZW SRT=HUMUS],[SRT=KLEI] GD=Z LDO=800 OPM='los\nen nat'\n"
              "    3500 GD=V LDO=3500\n"
              "  LITHOSTRATIGRAFIE 2.1 -1250 |  | 0\n"
              "  1 3.1 650 | BPB=1900 BPBR=mv NRB=1 | 2\n"
              "    2000 BOD=2000 CMP=STB\n"
              "    3000 BOD=3000 CMP=FLT\n"
              "  2 3.2 1500 | BPB=1500 BPBR=NAP NRB=2 | 1\n"
              "    5000 BOD=5000 CMP=FLT\n"
              "  OMSTORTING 3.3 -1250 |  | 2\n"
              "    1000 LDO=1000 MAT=BEN\n"
              "    3000 LDO=3000 MAT=GRIND\n"
              "  MONSTERS 4.1 -1250 |  | 2\n"
              "    1 ID=M2 LDO=1500 MTP=GER\n"
              "    2 ID=M1 LDO=500 MTP=GER\n"
              "  BOORMETHODE 5.1 -1250 |  | 2\n"
              "    1200 BMT=EDEL LDO=1200\n"
              "    3500 BMT=PULS LDO=3500\n"
              "B2 | 0 0 -500 3750 | OBJECT_TYPE=Boring BNR=B2 MA=-500 OD=3750 XCO=0 YCO=0\n"
              "  group SBB5 LITHOLOGIE\t\n"
              "  group SBB5 LITHOSTRATIGRAFIE\t\n"
              "  group OMSTORTING\t\n"
              "  group MONSTERS\t\n"
              "  group BOORMETHODE\t\n"
              "  LITHOLOGIE 1.1 -500 |  | 0\n"
              "  LITHOSTRATIGRAFIE 2.1 -500 |  | 0\n"
              "  OMSTORTING 3.1 -500 |  | 0\n"
              "  MONSTERS 4.1 -500 |  | 0\n"
              "  BOORMETHODE 5.1 -500 |  | 0\n");
    EXPECT_EQ(report, "");
}

// A borehole as Delvo3 writes it with the sample description method, read
// through definitions whose XPaths follow that method, every length in metres.
TEST_F(XmlBoringLezerTest, ABoreholeWrittenByDelvo3BecomesItsLocationAndColumns) {
    const std::string file = folder().file("delvo3.xml").string();
    // An empty answer means that the file was written; otherwise the text in the failure tells
    // what Delvo3 reported.
    ASSERT_EQ(SchrijfDelvo3Boring(file, DELVO3_SAMPLE_METHOD, DELVO3_TEMPLATE), "");
    // Filter lengths in metres, and no BPBR, because this method does not say what a filter is
    // measured from. Counted from the ground level, filter 1 would have stood at 1900 + 1250 =
    // 3150.
    XmlDefinitions metres("'METER'", false);
    ASSERT_EQ(Read({file}, metres), 0);
    // The metres of the writer come back in millimetres: ground level 1.25 as 1250, layer 0.8 as
    // 800, tube top 1.9 as 1900. The quotes around the borehole's key are gone, while values with
    // a blank keep theirs.
    EXPECT_EQ(Dump(map),
              "B38E0123 | 155000250 463000000 1250 3500 | OBJECT_TYPE=Boring BM='Ren\xE9 Visser' "
              "BNR=B38E0123 MA=1250 OD=3500 XCO=155000250 YCO=463000000\n"
              "  group SBB5 LITHOLOGIE\t\n"
              "  group SBB5 LITHOSTRATIGRAFIE\t\n"
              "  group FILTERSTELLINGEN\tPBT=PVC\n"
              "  group FILTERSTELLINGEN\tPBT=PVC\n"
              "  group OMSTORTING\t\n"
              "  group MONSTERS\t\n"
              "  group BOORMETHODE\t\n"
              "  LITHOLOGIE 1.1 1250 | BSR='Ren\xE9 Visser' LBS=VELD | 2\n"
              "    800 BIJM=[MATE=ZW SRT=HUMUS],[SRT=KLEI] GD=Z LDO=800\n"
              "    3500 GD=V LDO=3500 OPM=veraard\n"
              "  LITHOSTRATIGRAFIE 2.1 1250 | INTP='P. Jansen' | 2\n"
              "    1000 FORM=BX SDO=1000\n"
              "    3500 FORM=KR SDO=3500\n"
              // A tube top in metres above the datum: the reference level as it stands.
              "  1 3.1 1900 | BPB=1900 NRB=1 | 2\n"
              "    2000 BOD=2000 CMP=STB\n"
              "    3000 BOD=3000 CMP=FLT\n"
              "  2 3.2 1500 | BPB=1500 NRB=2 | 2\n"
              "    4000 BOD=4000 CMP=STB\n"
              "    5000 BOD=5000 CMP=FLT\n"
              "  OMSTORTING 3.3 1250 |  | 0\n"
              "  MONSTERS 4.1 1250 |  | 2\n"
              "    1 ID=M1-1 LDO=500 MTP=GER\n"
              "    2 ID=M1-2 LDO=1500 MTP=ONG\n"
              "  BOORMETHODE 5.1 1250 |  | 0\n");
    EXPECT_EQ(report, "");
}

// One borehole per row, its ground level and depths in one of the forms
// Delvo3 writes: as typed, with the comma its header check writes back, its
// zero-filling, "~" as the condition language's minus sign.
TEST_F(XmlBoringLezerTest, EveryNumberFormDelvo3WritesIsReadAsItsNumber) {
    // The expected text holds the ground level, the end depth and the depth of the one layer. The
    // last two are equal because the same depth is written in both places.
    struct Rij {
        const char* maaiveld;
        const char* diepte;
        const char* verwacht;
    };
    // Some rows traced: "~1,25" is minus 1.25 m and gives -1250, "003,750" gives 3750, ",5" gives
    // 500, blanks around the 2 do not count, and "1e1" is 10 m, so 10000.
    const std::vector<Rij> rijen{
        {"1.25", "3.75", "1250 3750 3750"},      {"1,25", "003,750", "1250 3750 3750"},
        {"~1,25", "3,5", "-1250 3500 3500"},     {"-0,5", "+012,000", "-500 12000 12000"},
        {" 2 ", ",5", "2000 500 500"},           {"000,000", "1234", "0 1234000 1234000"},
        {"~000,250", "1e1", "-250 10000 10000"},
    };
    std::string boringen;
    for (std::size_t i = 0; i < rijen.size(); ++i)
        boringen += "<pointSurvey><location><x>155000,25</x><y>463000</y></location><borehole>"
                    "<identification>B" +
                    std::to_string(i) + "</identification><surfaceLevel>" + rijen[i].maaiveld +
                    "</surfaceLevel><baseDepth>" + rijen[i].diepte +
                    "</baseDepth><lithoDescr><lithoInterval><baseDepth>" + rijen[i].diepte +
                    "</baseDepth></lithoInterval></lithoDescr></borehole></pointSurvey>";
    const std::string file = folder().write("vormen.xml", "<set>" + boringen + "</set>").string();

    XmlDefinitions metUnit;
    ShippedDefinitions shipped;
    // Both sets must give the same numbers. XPath arithmetic does not accept a comma or "~" in a
    // number, so for the shipped set the plain result of round() would not be enough.
    for (XmlDefinitions* definities : std::vector<XmlDefinitions*>{&metUnit, &shipped}) {
        // Both rounds read the same identifications, and without this the second would meet
        // boreholes that already exist.
        map.Leegmaken();
        ASSERT_EQ(Read({file}, *definities), 0);
        EXPECT_EQ(report, "");
        // Shows that no row was dropped, and guards the index in the loop below.
        ASSERT_EQ(map.GetLocaties().GetCount(), rijen.size());
        for (std::size_t i = 0; i < rijen.size(); ++i) {
            const kzlClass_Locatie& locatie = *map.GetLocaties().GetElements()[i];
            // The first column is the lithology, as the first column definition after Boring.
            const auto& lagen =
                locatie.GetKolomDataLijst().GetElements()[0]->GetAttribuutWaarden().GetElements();
            ASSERT_EQ(lagen.size(), 1u);
            EXPECT_EQ(std::to_string(locatie.GetMaaiveld()) + " " +
                          std::to_string(locatie.GetAbsoluteOnderdiepte()) + " " +
                          std::to_string(lagen[0]->GetCode()),
                      rijen[i].verwacht)
                << rijen[i].maaiveld << " " << rijen[i].diepte;
            // The comma in the coordinate is read too: 155000,25 becomes 155000250.
            EXPECT_EQ(locatie.GetX(), 155000250);
        }
    }
    // The ground level is also the shipped filters' reference level.
    map.Leegmaken();
    // The piezometer has no reference level of its own; the shipped BPB finds the surfaceLevel two
    // elements higher.
    const std::string filter =
        folder()
            .write("filter.xml", "<set><pointSurvey><borehole><identification>F</identification>"
                                 "<surfaceLevel>~001,500</surfaceLevel><well><piezometer nr=\"1\">"
                                 "<piezometerComponent><baseDepth>002,250</baseDepth>"
                                 "</piezometerComponent></piezometer></well></borehole>"
                                 "</pointSurvey></set>")
            .string();
    ASSERT_EQ(Read({filter}, shipped), 0);
    // The dump is compared from the filter on. "~001,500" gives -1500 both as BPB and as the
    // column's level, so the ground level is not added a second time; "002,250" gives the depth
    // 2250.
    EXPECT_EQ(Dump(map).substr(Dump(map).find("  1 3.1")), "  1 3.1 -1500 | BPB=-1500 NRB=1 | 1\n"
                                                           "    2250 BOD=2250\n"
                                                           "  OMSTORTING 3.2 -1500 |  | 0\n"
                                                           "  MONSTERS 4.1 -1500 |  | 0\n"
                                                           "  BOORMETHODE 5.1 -1500 |  | 0\n");
}

// A depth or level that is no number leaves out what it places and is listed
// with its borehole, element and text; nothing is drawn at 0 for it.
TEST_F(XmlBoringLezerTest, AValueThatIsNoNumberIsListedAndNotReadAsZero) {
    // B1 has a wrong depth in its second layer only, and B2 has a ground level that is a word.
    const std::string file =
        folder()
            .write("geen-getal.xml",
                   "<set><pointSurvey><borehole><identification>B1</identification>"
                   "<surfaceLevel>1,25</surfaceLevel><baseDepth>5</baseDepth><lithoDescr>"
                   "<lithoInterval><baseDepth>1,0</baseDepth></lithoInterval>"
                   "<lithoInterval><baseDepth>3,7x</baseDepth></lithoInterval>"
                   "<lithoInterval><baseDepth>5</baseDepth></lithoInterval></lithoDescr>"
                   "</borehole></pointSurvey>"
                   "<pointSurvey><borehole><identification>B2</identification>"
                   "<surfaceLevel>onbekend</surfaceLevel><baseDepth>3</baseDepth></borehole>"
                   "</pointSurvey></set>")
            .string();
    XmlDefinitions metUnit;
    ShippedDefinitions shipped;
    for (XmlDefinitions* definities : std::vector<XmlDefinitions*>{&metUnit, &shipped}) {
        map.Leegmaken();
        // The reports pile up in the interface, and below exactly one is expected for this round.
        ui.reports.clear();
        ASSERT_EQ(Read({file}, *definities), 0);
        // Without a ground level B2 cannot be placed and is left out as a whole, although its end
        // depth is a good number.
        ASSERT_EQ(map.GetLocaties().GetCount(), 1u);
        const kzlClass_Locatie& b1 = *map.GetLocaties().GetElements()[0];
        EXPECT_EQ(b1.GetId(), "B1");
        std::vector<std::int32_t> lagen;
        for (const auto* laag :
             b1.GetKolomDataLijst().GetElements()[0]->GetAttribuutWaarden().GetElements())
            lagen.push_back(laag->GetCode());
        // Only the layer with "3,7x" is missing; the layers around it stay, at 1 m and 5 m.
        EXPECT_EQ(lagen, (std::vector<std::int32_t>{1000, 5000}));
        // The path counts layers from 1, so the second is lithoInterval[2]. The value appears as
        // it stands in the file, also with the shipped set, whose XPath computes with it.
        EXPECT_EQ(report, "De volgende waarden zijn geen getal en niet ingelezen (een boring, "
                          "filter of laag zonder leesbare ligging of diepte ook niet):\r\n" +
                              file +
                              ", boring 'B1', borehole/lithoDescr/lithoInterval[2]/baseDepth: "
                              "LDO='3,7x'\r\n" +
                              file + ", boring 'B2', borehole/surfaceLevel: MA='onbekend'\r\n");
        // The user is shown the same text, once, and the reading still ends with status 0.
        EXPECT_EQ(ui.reports, std::vector<std::string>{report});
    }
}

TEST_F(XmlBoringLezerTest, LengthsConvertAsDecimalsRoundedHalfAwayFromZero) {
    // Read with the default set, so in centimetres, and measured from NAP, so that no ground level
    // is added. 0,25 cm is 2.5 mm and becomes 3, -0.25 becomes -3 and 1.7 becomes 17.
    const std::string file =
        folder()
            .write("l.xml",
                   "<set><pointSurvey><borehole><identification>L</identification><well>"
                   "<piezometer><referenceLevel from=\"NAP\">0,25</referenceLevel></piezometer>"
                   "<piezometer><referenceLevel from=\"NAP\">-0.25</referenceLevel></piezometer>"
                   "<piezometer><referenceLevel from=\"NAP\">1.7</referenceLevel></piezometer>"
                   "</well></borehole></pointSurvey></set>")
            .string();
    ASSERT_EQ(Read({file}), 0);
    std::vector<std::int32_t> levels;
    // Filters and grouting share column type 3, and the grouting is told apart by its name.
    for (kzlClass_KolomData* column : map.GetLocaties().GetElements()[0]->GetKolomDataLijst())
        if (column->GetKolomType() == 3 && column->GetNaam() != "OMSTORTING")
            levels.push_back(column->GetMaaiveld());
    EXPECT_EQ(levels, (std::vector<std::int32_t>{3, -3, 17}));
    // The file has no ground level and no depths at all. What is absent is not listed; only a text
    // that is no number is.
    EXPECT_EQ(report, "");
}

TEST_F(XmlBoringLezerTest, BoreholesOfAnotherVersionAreSkippedWithOneMessage) {
    kzlClass_Datadefinitie& boring = *xml.definitions.list.GetElements()[0];
    // XV reads the version from the borehole. XV#EXP has no XPath and carries the expected version
    // in its description.
    for (const auto& [code, xpath, description] :
         {std::tuple{"XV", "@version", ""}, std::tuple{"XV#EXP", "", "1.1"}}) {
        auto object = std::make_unique<kzlClass_DataObject>();
        object->SetNaam(code);
        object->SetXPath(xpath);
        object->SetOmschrijving(description);
        object->SetDataType(&xml.plain);
        boring.AddDataObject(std::move(object));
    }
    std::string boreholes;
    // The length of the text so far serves as the number in the identification. It grows with each
    // borehole, so the three names differ.
    for (const char* version : {"1.1", "1.0", "1.1"})
        boreholes += std::string("<pointSurvey version=\"") + version +
                     "\"><borehole><identification>B" + std::to_string(boreholes.size()) +
                     "</identification></borehole></pointSurvey>";
    const std::string file = folder().write("v.xml", "<set>" + boreholes + "</set>").string();
    // The answer must be ready before the reading, which shows the message halfway.
    ui.boxes.script(platform::AnswerOk);
    ASSERT_EQ(Read({file}), 0);
    // The two boreholes of version 1.1 remain and the one of 1.0 is skipped, without making the
    // reading fail.
    EXPECT_EQ(map.GetLocaties().GetCount(), 2u);
    ASSERT_EQ(ui.boxes.boxes().size(), 1u);
    EXPECT_EQ(ui.boxes.boxes()[0].text, "E\xE9n of meer boringen was niet beschreven volgens de "
                                        "verwachte versie\nAangetroffen: 1.0\nVerwacht: 1.1");
}

TEST_F(XmlBoringLezerTest, AFileThatIsNoXmlIsReportedAndTheNextIsRead) {
    const std::string broken = folder().write("kapot.xml", "geen xml").string();
    // One answer, for the message about the broken file.
    ui.boxes.script(platform::AnswerOk);
    // One readable file is enough for status 0.
    ASSERT_EQ(Read({broken, sample("boringen.xml")}), 0);
    EXPECT_EQ(map.GetLocaties().GetCount(), 2u);
    EXPECT_EQ(ui.boxes.boxes()[0].text.rfind("Kon XML niet inlezen!", 0), 0u);
    // rfind with position 0 finds the text only at the very start, so the report must begin with
    // this heading and the broken file's name.
    EXPECT_EQ(report.rfind("De volgende XML bestanden zijn niet ingelezen:\r\n" + broken, 0), 0u);

    // With the broken file alone nothing is read, and the run ends in an error. A fresh interface
    // keeps its boxes apart from those above.
    ScriptedUi user;
    user.boxes.script(platform::AnswerOk);
    XmlBoringLezer reader({broken});
    ReadingFrame frame(&map, &xml.definitions.list, reader);
    EXPECT_EQ(frame.Voer(user), ReadingFrame::statusFout);
}

TEST_F(XmlBoringLezerTest, AnExistingBoreholeIsRefilledInPlaceOnYes) {
    ASSERT_EQ(Read({sample("boringen.xml")}), 0);
    // The second reading finds both boreholes in the map. The first question is answered with Yes
    // and the next with No.
    ui.boxes.script(platform::AnswerYes);
    ui.boxes.script(platform::AnswerNo);
    ASSERT_EQ(Read({sample("boringen.xml")}), 0);
    // Still two, so a borehole read again does not become a second location.
    ASSERT_EQ(map.GetLocaties().GetCount(), 2u);
    // Lithology, lithostratigraphy, two filters, grouting, samples and drilling method make seven.
    // Columns added to the old ones would have given fourteen.
    EXPECT_EQ(map.GetLocaties().GetElements()[0]->GetKolomDataLijst().GetCount(), 7u);
}

TEST(XmlTemplatePlugin, IsMadeByProgIdAndReadsTheStartTextsFile) {
    // The registry must be set before the template is made, because the component is looked up
    // there by its ProgId.
    platform::ComponentLoader::setProcessRegistry(XML_PLUGIN_REGISTRY);
    kzlClass_Template registered("XML.TalvenorTemplate.1");
    ASSERT_NE(registered.GetComponent(), nullptr) << registered.GetFoutmelding();
    EXPECT_EQ(registered.GetNaam(), "XML 1.2 (data uit XML bestanden)");
    EXPECT_EQ(registered.GetObj19(), 1);

    XmlDefinitions xml;
    kzlClass_LocatieKaart map;
    kzlClass_DocIni settings;
    // The steps stand in for the host and work on the map, the definitions and the settings
    // declared above, which must outlive the import.
    const TemplateImport::Stappen steps =
        templatetest::ImportSteps(sample("boringen.xml"), map, xml.definitions.list, settings);
    TemplateInitObj record;
    const auto outcome = TemplateImport::Voer(*registered.GetComponent(), record, steps);
    EXPECT_TRUE(outcome.ok);
    // The profile is named after the file, without its folder and extension.
    EXPECT_EQ(record.profileName, "boringen");
    EXPECT_EQ(map.GetLocaties().GetCount(), 2u);
    // Starts at 0, so that the 600 can come only from the settings.
    std::int32_t width = 0;
    settings.GetParameter(INI_LOCATION_COLUMN_WIDTH, &width);
    EXPECT_EQ(width, 600);
    // The context goes back to the component that made it while that component still exists.
    TemplateImport::GeefContextVrij(*registered.GetComponent(), record);
}

} // namespace
