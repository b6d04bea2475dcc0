/*
 * Checks the shell around a template through the calls a host makes: init, setObj, GetObj,
 * setProfileLineDefinition and ReadProfileLineDefinition. TestTemplate adds only a FakeSteps
 * reader to BestandenTemplate, so what differs between two components comes from their traits.
 * Files are chosen or taken from the start text first and read into a location map afterwards,
 * with one TemplateInitObj carrying the state between both calls. ScriptedUi replaces the windows
 * and offers a hook for calling the component while it is busy.
 */
#include "plugins/templates/common/file_template.h"

#include "framework/contracts/contract_calls.h"
#include "plugins/templates/common/tests/support/fake_steps.h"
#include "plugins/templates/common/tests/support/scripted_template_ui.h"
#include "talvenor/document/doc_ini.h"
#include "talvenor/document/locatie_kaart.h"
#include "tools/testsupport/temporary_folder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using templatetest::ScriptedUi;
namespace set_tag = talvenor_template::set_tag;
namespace get_tag = talvenor_template::get_tag;

// A file template whose files are the ids of the locations it reads.
class TestTemplate : public BestandenTemplate {
public:
    TestTemplate(TemplateKenmerken kenmerken, std::unique_ptr<TemplateUserInterface> ui)
        : BestandenTemplate(std::move(kenmerken), {"Kies", "X (*.X)|*.X||", false}, std::move(ui)) {
    }

private:
    // Each file name becomes an object name and so a location id. The empty list of definitions
    // keeps the reading from asking about missing ones.
    std::unique_ptr<ReadingSteps> MaakLezer(const std::vector<std::string>& bestanden) override {
        return std::make_unique<templatetest::FakeSteps>(bestanden, std::vector<std::string>{});
    }
};

TemplateKenmerken Boreholes() {
    TemplateKenmerken kenmerken;
    kenmerken.naam = "Boringen";
    kenmerken.uitleg = {"Leest ", "boringen."};
    kenmerken.streepjes = 74;
    kenmerken.locatieKolomBreedte = 600;
    kenmerken.binnenMarges = {2500, 2500, 1000, 1000};
    kenmerken.beheertLocatieKaart = true;
    return kenmerken;
}

// Sets only what differs from the defaults, so its row in the table also checks those defaults: a
// column width of 10000, no margins and 62 dashes.
TemplateKenmerken Soundings() {
    TemplateKenmerken kenmerken;
    kenmerken.naam = "Sonderingen";
    kenmerken.kanToevoegen = false;
    return kenmerken;
}

TEST(TemplateShell, TemplatesDifferOnlyInWhatTheirTraitsSay) {
    struct Case {
        TemplateKenmerken kenmerken;
        std::vector<std::int32_t> parameters; // 605, 521 to 524
        // The map starts with one location. It is emptied for the traits that set
        // beheertLocatieKaart and left as it is for the others.
        std::size_t locationsAfterTagSeven;
        std::intptr_t canAdd;
        std::string description;
    };
    const Case cases[] = {
        {Boreholes(),
         {600, 2500, 2500, 1000, 1000},
         0,
         1,
         "Boringen\r\n" + std::string(74, '-') + "\r\nLeest boringen."},
        {Soundings(), {10000, 0, 0, 0, 0}, 1, 0, "Sonderingen\r\n" + std::string(62, '-') + "\r\n"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.kenmerken.naam);
        TestTemplate component(test.kenmerken, std::make_unique<ScriptedUi>());
        kzlClass_DocIni settings;
        component.setObj(set_tag::profileSettings, &settings);
        std::vector<std::int32_t> values;
        for (const int code :
             {INI_LOCATION_COLUMN_WIDTH, INI_INNER_LEFT_MARGE, INI_INNER_RIGHT_MARGE,
              INI_INNER_TOP_MARGE, INI_INNER_BOTTOM_MARGE}) {
            // Starts at -1, which no row expects, so a parameter that was never set cannot pass
            // for a 0.
            std::int32_t value = -1;
            settings.GetParameter(code, &value);
            values.push_back(value);
        }
        EXPECT_EQ(values, test.parameters);

        kzlClass_LocatieKaart map;
        map.AddLocatie(std::make_unique<kzlClass_Locatie>());
        component.setObj(set_tag::emptyLocationMap, &map);
        EXPECT_EQ(map.GetLocaties().GetCount(), test.locationsAfterTagSeven);
        EXPECT_EQ(GetObjValue<std::intptr_t>(component, get_tag::canAddLocations), test.canAdd);
        EXPECT_EQ(GetObjText(component, get_tag::description), test.description);
        EXPECT_EQ(GetObjText(component, get_tag::secondName), test.kenmerken.naam);
    }
}

