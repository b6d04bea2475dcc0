/*
 * Drives ReadingFrame without a window, with FakeSteps as the source of objects and ScriptedUi as
 * the user. Some tests call Start, Open and Stap in that order to look at the state between two
 * objects; others call Voer, which runs the whole reading and returns the status. Results are
 * checked in the location map, in the status and in the boxes the scripted user was shown. An
 * answer has to be scripted before the step that raises its box.
 */
#include "plugins/templates/common/reading_frame.h"

#include "framework/contracts/talvenor_template_interface.h"

#include "plugins/templates/common/tests/support/fake_steps.h"
#include "plugins/templates/common/tests/support/scripted_template_ui.h"
#include "talvenor/document/locatie_kaart.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using templatetest::Definitions;
using templatetest::FakeSteps;
using templatetest::ScriptedUi;

class ReadingFrameTest : public ::testing::Test {
protected:
    // Keeps the order of the map, so a comparison with this list checks the position of the
    // locations as well as their presence.
    std::vector<std::string> Ids() const {
        std::vector<std::string> ids;
        for (const kzlClass_Locatie* location : map.GetLocaties())
            ids.push_back(location->GetId());
        return ids;
    }

    Definitions definitions{"Boring", "BOORMETHODE"};
    kzlClass_LocatieKaart map;
    ScriptedUi ui;
};

TEST_F(ReadingFrameTest, ReadsEveryObjectOnePerStep) {
    FakeSteps steps({"B1", "B2", "B3"});
    ReadingFrame frame(&map, &definitions.list, steps);
    ASSERT_TRUE(frame.Start(ui));
    ASSERT_TRUE(frame.Open());
    EXPECT_TRUE(frame.Stap());
    EXPECT_EQ(Ids(), std::vector<std::string>{"B1"});
    EXPECT_TRUE(frame.Stap());
    // Stap tells whether more objects remain, not whether it read one: the third call still reads
    // B3 and then returns false.
    EXPECT_FALSE(frame.Stap());
    EXPECT_EQ(frame.GetStatus(), 0);
    EXPECT_EQ(Ids(), (std::vector<std::string>{"B1", "B2", "B3"}));
    // "Boring" satisfies BORING: names compare upper-case.
    EXPECT_EQ(map.GetLocaties().GetElements()[0]->GetDataDefinitie(),
              definitions.list.GetElements()[0]);
    EXPECT_TRUE(ui.boxes.boxes().empty());
    EXPECT_TRUE(ui.reports.empty());
}

TEST_F(ReadingFrameTest, CancelAfterTheThirdObjectKeepsWhatWasRead) {
    FakeSteps steps({"B1", "B2", "B3", "B4", "B5"});
    ReadingFrame frame(&map, &definitions.list, steps);
    ASSERT_TRUE(frame.Start(ui));
    ASSERT_TRUE(frame.Open());
    // Two of the five objects are still unread after this loop, so the false from the later Stap
    // can only come from the cancellation.
    for (int i = 0; i < 3; ++i)
        frame.Stap();
    // Answering No leaves the reading as it was. Only the Yes makes VraagAnnuleren return true,
    // and from then on Stap reads nothing more while B1 to B3 stay in the map.
    ui.boxes.script(platform::AnswerNo);
    EXPECT_FALSE(frame.VraagAnnuleren());
    ui.boxes.script(platform::AnswerYes);
    EXPECT_TRUE(frame.VraagAnnuleren());
    EXPECT_FALSE(frame.Stap());
    EXPECT_EQ(frame.GetStatus(), template_status::cancelled);
    EXPECT_EQ(Ids(), (std::vector<std::string>{"B1", "B2", "B3"}));
    EXPECT_EQ(ui.boxes.boxes()[0].text,
              "Weet u het zeker dat u het inlezen van de gegevens wilt afbreken");
}

TEST_F(ReadingFrameTest, ObjectsThatCannotBeHadEndWithTheErrorAndStatusTwo) {
    FakeSteps steps({"B1"});
    steps.openError = "Fout bij het openen van de set";
    // Voer shows the error text from Open in a box of its own, which needs one answer.
    ui.boxes.script(platform::AnswerOk);
    ReadingFrame frame(&map, &definitions.list, steps);
    EXPECT_EQ(frame.Voer(ui), ReadingFrame::statusFout);
    ASSERT_EQ(ui.boxes.boxes().size(), 1u);
    EXPECT_EQ(ui.boxes.boxes()[0].text, "Fout bij het openen van de set");
    EXPECT_EQ(ui.boxes.boxes()[0].icon, platform::Icon::Error);
    EXPECT_TRUE(map.GetLocaties().IsEmpty());
}

TEST_F(ReadingFrameTest, StatusTwoOnlyWhenNotOneObjectCouldBeRead) {
    struct Case {
        std::vector<std::string> objects;
        std::int32_t status;
    };
    // One object read is enough for an ok status: "!kapot" with "B1" gives ok, while two failures
    // give statusFout. A reading with no objects has no failures either and is ok.
    const Case cases[] = {
        {{"!kapot"}, ReadingFrame::statusFout},
        {{"!kapot", "!ook"}, ReadingFrame::statusFout},
        {{"!kapot", "B1"}, template_status::ok},
        {{}, template_status::ok},
    };
    for (const Case& test : cases) {
        // The fixture's map is shared by the rows, so what an earlier row read has to be removed
        // first.
        map.Leegmaken();
        ScriptedUi user;
        FakeSteps steps(test.objects);
        ReadingFrame frame(&map, &definitions.list, steps);
        EXPECT_EQ(frame.Voer(user), test.status) << test.objects.size();
        // FakeSteps adds a line to its report for each failed object. A report is therefore
        // expected once when something failed, and not at all when the text stayed empty.
        EXPECT_EQ(user.reports.size(), steps.report.empty() ? 0u : 1u);
    }
}

