/*
 * Drives the TarvikSBB5 template directly, without the component loader, on whichever test
 * database the fixture is given as its base class. A test calls StartWith to log in and choose the
 * set, and then Read to fill the map; both work on the same record, whose status tells whether the
 * step succeeded. Dialogs are answered by a scripted user interface that also records what was
 * shown. The free functions flatten a map into lines of text, so that whole locations can be
 * compared at once.
 */
#pragma once

#include "framework/kolom_data.h"
#include "plugins/templates/tarvik-boreholes/tarvik_sbb5_template.h"
#include "plugins/templates/tarvik-common/tests/support/tarvik_test_support.h"
#include "talvenor/document/profiel_locatie.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace tarviktest {

// Keeps the order of the map, so comparing the result also checks the order of reading.
inline std::vector<std::string> Ids(const kzlClass_LocatieKaart& map) {
    std::vector<std::string> ids;
    for (const kzlClass_Locatie* location : map.GetLocaties())
        ids.push_back(location->GetId());
    return ids;
}

// Returns a reference and therefore throws when the location is missing; the test framework
// reports that as a failure of the running test only.
inline kzlClass_Locatie& Location(kzlClass_LocatieKaart& map, const std::string& id) {
    kzlClass_Locatie* location = map.ZoekLocatie(id);
    if (!location)
        throw std::runtime_error("no location " + id);
    return *location;
}

// Per column: its name and header, then its layers as "depth: text".
inline std::vector<std::string> Columns(kzlClass_Locatie& location) {
    std::vector<std::string> lines;
    for (kzlClass_KolomData* column : location.GetKolomDataLijst()) {
        lines.push_back(column->GetNaam() + " [" + column->GetKopgegevens() + "]");
        for (const kzlClass_AttribuutWaarde* value : column->GetAttribuutWaarden())
            lines.push_back("  " + std::to_string(value->GetCode()) + ": " +
                            value->GetWaardeTekst());
    }
    return lines;
}