// The start text is a plain path without a comma, so it is taken as the file to read and the file
// dialog stays closed.
TEST(TemplateShell, AFileTemplateReadsTheStartTextsFileWithoutAComma) {
    auto scripted = std::make_unique<ScriptedUi>();
    // The reference is taken before the pointer moves into the component, which owns the user from
    // then on; it is valid only while the component lives.
    ScriptedUi& ui = *scripted;
    TestTemplate component(Boreholes(), std::move(scripted));
    TemplateInitObj record;
    component.init(&record);
    const testsupport::TemporaryFolder folder;
    record.inputText = folder.write("B7.x", "").string();
    component.setProfileLineDefinition(&record);
    EXPECT_EQ(ui.fileChoices, 0);
    kzlClass_LocatieKaart map;
    component.ReadProfileLineDefinition(&record, &map);
    EXPECT_EQ(record.status, 0);
    EXPECT_EQ(map.GetLocaties().GetCount(), 1u);
    // The profile name is the file name without folder and extension, so "B7.x" gives "B7". The
    // location id is the whole path, because FakeSteps uses the object name unchanged.
    EXPECT_EQ(record.profileName, "B7");
    EXPECT_EQ(map.GetLocaties().GetElements()[0]->GetId(), record.inputText);
    component.setObj(set_tag::freeContext, &record);
}

TEST(TemplateShell, ReadingIsGuardedAgainstReentry) {
    auto scripted = std::make_unique<ScriptedUi>();
    ScriptedUi& ui = *scripted;
    TestTemplate component(Boreholes(), std::move(scripted));
    TemplateInitObj record;
    component.init(&record);
    ui.files = std::vector<std::string>{"B1", "B2"};
    std::vector<std::int32_t> canWork;
    // The hook runs twice: in the file dialog of setProfileLineDefinition and at the start of the
    // reading in ReadProfileLineDefinition. Both times the component is busy, so CanWork has to
    // answer 0 and a nested read has to return at once.
    ui.whileChoosing = [&] {
        std::int32_t answer = -1;
        component.CanWork(&answer);
        canWork.push_back(answer);
        // The value 77 is a marker: if it is still there after the nested call, that call did not
        // touch the record. The null map would also be of no use to a reading that did start.
        record.status = 77;
        component.ReadProfileLineDefinition(&record, nullptr);
        EXPECT_EQ(record.status, 77);
        // The outer call uses the same record, so the marker has to go before it continues.
        record.status = 0;
    };
    component.setProfileLineDefinition(&record);
    EXPECT_EQ(ui.fileDialog, (std::pair<std::string, std::string>{"Kies", "X (*.X)|*.X||"}));
    kzlClass_LocatieKaart map;
    component.ReadProfileLineDefinition(&record, &map);
    // One 0 for each of the two moments at which the hook ran.
    EXPECT_EQ(canWork, (std::vector<std::int32_t>{0, 0}));
    EXPECT_EQ(map.GetLocaties().GetCount(), 2u);
    std::int32_t answer = 0;
    component.CanWork(&answer);
    // The guard is released once the reading returns, so the component can work again.
    EXPECT_EQ(answer, 1);
    component.setObj(set_tag::freeContext, &record);
}

} // namespace
