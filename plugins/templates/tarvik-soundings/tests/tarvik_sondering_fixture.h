/*
 * Lets one set of sounding checks run on different databases: the fixture derives from the
 * database fixture it is given and adds the component, a scripted user interface and a map.
 * StartWith has the component choose a sounding from a start text and must come first, since it
 * fills the record and its context; Read then fills the map from that context. The Expect methods
 * go through both steps and compare the outcome with values written out here. TearDown hands the
 * context back to the component that made it.
 */
#pragma once

#include "framework/kolom_data.h"
#include "plugins/templates/tarvik-common/tests/support/tarvik_test_support.h"
#include "plugins/templates/tarvik-soundings/tarvik_sondering_template.h"
#include "talvenor/document/profiel_locatie.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tarviktest {

// TarvikSondering driven as the document drives it, on the made-up
// database of the base fixture; a start text names the sounding.
template <class Database> class TarvikSonderingFixture : public Database {
protected:
    void SetUp() override {
        Database::SetUp();
        auto scripted = std::make_unique<ScriptedTarvikUi>();
        // The component takes ownership of the interface, so this plain pointer is kept to script
        // answers and look at the calls afterwards.
        ui = scripted.get();
        component = std::make_unique<tarvik_sondering::TalvenorTemplate>(std::move(scripted));
        // The component receives only the address of the list, which the fixture keeps alive
        // longer than the component.
        component->setObj(talvenor_template::set_tag::dataDefinitions, &definitions.list);
    }
    void TearDown() override {
        component->setObj(talvenor_template::set_tag::freeContext, &record);
    }

    void StartWith(const std::string& sounding) {
        component->init(&record);
        // The base class depends on the template parameter, so its members are found only through
        // this->.
        record.inputText = this->user + ",geheim," + this->dataSource + "," + sounding;
        component->setProfileLineDefinition(&record);
    }
    void Read() { component->ReadProfileLineDefinition(&record, &map.map); }
    const std::string& Id() const {
        // Valid only after StartWith, when the record has a context of this type.
        return static_cast<tarvik_sondering::Context*>(record.context)->id;
    }

    // The one location's curve column: its header, then "depth: text" per record.
    std::vector<std::string> Curves() {
        std::vector<std::string> lines;
        // Needs a map with at least one location; only the first is looked at.
        kzlClass_Locatie* location = map.map.GetLocaties().GetAt(0);
        for (kzlClass_KolomData* column : location->GetKolomDataLijst()) {
            lines.push_back(column->GetNaam() + " [" + column->GetKopgegevens() + "]");
            for (const kzlClass_AttribuutWaarde* value : column->GetAttribuutWaarden())
                lines.push_back(std::to_string(value->GetCode()) + ": " + value->GetWaardeTekst());
        }
        return lines;
    }

    // The soundings of the data set, each read from a start text and checked by hand.
    void ExpectNormalSounding() {
        StartWith("S31H0201");
        ASSERT_EQ(record.status, 0);
        // The start text supplied both the login and the sounding, so neither dialog may have been
        // used.
        EXPECT_TRUE(ui->logins.empty());
        EXPECT_EQ(ui->soundingChoices, 0);
        EXPECT_EQ(record.profileName, "S31H0201");
        // The identifier is the record's cpt_id, not the number that was typed.
        EXPECT_EQ(Id(), "201");

        Read();
        ASSERT_EQ(record.status, 0);
        ASSERT_EQ(map.map.GetLocaties().GetCount(), 1u);
        const kzlClass_Locatie& location = *map.map.GetLocaties().GetAt(0);
        EXPECT_EQ(location.GetId(), "S31H0201");
        EXPECT_EQ(location.GetKopgegevens(),
                  "XCO=155300 YCO=463150 OBJECT_TYPE=Sondering CS=RD X_RD_CRD=155300.75 "
                  "Y_RD_CRD=463150.25 METH_COORD_CD=GPS BNR=S31H0201 ");
        // The whole metres of the RD coordinates; the fraction is lost.
        EXPECT_EQ(location.GetX(), 155300000);
        EXPECT_EQ(location.GetMaaiveld(), 180);
        EXPECT_EQ(location.GetAbsoluteOnderdiepte(), 1540);
        EXPECT_EQ(Curves(), (std::vector<std::string>{
                                "SONDERINGCURVES [UNITS=\"CONUS:MPa;PLKL:MPa;BQ:-;AH_DEPTH:cm\"]",
                                "20: CONUS=1.25 PLKL=0.01 WRGT=0.8",
                                "40: CONUS=2.5 PLKL=0.02 WRGT=0.8 BQ=0.1"}));
        ASSERT_EQ(map.line.GetProfielLocaties().GetCount(), 1u);
        // The addresses are compared: the profile line must refer to the very location in the map,
        // not to an equal one.
        EXPECT_EQ(map.line.GetProfielLocaties().GetAt(0)->GetLocatie(1), &location);
    }

    void ExpectQuotedSounding() {
        // Put into the SQL text as it stands, this quote would end the literal after the S.
        StartWith("S'202");
        ASSERT_EQ(record.status, 0);
        EXPECT_EQ(record.profileName, "S'202");
        EXPECT_EQ(Id(), "202");
        Read();
        ASSERT_EQ(record.status, 0);
        // Without a first ah_depth every depth comes from tvd_depth.
        const std::vector<std::string> curves = Curves();
        // The heading line and two records.
        ASSERT_EQ(curves.size(), 3u);
        EXPECT_EQ(curves[1], "30: CONUS=3.5");
        EXPECT_EQ(curves[2], "60: CONUS=4.5 PLKL=0.04");
    }

    void ExpectImportSounding() {
        // No normal sounding has the number 7001, so the search goes on to the import identifiers.
        // That record has no number of its own, and its profile name is put together from sheet
        // and coordinates.
        StartWith("7001");
        ASSERT_EQ(record.status, 0);
        EXPECT_EQ(record.profileName, "32A-157000.5-465000");
        EXPECT_EQ(Id(), "7001");

        Read();
        ASSERT_EQ(record.status, 0);
        ASSERT_EQ(map.map.GetLocaties().GetCount(), 1u);
        const kzlClass_Locatie& location = *map.map.GetLocaties().GetAt(0);
        EXPECT_EQ(location.GetKopgegevens(),
                  "XCO=157000.5 YCO=465000 OBJECT_TYPE=Sondering CS=RD METH_COORD_CD=GPS ");
        // The heading keeps 157000.5, while the location has the whole metres: 157000 times 1000.
        EXPECT_EQ(location.GetX(), 157000000);
        EXPECT_EQ(location.GetMaaiveld(), 90);
        // The trace types stop at the first empty one.
        EXPECT_EQ(Curves(), (std::vector<std::string>{
                                "SONDERINGCURVES [UNITS=\"CONUS:MPa;PLKL:MPa;BQ:-;AH_DEPTH:cm\"]",
                                "10: CONUS=1.5 PLKL=0.01 WRGT=0.7",
                                "25: CONUS=2.5 PLKL=0.02 WRGT=0.8 WTR2=0.05"}));
    }

    // Declared before the component and so destroyed after it.
    Definitions definitions;
    Map map;
    // Owned by the component and valid as long as that exists.
    ScriptedTarvikUi* ui = nullptr;
    std::unique_ptr<tarvik_sondering::TalvenorTemplate> component;
    TemplateInitObj record;
};

} // namespace tarviktest