// TarvikSBB5 driven as the document drives it, on the made-up database of
// the base fixture.
template <class Database> class TarvikSbb5Fixture : public Database {
protected:
    void SetUp() override {
        // The database of the base class has to be there before the template is made and used.
        Database::SetUp();
        auto scripted = std::make_unique<ScriptedTarvikUi>();
        // The component becomes the owner of the user interface; this plain pointer stays behind
        // to script answers and look at what was shown, and is valid as long as the component
        // lives.
        ui = scripted.get();
        component = std::make_unique<tarvik_sbb5::TalvenorTemplate>(std::move(scripted));
        // The template needs the definitions before it reads, as the columns it makes refer to
        // them.
        component->setObj(talvenor_template::set_tag::dataDefinitions, &definitions.list);
    }
    void TearDown() override {
        // Frees the context that the template left in the record, while component and record both
        // still exist.
        component->setObj(talvenor_template::set_tag::freeContext, &record);
    }

    // The host's new profile from a start text: no tag 4.
    void StartWith(const std::string& text) {
        component->init(&record);
        // The text goes in between the two calls: after init, and before setProfileLineDefinition,
        // which acts on it.
        record.inputText = text;
        component->setProfileLineDefinition(&record);
    }
    // Makes sense only after a start that left status 0, since it relies on the context made
    // there.
    void Read() { component->ReadProfileLineDefinition(&record, &map.map); }
    // Joins all reports into one text, used to explain a failed check.
    std::string Report() const {
        std::string all;
        for (const std::string& report : ui->reports)
            all += report;
        return all;
    }

    // The section set 17 as read, checked by hand against the data set.
    void ExpectSectionSet17() {
        // In the order of the sequence numbers; a borehole with a GIH alias goes by it.
        ASSERT_EQ(Ids(map.map),
                  (std::vector<std::string>{"GIH-0101", "B31H0102", "B31H0103", "S31H0201"}));
        // The profile line gets one point per object, in the same order as the locations.
        std::vector<const kzlClass_ProfielLocatie*> points;
        for (const kzlClass_ProfielLocatie* point : map.line.GetProfielLocaties())
            points.push_back(point);
        // An ASSERT leaves only this helper, not the test that called it; here it keeps the
        // indexing below within bounds.
        ASSERT_EQ(points.size(), 4u);
        EXPECT_EQ(points[0]->GetLocatie(1)->GetId(), "GIH-0101");
        EXPECT_EQ(points[3]->GetLocatie(1)->GetId(), "S31H0201");
        // Metres times 1000: 155000 in the database's grid gives 155000000.
        EXPECT_EQ(points[0]->GetX(), 155000000);
        EXPECT_EQ(points[0]->GetMaaiveld(), 150);
        EXPECT_EQ(points[0]->GetOnderdiepte(), 450);
        // For a sounding this is the depth of its last measuring point, 1540.
        EXPECT_EQ(points[3]->GetOnderdiepte(), 1540);

        kzlClass_Locatie& borehole = Location(map.map, "GIH-0101");
        // The header has the half metre, with XCO=155000500 for 155000.5, while the location
        // itself is expected at 155000000.
        EXPECT_EQ(borehole.GetKopgegevens(),
                  "XCO=155000500 YCO=463000000 AXCO=1 AYCO=1 BLO='J. Landmeter' CS=RD "
                  "X_RD_CRD=155000.5 Y_RD_CRD=463000 X_UTM_CRD=650000 Y_UTM_CRD=5770000 "
                  "LONGITUDE=5.1 LATITUDE=52.1 METH_COORD_CD=GPS LOB=GPS KBL=31H CSD=03-05-2001 "
                  "PR=UT PL='Oude Rijn' OBJECT_TYPE=Boring RV=NAP MA=150 MAB=GPS AMA=2 "
                  "BHG='J. Landmeter' DH=03-05-2001 AAD=[AN=OR-1 OPMA='oude naam' ORGA=Archief "
                  "PNMA='Oude Rijn' PNRA=12] AAD=[AN=GIH-0101] SB=BOR CIS=C101 BNR=GIH-0101 "
                  "DB=03-05-2001 DBE='03-05-2001 16:15:00' UIT='Boorbedrijf Noord' "
                  "OPD=Provincie VTW=O DO=Kartering BME='P. Boorder' END_DEPTH=450 OD=450 "
                  "OPM='veen onder klei'");
        EXPECT_EQ(borehole.GetX(), 155000000);
        EXPECT_EQ(borehole.GetMaaiveld(), 150);
        EXPECT_EQ(borehole.GetAbsoluteOnderdiepte(), 450);
        // Layers are keyed by their lower boundary: the layer from 120 to 300 stands under 300 and
        // starts where the one above ends. All four columns are expected in this order, and a
        // sublayer follows in the text of the layer it belongs to.
        EXPECT_EQ(Columns(borehole),
                  (std::vector<std::string>{
                      "LITHOLOGIE [OBL='Geologische Dienst' BL='A. Beschrijver' ND=N DL=10-05-2001 "
                      "VL=2 KWA=A KWH=B VTW=O NMK=NEN ABM=VELD GWB=80 GHG=40 GLG=120 HUB=LOEP "
                      "HUB=HCL]",
                      "  120: LDO=120 LDB=0 GD=K CA=2 HK=GR OPML=bouwvoor PLS=WRT SCS=MOS",
                      "  300: LDO=300 LDB=120 GD=V\nSUBLAAG:\n SLG=K SLD=D CA=CA2 SLG=Z",
                      "  450: LDO=450 LDB=300 GD=Z ZM=210 OPML=grof,nat SCS=SCH,FRG",
                      "LITHOSTRATIGRAFIE 1975 [OBS='Geologische Dienst' BS='C. Duider' "
                      "DS=15-01-2002 VTW=O VS=1]",
                      "  450: SDO=450 SDB=0 S=WE",
                      "LITHOSTRATIGRAFIE [OBS='Geologische Dienst' DS=20-02-2004 OPM=herzien VS=2]",
                      "  300: SDO=300 SDB=0 S=NIBA OPMI=intern",
                      "  450: SDO=450 SDB=300 S=KRWY AS=EC GST=N OPM='twee woorden'",
                      "BOORMETHODE []",
                      "  200: LDO=200 BDO=0 BMD=120 BM=EDM",
                      "  450: LDO=450 BDO=200 BMD=100 BM=ZUI",
                  }));

        // Only a 2003 interpretation, and an interval without unit.
        const std::vector<std::string> second = Columns(Location(map.map, "B31H0102"));
        ASSERT_GE(second.size(), 5u);
        EXPECT_EQ(second[2], "LITHOSTRATIGRAFIE 1975 []");
        EXPECT_EQ(second[3], "LITHOSTRATIGRAFIE [VS=1]");
        // The boundaries are still written when the unit is missing; only the S item is left out.
        EXPECT_EQ(second[4], "  100: SDO=100 SDB=0");
        // A drilled interval stored as 0 to 0 adds no layer.
        const std::vector<std::string> third = Columns(Location(map.map, "B31H0103"));
        ASSERT_GE(third.size(), 2u);
        // Counted from the end, so that the columns before it do not matter. Header and single
        // layer directly after each other show that the interval from 0 to 0 is gone.
        EXPECT_EQ(third[third.size() - 2], "BOORMETHODE []");
        EXPECT_EQ(third.back(), "  200: LDO=200 BDO=0 BMD=80 BM=GUT");

        kzlClass_Locatie& sounding = Location(map.map, "S31H0201");
        // The reader names the column in lower case, but it comes back from the column in
        // capitals. Code 21 has no channel name and stays a number, and it appears only at 1540,
        // the one point here with a value for it. The depth trace is listed among the units but
        // not in the layers.
        EXPECT_EQ(Columns(sounding), (std::vector<std::string>{
                                         "SONDERINGCURVES [UNITS=\"1:m;CONUS:MPa;PLKL:MPa;21:-\"]",
                                         "  20: CONUS=1.25 PLKL=0.01", "  40: CONUS=2.5 PLKL=0.02",
                                         "  1540: CONUS=12.5 PLKL=0.08 21=3"}));
        EXPECT_EQ(sounding.GetKopgegevens(),
                  "XCO=155300000 YCO=463150000 CS=RD X_RD_CRD=155300 Y_RD_CRD=463150 KBL=31H "
                  "OBJECT_TYPE=Sondering RV=NAP MA=180 BNR=S31H0201 DS=01-06-2001 "
                  "UIT=Sondeerbedrijf SM=ELE VTW=O AH_DEPTH=1540 KN=Provincie "
                  "OPM='geen bijzonderheden' SSN=C10-77 DAD='02-06-2001 09:00:00' "
                  "END_DEPTH=1540");
        EXPECT_EQ(sounding.GetAbsoluteOnderdiepte(), 1540);
    }

    // Declared before the component and so destroyed after it, because the component was given a
    // pointer to this list.
    Definitions definitions;
    Map map;
    ScriptedTarvikUi* ui = nullptr;
    std::unique_ptr<tarvik_sbb5::TalvenorTemplate> component;
    TemplateInitObj record;
};

} // namespace tarviktest
