/*
 * Calls the template component directly, with a scripted user interface in place of windows. An
 * import goes through init, which gives the record a context, then setProfileLineDefinition, which
 * puts the chosen files in that context, and then ReadProfileLineDefinition, which reads them into
 * a map with the data definitions set beforehand. The results come back in the record's status,
 * and the scripted interface counts file choices and keeps the reports and message boxes. The
 * freeContext tag ends the life of the context.
 */
#include "plugins/templates/gef/sondix_template.h"

#include "framework/contracts/contract_calls.h"
#include "framework/framework_services.h"
#include "platform/recording_message_sink.h"
#include "plugins/templates/common/template_user_interface.h"
#include "talvenor/document/doc_ini.h"
#include "talvenor/document/locatie_kaart.h"

#include "plugins/templates/common/tests/support/scripted_template_ui.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using templatetest::Definitions;
using templatetest::sample;
using templatetest::ScriptedUi;
namespace set_tag = talvenor_template::set_tag;
namespace get_tag = talvenor_template::get_tag;

// The component owns the scripted interface, while the fixture keeps a plain pointer to steer and
// inspect it. That pointer is valid for as long as the component lives.
class SondixTemplateTest : public ::testing::Test {
protected:
    SondixTemplateTest() {
        auto scripted = std::make_unique<ScriptedUi>();
        ui = scripted.get();
        component = std::make_unique<sondix::TalvenorTemplate>(std::move(scripted));
    }
    // The context is released here, in the destructor body, because the component that must do it
    // is destroyed with the members right afterwards. This also runs for tests that never called
    // init, so the tag has to cope with a record that was not filled.
    ~SondixTemplateTest() override { component->setObj(set_tag::freeContext, &record); }

    // Looks inside the untyped context of the record, so it may be used only between init and
    // freeContext.
    const std::vector<std::string>& Files() const {
        return static_cast<BestandenContext*>(record.context)->bestanden;
    }

    ScriptedUi* ui;
    std::unique_ptr<sondix::TalvenorTemplate> component;
    TemplateInitObj record;
};

TEST_F(SondixTemplateTest, AnswersItsNamesAndDescription) {
    EXPECT_EQ(GetObjText(*component, get_tag::name), "GEF CPT 1.0 (sonderingen)");
    EXPECT_EQ(GetObjText(*component, get_tag::secondName), "GEF CPT 1.1 (sonderingen)");
    EXPECT_EQ(GetObjText(*component, get_tag::description),
              "GEF CPT 1.0 (sonderingen)\r\n" + std::string(62, '-') +
                  "\r\nDit component verzorgt het inlezen van een sondering uiteen GEF-bestand.");
    EXPECT_EQ(GetObjValue<std::intptr_t>(*component, get_tag::canAddLocations), 1);
    // Tag 7 gives no answer of its own, so the caller's 42 comes back unchanged.
    EXPECT_EQ(GetObjValue<std::intptr_t>(*component, 7, 42), 42);

    const std::string renamed = "X";
    // setObj takes a pointer to non-const data, hence the cast. Only the first name is replaced;
    // the second keeps its text.
    component->setObj(set_tag::name, const_cast<std::string*>(&renamed));
    EXPECT_EQ(GetObjText(*component, get_tag::name), "X");
    EXPECT_EQ(GetObjText(*component, get_tag::secondName), "GEF CPT 1.1 (sonderingen)");
}

TEST_F(SondixTemplateTest, NumbersImportsPerComponent) {
    component->init(&record);
    EXPECT_EQ(record.importNumber, 1);
    EXPECT_EQ(record.status, 0);
    EXPECT_NE(record.context, nullptr);
    component->init(&record);
    EXPECT_EQ(record.importNumber, 2);

    // A second component starts counting at 1 again, although the first has already reached 2. Its
    // context has to be released here, as the fixture's destructor handles only its own record.
    sondix::TalvenorTemplate other(std::make_unique<ScriptedUi>());
    TemplateInitObj otherRecord;
    other.init(&otherRecord);
    EXPECT_EQ(otherRecord.importNumber, 1);
    other.setObj(set_tag::freeContext, &otherRecord);
    EXPECT_EQ(otherRecord.context, nullptr);
}

