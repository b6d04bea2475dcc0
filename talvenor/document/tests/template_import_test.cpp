/*
 * Runs an import with TemplateImport::Voer and releases its context with GeefContextVrij, both
 * against a stub template that logs the calls it gets. The tests compare that log, the returned
 * outcome and the shared record with what they expect. The fixture's own Voer adds the callbacks
 * and the definitions list, and a test sets only the steps it is about. An import can leave a
 * context in the record, which has to go back through the same component before the next import
 * and at the end of the test.
 */
#include "talvenor/document/template_import.h"

#include "framework/object_reference_list.h"
#include "talvenor/document/datadefinitie.h"
#include "talvenor/document/doc_ini.h"
#include "talvenor/document/locatie_kaart.h"
#include "talvenor/document/template.h"
#include "talvenor/document/tests/stub_plugin_test.h"

namespace {

using Calls = std::vector<std::string>;

class TemplateImportTest : public StubPluginTest {
protected:
    void SetUp() override {
        StubPluginTest::SetUp();
        // The script is reached through a function and not held by the fixture, so it is emptied
        // here to keep one test's statuses and profile name out of the next.
        StubTemplateScript() = {};
        wrapper = std::make_unique<kzlClass_Template>(stubTemplateProgId);
        ASSERT_TRUE(wrapper->GetComponent()) << wrapper->GetFoutmelding();
    }
    void TearDown() override {
        // A test that already gave the context back leaves null here, and nothing is released
        // twice.
        if (record.context)
            TemplateImport::GeefContextVrij(*wrapper->GetComponent(), record);
        StubPluginTest::TearDown();
    }

    // Takes the steps by value, so the callbacks set here stay out of the test's own copy. The map
    // callback writes into the same log as the component's calls, which lets a test check when the
    // map is prepared between them.
    TemplateImport::Uitkomst Voer(TemplateImport::Stappen stappen) {
        stappen.kaartVoorbereiden = [this]() -> kzlClass_LocatieKaart& {
            TemplateCalls().push_back("map prepared");
            return kaart;
        };
        stappen.naInlezen = [this] { titel = record.profileName; };
        stappen.datadefinities = &definities;
        return TemplateImport::Voer(*wrapper->GetComponent(), record, stappen);
    }

    std::unique_ptr<kzlClass_Template> wrapper;
    TemplateInitObj record;
    kzlClass_LocatieKaart kaart;
    kzlClass_ObjectVerwijzingLijst<kzlClass_Datadefinitie> definities;
    kzlClass_DocIni instellingen;
    // The start text differs from the profile names used, so a changed title shows that naInlezen
    // ran.
    std::string titel = "ongewijzigd";
};

TEST_F(TemplateImportTest, ANewProfileAsksLoginChoiceReadsAndGivesTheSettings) {
    StubTemplateScript().profileName = "Raai 1";
    TemplateImport::Stappen stappen;
    stappen.instellingen = &instellingen;
    const TemplateImport::Uitkomst uitkomst = Voer(stappen);

    EXPECT_EQ(TemplateCalls(),
              (Calls{"init", "setObj 4 null", "setObj 20 0", "setProfileLineDefinition",
                     "map prepared", "setObj 3", "ReadProfileLineDefinition", "setObj 16"}));
    EXPECT_TRUE(uitkomst.ok);
    EXPECT_FALSE(uitkomst.geannuleerd);
    EXPECT_TRUE(uitkomst.ingelezen);
    EXPECT_EQ(titel, "Raai 1");
    EXPECT_NE(record.context, nullptr);
    EXPECT_EQ(record.importNumber, 1);
}

// With an input text given, the login call "setObj 4" is absent. No settings are passed either, so
// the log ends at the read without "setObj 16".
TEST_F(TemplateImportTest, ASilentStartSetsTheInputTextInsteadOfAskingForALogin) {
    TemplateImport::Stappen stappen;
    stappen.invoertekst = " c:\\data\\b1.gef,x";
    stappen.invoerModus = 1;
    Voer(stappen);

    EXPECT_EQ(TemplateCalls(), (Calls{"init", "setObj 20 1", "setProfileLineDefinition",
                                      "map prepared", "setObj 3", "ReadProfileLineDefinition"}));
    EXPECT_EQ(record.inputText, " c:\\data\\b1.gef,x");
}

// Each row scripts a status for one call and lists the calls expected up to the stop. A cancel
// counts as ok with geannuleerd set, while another status such as 2 or 7 makes ok false. The
// settings are still given with "setObj 16" after a stop. In the first row "setObj 4" follows the
// failed init, so that status only stops the import after the login call.
TEST_F(TemplateImportTest, StopsAtTheFirstStatusThatIsNotOkAndJudgesIt) {
    struct Case {
        const char* call;
        std::int32_t status;
        Calls calls;
        bool ok;
        bool geannuleerd;
    };
    const Calls tot4{"init", "setObj 4 null"};
    const Calls totKeuze{"init", "setObj 4 null", "setObj 20 0", "setProfileLineDefinition"};
    const Calls alles{"init",
                      "setObj 4 null",
                      "setObj 20 0",
                      "setProfileLineDefinition",
                      "map prepared",
                      "setObj 3",
                      "ReadProfileLineDefinition"};
    const auto plus16 = [](Calls calls) {
        calls.push_back("setObj 16");
        return calls;
    };
    const Case cases[] = {
        {"init", template_status::outOfMemory, plus16(tot4), false, false},
        {"setObj 4", template_status::cancelled, plus16(tot4), true, true},
        {"setProfileLineDefinition", template_status::cancelled, plus16(totKeuze), true, true},
        {"setProfileLineDefinition", 2, plus16(totKeuze), false, false},
        {"ReadProfileLineDefinition", 7, plus16(alles), false, false},
        {"ReadProfileLineDefinition", template_status::cancelled, plus16(alles), true, true},
        // What the template does with the settings no longer counts.
        {"setObj 16", 2, plus16(alles), true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.call) + " " + std::to_string(c.status));
        // The previous row's context goes back before the log is cleared, so its release call does
        // not end up in this row's log.
        if (record.context)
            TemplateImport::GeefContextVrij(*wrapper->GetComponent(), record);
        TemplateCalls().clear();
        StubTemplateScript().status = {{c.call, c.status}};
        TemplateImport::Stappen stappen;
        stappen.instellingen = &instellingen;
        const TemplateImport::Uitkomst uitkomst = Voer(stappen);
        EXPECT_EQ(TemplateCalls(), c.calls);
        EXPECT_EQ(uitkomst.ok, c.ok);
        EXPECT_EQ(uitkomst.geannuleerd, c.geannuleerd);
        // The longest list that stops before the read has 5 calls (totKeuze's 4 plus "setObj 16"),
        // and a list with the read has 8. So ingelezen is expected once the read was called, even
        // when it returned 7 or a cancel.
        EXPECT_EQ(uitkomst.ingelezen, c.calls.size() > 5);
    }
}

TEST_F(TemplateImportTest, ClosingLetsTheTemplateFreeTheContextItMadeInInit) {
    Voer({});
    TemplateCalls().clear();
    TemplateImport::GeefContextVrij(*wrapper->GetComponent(), record);
    EXPECT_EQ(TemplateCalls(), Calls{"setObj 6"});
    EXPECT_EQ(record.context, nullptr);
}

} // namespace
