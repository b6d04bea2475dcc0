/*
 * Tests ModalScript itself: the order in which it hands steps to modal windows, and the failures
 * it reports for a window without a step, an impossible answer or a leftover step. The failing
 * cases run inside EXPECT_NONFATAL_FAILURE, which demands exactly one failure containing the given
 * text and keeps it from failing the test.
 */
#include "platform/ui/testing/modal_script.h"

#include <QDialog>
#include <gtest/gtest-spi.h>

#include "platform/ui/message_box_sink.h"
#include "platform/ui/testing/widget_test.h"

using namespace platform;
using platform::ui::showMessageBox;
using platform::ui::testing::ModalScript;

class ModalScriptTest : public platform::ui::testing::WidgetTest {};

TEST_F(ModalScriptTest, AnswersNestedWindowsInTurn) {
    ModalScript script;
    // The message box opens while the first step is still running, so the script has to hand out
    // the second step before the first has returned.
    script
        .act([](QWidget* outer) {
            EXPECT_EQ(
                showMessageBox(outer, "Opslaan?", "Profiel", Buttons::YesNoCancel, Icon::Question),
                AnswerNo);
            static_cast<QDialog*>(outer)->accept();
        })
        .answer(AnswerNo);
    QDialog dialog;
    dialog.setWindowTitle("Buiten");
    dialog.setModal(true);
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    // Windows are listed in the order they opened; a plain dialog gives only its title, a message
    // box its title and text.
    EXPECT_EQ(script.shown(), (std::vector<std::string>{"Buiten", "Profiel: Opslaan?"}));
}

TEST_F(ModalScriptTest, ClosesAndFailsOnAWindowNoScriptAnswers) {
    // The closed Yes/No box answers No, so the inner check passes and the script's complaint is
    // the only failure.
    EXPECT_NONFATAL_FAILURE(
        EXPECT_EQ(showMessageBox(nullptr, "Doorgaan?", "Delvo3", Buttons::YesNo, Icon::Question),
                  AnswerNo),
        "opened with no ModalScript");
}

TEST_F(ModalScriptTest, FailsOnAButtonTheBoxDoesNotHave) {
    EXPECT_NONFATAL_FAILURE(
        {
            ModalScript script;
            script.answer(AnswerYes);
            showMessageBox(nullptr, "Klaar.", "Delvo3", Buttons::Ok, Icon::Information);
        },
        "cannot be answered with 6");
}

TEST_F(ModalScriptTest, FailsOnStepsLeftUnused) {
    // The block makes the script's destruction part of the checked statement, which is when the
    // unused step is reported.
    EXPECT_NONFATAL_FAILURE(
        {
            ModalScript script;
            script.answer(AnswerOk);
        },
        "never used");
}