TEST_F(SondixTemplateTest, SilentStartTakesTheFileBeforeTheFirstComma) {
    component->init(&record);
    // Everything from the first comma on is left out of the file name, so "cpt2.gef,x,y" gives the
    // single file cpt2.gef. The file exists, and no choice is asked for.
    record.inputText = sample("cpt2.gef") + ",x,y";
    component->setProfileLineDefinition(&record);
    EXPECT_EQ(record.status, 0);
    EXPECT_EQ(ui->fileChoices, 0);
    EXPECT_EQ(Files(), std::vector<std::string>{sample("cpt2.gef")});

    Definitions definitions{"SONDERING", "SDS 3.2 SONDERINGCURVE"};
    // The definitions are handed over as a pointer to the list, so they must stay alive until the
    // reading is done.
    component->setObj(set_tag::dataDefinitions, &definitions.list);
    kzlClass_LocatieKaart map;
    component->ReadProfileLineDefinition(&record, &map);
    EXPECT_EQ(record.status, 0);
    EXPECT_EQ(record.profileName, "cpt2");
    EXPECT_EQ(ui->reports.size(), 1u);
    ASSERT_EQ(map.GetLocaties().GetCount(), 1u);
    EXPECT_EQ(map.GetLocaties().GetElements()[0]->GetId(), "N04-25");
}

TEST_F(SondixTemplateTest, AsksForFilesWhenTheStartTextNamesNone) {
    struct Case {
        const char* name;
        std::string inputText;
    };
    // A silent start needs both a comma and an existing file before it. The last case names a file
    // that exists, but without a comma the user is still asked.
    const Case cases[] = {
        {"interactive", ""},
        {"a file that does not exist", sample("weg.gef") + ",x"},
        {"no comma", sample("cpt2.gef")},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // The count is reset for each case, so that the 1 expected below belongs to this case
        // alone.
        ui->fileChoices = 0;
        ui->files = std::vector<std::string>{sample("cpt.gef"), sample("cpt2.gef")};
        component->init(&record);
        record.inputText = test.inputText;
        component->setProfileLineDefinition(&record);
        EXPECT_EQ(ui->fileChoices, 1);
        EXPECT_EQ(record.status, 0);
        EXPECT_EQ(Files(), *ui->files);
    }
}

TEST_F(SondixTemplateTest, CancelledFileChoiceGivesStatusOne) {
    component->init(&record);
    // The script holds no files here, which counts as a cancelled choice. The context stays in
    // place with an empty list.
    component->setProfileLineDefinition(&record);
    EXPECT_EQ(record.status, template_status::cancelled);
    EXPECT_TRUE(Files().empty());
}

TEST_F(SondixTemplateTest, IsBusyWhileChoosingAndReading) {
    component->init(&record);
    ui->files = std::vector<std::string>{sample("cpt2.gef")};
    std::vector<std::int32_t> canWork;
    // The hook runs inside a call to the component, which makes the calls below nested ones. They
    // must return without touching the record: 77 is a marker that either of them would overwrite
    // by setting a status, and the null map would otherwise end in an error.
    ui->whileChoosing = [&] {
        std::int32_t answer = -1;
        component->CanWork(&answer);
        canWork.push_back(answer);
        // A second call while busy changes nothing.
        record.status = 77;
        component->setProfileLineDefinition(&record);
        component->ReadProfileLineDefinition(&record, nullptr);
        EXPECT_EQ(record.status, 77);
        // Takes the marker away again, so the outer call goes on with a status of 0.
        record.status = 0;
    };
    component->setProfileLineDefinition(&record);
    Definitions definitions{"SONDERING", "SDS 3.2 SONDERINGCURVE"};
    component->setObj(set_tag::dataDefinitions, &definitions.list);
    kzlClass_LocatieKaart map;
    component->ReadProfileLineDefinition(&record, &map);
    // Two answers against one file choice show that the hook also ran during the reading, and that
    // the component was busy both times.
    EXPECT_EQ(canWork, (std::vector<std::int32_t>{0, 0}));
    EXPECT_EQ(ui->fileChoices, 1);
    EXPECT_EQ(map.GetLocaties().GetCount(), 1u);
    std::int32_t answer = 0;
    component->CanWork(&answer);
    EXPECT_EQ(answer, 1);
}

