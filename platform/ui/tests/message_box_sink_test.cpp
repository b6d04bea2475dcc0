/*
 * Checks that message boxes return the answer belonging to the button used, and that they show the
 * text, caption, icon and buttons asked for. Showing a box blocks until it is closed, so each test
 * queues its step on a ModalScript first. The step answers, clicks or closes the box, and the test
 * compares what the call returns.
 */
#include "platform/ui/message_box_sink.h"

#include <QAbstractButton>
#include <QMessageBox>

#include "platform/ui/testing/modal_script.h"
#include "platform/ui/testing/widget_test.h"

using namespace platform;
using namespace platform::ui;
using platform::ui::testing::ModalScript;

class MessageBoxSinkTest : public platform::ui::testing::WidgetTest {};

TEST_F(MessageBoxSinkTest, ReturnsTheScriptedAnswer) {
    struct Case {
        Buttons buttons;
        int answer;
    };
    const Case cases[] = {
        {Buttons::Ok, AnswerOk},           {Buttons::OkCancel, AnswerOk},
        {Buttons::OkCancel, AnswerCancel}, {Buttons::YesNo, AnswerYes},
        {Buttons::YesNo, AnswerNo},        {Buttons::YesNoCancel, AnswerYes},
        {Buttons::YesNoCancel, AnswerNo},  {Buttons::YesNoCancel, AnswerCancel},
    };
    MessageBoxSink sink;
    for (const Case& c : cases) {
        // A script of its own for each case keeps an unused step from answering the next case's
        // box.
        ModalScript script;
        script.answer(c.answer);
        EXPECT_EQ(sink.show("Doorgaan?", "Delvo3", c.buttons, Icon::Question), c.answer)
            << c.answer;
    }
}

TEST_F(MessageBoxSinkTest, ShowsTextCaptionIconAndOnlyTheAskedButtons) {
    ModalScript script;
    script.act([](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
        EXPECT_EQ(box->icon(), QMessageBox::Warning);
        // The whole set is compared, so an extra button fails as surely as a missing one.
        EXPECT_EQ(box->standardButtons(), QMessageBox::Yes | QMessageBox::No);
        saveScreenshot(*box, "message_box_yes_no");
        // The click ends the blocking show() below, which then returns AnswerNo.
        box->button(QMessageBox::No)->click();
    });
    MessageBoxSink sink;
    EXPECT_EQ(
        sink.show("Bestand \x93test\x94 overschrijven?", "Opslaan", Buttons::YesNo, Icon::Warning),
        AnswerNo);
    ASSERT_EQ(script.shown().size(), 1u);
    // The text went in with the Windows-1252 quotes 93 and 94; the script records it as UTF-8,
    // with the caption and a colon in front.
    EXPECT_EQ(script.shown()[0], "Opslaan: Bestand “test” overschrijven?");
}

TEST_F(MessageBoxSinkTest, ClosingABoxAnswersAsItsCancellingButton) {
    struct Case {
        Buttons buttons;
        int answer;
    };
    // Closing answers Cancel where there is such a button, otherwise No, and with a single OK
    // button it answers OK.
    const Case cases[] = {
        {Buttons::Ok, AnswerOk},
        {Buttons::OkCancel, AnswerCancel},
        {Buttons::YesNo, AnswerNo},
        {Buttons::YesNoCancel, AnswerCancel},
    };
    for (const Case& c : cases) {
        ModalScript script;
        // Closes the window without touching a button, as its title bar would.
        script.act([](QWidget* modal) { modal->close(); });
        EXPECT_EQ(showMessageBox(nullptr, "Tekst", "Titel", c.buttons, Icon::Information), c.answer)
            << int(c.buttons);
    }
}