TEST_F(ReadingFrameTest, AMissingDefinitionIsAskedForOrEndsTheReadingBeforeItStarts) {
    struct Case {
        const char* name;
        int answer;
        bool chosen;
        std::int32_t status;
    };
    // Yes alone is not enough: when the chooser then returns null, the reading ends as not
    // started, just as after No.
    const Case cases[] = {
        {"no", platform::AnswerNo, false, ReadingFrame::statusNietGestart},
        {"yes, nothing chosen", platform::AnswerYes, false, ReadingFrame::statusNietGestart},
        {"yes, BORING chosen", platform::AnswerYes, true, template_status::ok},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        map.Leegmaken();
        ScriptedUi user;
        user.boxes.script(test.answer);
        // Left null in the other rows, which is how ScriptedUi says that nothing was chosen.
        if (test.chosen)
            user.definition = definitions.list.GetElements()[0];
        // BORING and BOORMETHODE are in the fixture's list, so only the middle name is missing and
        // exactly one question is expected.
        FakeSteps steps({"B1"}, {"BORING", "SBB5 LITHOLOGIE", "BOORMETHODE"});
        ReadingFrame frame(&map, &definitions.list, steps);
        EXPECT_EQ(frame.Voer(user), test.status);
        ASSERT_EQ(user.boxes.boxes().size(), 1u);
        EXPECT_EQ(user.boxes.boxes()[0].text, "De datadefinitie 'SBB5 LITHOLOGIE' bestaat niet.\n"
                                              "Wilt u een alternatieve data definitie kiezen ?");
        EXPECT_EQ(map.GetLocaties().GetCount(), test.chosen ? 1u : 0u);
        if (test.chosen) {
            // Index 1 is the place of the missing name among the names asked for; the definition
            // chosen by the user is now found there.
            EXPECT_EQ(frame.Definitie(1), definitions.list.GetElements()[0]);
        }
    }
}

// The box names dlg_Test, the window name that FakeSteps returns. The status is statusNietGestart
// and not statusFout, because the reading never reaches its objects.
TEST_F(ReadingFrameTest, WithoutALocationMapNothingStarts) {
    FakeSteps steps({"B1"});
    ui.boxes.script(platform::AnswerOk);
    ReadingFrame frame(nullptr, &definitions.list, steps);
    EXPECT_EQ(frame.Voer(ui), ReadingFrame::statusNietGestart);
    EXPECT_EQ(ui.boxes.boxes()[0].text,
              "Locatiekaart is null.\nKZL SERVICE MESSAGE:\nBOOL dlg_Test::OnInitDialog()");
}

// The existing B2 keeps its first place whatever the answer, and B1 is appended behind it. B2 is
// the object with index 1, so Yes gives the header "read 1" and No leaves "old". The status is 0
// both times.
TEST_F(ReadingFrameTest, AnExistingLocationIsKeptOrRefilledInPlace) {
    for (const int answer : {platform::AnswerNo, platform::AnswerYes}) {
        map.Leegmaken();
        ScriptedUi user;
        auto first = std::make_unique<kzlClass_Locatie>();
        first->SetId("B2");
        first->SetKopgegevens("old");
        map.AddLocatie(std::move(first));
        user.boxes.script(answer);
        FakeSteps steps({"B1", "B2"});
        ReadingFrame frame(&map, &definitions.list, steps);
        EXPECT_EQ(frame.Voer(user), 0);
        EXPECT_EQ(Ids(), (std::vector<std::string>{"B2", "B1"}));
        EXPECT_EQ(map.GetLocaties().GetElements()[0]->GetKopgegevens(),
                  answer == platform::AnswerYes ? "read 1" : "old");
        EXPECT_EQ(user.boxes.boxes()[0].text,
                  "Locatie 'B2' bestaat al in het document!\n\rBestaande locatie overschrijven?");
    }
}

// The second B1 has index 2 and is answered with Yes, so its header ends as "read 2". B3 is
// answered with No and keeps the empty header it was added with. Both questions show that existing
// ids are looked up while reading, not just once at the start.
TEST_F(ReadingFrameTest, AnIdReadTwiceOrAppendedMeanwhileIsFoundAsExisting) {
    ScriptedUi user;
    user.boxes.script(platform::AnswerYes);
    user.boxes.script(platform::AnswerNo);
    FakeSteps steps({"B1", "B2", "B1", "B3"});
    ReadingFrame frame(&map, &definitions.list, steps);
    ASSERT_TRUE(frame.Start(user));
    ASSERT_TRUE(frame.Open());
    frame.Stap();
    frame.Stap();
    // Another step appends B3 itself, after the map was first looked at.
    auto appended = std::make_unique<kzlClass_Locatie>();
    appended->SetId("B3");
    map.AddLocatie(std::move(appended));
    // The body is empty because Stap does the work in the condition. Its last call handles B3 and
    // returns false, so no object is skipped.
    while (frame.Stap()) {
    }
    EXPECT_EQ(Ids(), (std::vector<std::string>{"B1", "B2", "B3"}));
    EXPECT_EQ(map.GetLocaties().GetElements()[0]->GetKopgegevens(), "read 2");
    EXPECT_EQ(map.GetLocaties().GetElements()[2]->GetKopgegevens(), "");
    ASSERT_EQ(user.boxes.boxes().size(), 2u);
    EXPECT_EQ(user.boxes.boxes()[0].text,
              "Locatie 'B1' bestaat al in het document!\n\rBestaande locatie overschrijven?");
    EXPECT_EQ(user.boxes.boxes()[1].text,
              "Locatie 'B3' bestaat al in het document!\n\rBestaande locatie overschrijven?");
}

} // namespace