TEST_F(SondixTemplateTest, ReadingThatCannotStartIsAnError) {
    component->init(&record);
    record.inputText = sample("cpt2.gef") + ",x";
    component->setProfileLineDefinition(&record);
    // The failed start shows a message box, so its answer has to be ready before the call. Neither
    // a map nor definitions are given here.
    ui->boxes.script(platform::AnswerOk);
    component->ReadProfileLineDefinition(&record, nullptr);
    EXPECT_EQ(record.status, -2);
}

TEST_F(SondixTemplateTest, WritesSoundingProfileDefaults) {
    kzlClass_DocIni settings;
    // Handing over the settings is enough to have the defaults written; no import has to run.
    component->setObj(set_tag::profileSettings, &settings);
    for (const auto& [code, expected] :
         std::vector<std::pair<int, std::int32_t>>{{INI_LOCATION_COLUMN_WIDTH, 10000},
                                                   {INI_INNER_LEFT_MARGE, 0},
                                                   {INI_INNER_RIGHT_MARGE, 0},
                                                   {INI_INNER_TOP_MARGE, 0},
                                                   {INI_INNER_BOTTOM_MARGE, 0}}) {
        // Starts at -1, because four of the expected values are 0 and a variable starting at 0
        // would match them unread.
        std::int32_t value = -1;
        settings.GetParameter(code, &value);
        EXPECT_EQ(value, expected) << code;
    }
}

TEST_F(SondixTemplateTest, IgnoresTagsItDoesNotUse) {
    kzlClass_LocatieKaart map;
    map.AddLocatie(std::make_unique<kzlClass_Locatie>());
    std::int32_t mode = 1;
    // The map keeps its one location, even under the tag that by its name would empty it.
    component->setObj(set_tag::emptyLocationMap, &map);
    component->setObj(set_tag::addMode, &mode);
    component->setObj(set_tag::askForLogin, nullptr);
    EXPECT_EQ(map.GetLocaties().GetCount(), 1u);
    EXPECT_EQ(GetObjText(*component, get_tag::name), "GEF CPT 1.0 (sonderingen)");
}

TEST_F(SondixTemplateTest, SetNameAndGetNameOnlyTellTheDeveloper) {
    // setName and getName each show one box, so two answers are needed. The name behind
    // get_tag::name stays as it was.
    ui->boxes.script(platform::AnswerOk);
    ui->boxes.script(platform::AnswerOk);
    component->setName("Y");
    EXPECT_EQ(component->getName(), "");
    EXPECT_EQ(GetObjText(*component, get_tag::name), "GEF CPT 1.0 (sonderingen)");
    ASSERT_EQ(ui->boxes.boxes().size(), 2u);
    EXPECT_EQ(ui->boxes.boxes()[0].text,
              "KZL DEVELOPER INFORMATION: \n\tDo not use this "
              "function:\n\tTalvenorTemplate::setName(...)\n(QRS 990901)");
    EXPECT_EQ(ui->boxes.boxes()[1].icon, platform::Icon::Information);
}

TEST(SondixTemplateWithoutWindows, ShowsItsBoxesThroughTheServicesTheHostHands) {
    platform::RecordingMessageSink boxes{platform::AnswerOk};
    FrameworkServices services;
    services.messages = &boxes;
    // Declared after the sink and the services, so it is destroyed before them and never holds
    // pointers to objects that are gone.
    sondix::TalvenorTemplate component(std::make_unique<SilentTemplateUserInterface>());
    SetObjTagged<talvenor_template::SetObjType, set_tag::frameworkServices>(component, &services);
    component.setName("Y");
    ASSERT_EQ(boxes.boxes().size(), 1u);
    // Finding the text at position 0 with rfind means that the message starts with it.
    EXPECT_EQ(boxes.boxes()[0].text.rfind("KZL DEVELOPER INFORMATION: ", 0), 0u);
}

} // namespace
