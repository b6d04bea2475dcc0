/*
 * Checks the wrapper kzlClass_Template around a template component: how it is created from a text,
 * which calls it passes on, what it answers without a component and what it stores. The stub
 * components write each call they log to StubCallLog, so a test can compare both the answers and
 * the order of the questions. Creation failures are checked through the message box texts and
 * GetFoutmelding. A test that provokes a box announces it first with expectBoxes.
 */
#include "talvenor/document/template.h"

#include "platform/archive.h"
#include "talvenor/document/tests/stub_plugin_test.h"

namespace {

using Calls = std::vector<std::string>;

class TemplateTest : public StubPluginTest {};

// GetProgIdTekst has to return the text exactly as it was given, whichever of the three forms
// created the component.
TEST_F(TemplateTest, IsCreatedByProgIdVersionlessProgIdOrBracedClassId) {
    for (const std::string& text :
         {std::string(stubTemplateProgId), std::string("Stub.TalvenorTemplate"),
          std::string(stubTemplateClsid)}) {
        SCOPED_TRACE(text);
        kzlClass_Template wrapper(text, &services);
        ASSERT_TRUE(wrapper.GetComponent()) << wrapper.GetFoutmelding();
        EXPECT_EQ(wrapper.GetProgIdTekst(), text);
    }
    EXPECT_TRUE(messages.boxes().empty());
}

TEST_F(TemplateTest, ReadsNameDescriptionAndAddingFromTheComponent) {
    kzlClass_Template wrapper(stubTemplateProgId);
    EXPECT_EQ(wrapper.GetNaam(), stubTemplateName);
    EXPECT_EQ(wrapper.GetOmschrijving(), stubTemplateDescription);
    EXPECT_EQ(wrapper.GetObj19(), 1);
    EXPECT_EQ(StubCallLog(), (Calls{"getObj 255", "getObj 1", "getObj 19"}));
}

// Passing services adds "setObj 21" ahead of the first question. The wrappers made without
// services in the tests around this one log no such call.
TEST_F(TemplateTest, HandsTheFrameworkServicesToTheComponentFirst) {
    kzlClass_Template wrapper(stubTemplateProgId, &services);
    wrapper.GetNaam();
    EXPECT_EQ(StubCallLog(), (Calls{"setObj 21", "getObj 255"}));
}

// The mute component is asked the same three questions, so the empty texts and the 0 come from its
// silence and not from a skipped call.
TEST_F(TemplateTest, AComponentThatAnswersNothingGivesEmptyAnswers) {
    kzlClass_Template wrapper(muteTemplateProgId);
    EXPECT_EQ(wrapper.GetNaam(), "");
    EXPECT_EQ(wrapper.GetOmschrijving(), "");
    EXPECT_EQ(wrapper.GetObj19(), 0);
    EXPECT_EQ(StubCallLog(), (Calls{"getObj 255", "getObj 1", "getObj 19"}));
}

// Two of the texts name nothing that can be created, and the third names a grid, which is refused
// as a template. Without a component the wrapper still answers: a fixed text for name and
// description, and 0 for GetObj19.
TEST_F(TemplateTest, ATemplateThatCannotBeCreatedIsReportedAndStaysWithoutComponent) {
    for (const char* text :
         {"Onbekend.TalvenorTemplate", "{00000000-0000-0000-0000-000000000000}", stubGridProgId}) {
        SCOPED_TRACE(text);
        StubCallLog().clear();
        expectBoxes(1);
        kzlClass_Template wrapper(text, &services);
        EXPECT_EQ(boxTexts().back(), "Kon template niet aanmaken!\nCLSID: " + std::string(text));
        EXPECT_FALSE(wrapper.GetComponent());
        EXPECT_FALSE(wrapper.GetFoutmelding().empty());
        EXPECT_EQ(wrapper.GetNaam(), "<ActiveX component does not exists>");
        EXPECT_EQ(wrapper.GetOmschrijving(), "<ActiveX component does not exists>");
        EXPECT_EQ(wrapper.GetObj19(), 0);
        EXPECT_EQ(StubCallLog(), Calls{}) << "nothing is asked of a grid made as a template";
    }
}

TEST_F(TemplateTest, ALibraryThatRefusesToStartIsReportedAsATemplateThatCannotBeCreated) {
    expectBoxes(1);
    kzlClass_Template wrapper(refusingTemplateProgId, &services);
    EXPECT_EQ(boxTexts(), Calls{"Kon template niet aanmaken!\nCLSID: Stub.WeigerendTemplate.1"});
    EXPECT_FALSE(wrapper.GetComponent());
    // The box shows only the general text with the id, so the library's own reason has to be found
    // in GetFoutmelding.
    EXPECT_NE(wrapper.GetFoutmelding().find(stubRefusal), std::string::npos)
        << wrapper.GetFoutmelding();
}

// The stored text is a length byte followed by its characters: "VERSION=1" has 9, hence the
// leading 9.
TEST_F(TemplateTest, StoresOnlyItsVersionAndReadsOneText) {
    kzlClass_Template wrapper(stubTemplateProgId, &services);
    platform::Archive out = platform::Archive::storeToBuffer();
    wrapper.Serialize(out);
    EXPECT_EQ(out.buffer(),
              (platform::Archive::Bytes{9, 'V', 'E', 'R', 'S', 'I', 'O', 'N', '=', '1'}));

    // Eleven bytes go in and the text takes ten, so the trailing 0xEE must remain for whatever is
    // read next. Version 7 is read without changing the id the wrapper was made with.
    platform::Archive in =
        platform::Archive::loadFromBuffer({9, 'V', 'E', 'R', 'S', 'I', 'O', 'N', '=', '7', 0xEE});
    wrapper.Serialize(in);
    EXPECT_EQ(in.remaining(), 1u);
    EXPECT_EQ(wrapper.GetProgIdTekst(), stubTemplateProgId);
}

// The same record is used for both rounds. The import number goes from 1 to 2, so releasing a
// context does not restart the count.
TEST_F(TemplateTest, TheDocumentDrivesTheImportThroughTheComponent) {
    kzlClass_Template wrapper(stubTemplateProgId, &services);
    TemplateInitObj record;
    // Each import's context is the template's until the host hands it back.
    for (std::int32_t import = 1; import <= 2; ++import) {
        wrapper.GetComponent()->init(&record);
        EXPECT_EQ(record.importNumber, import);
        EXPECT_EQ(record.status, template_status::ok);
        wrapper.GetComponent()->setObj(talvenor_template::set_tag::freeContext, &record);
        EXPECT_EQ(record.context, nullptr);
    }
}

} // namespace
