/*
 * Tests the three text prompts: one line, large, and name with value. DoModal blocks until the
 * dialog closes, so each test first queues a script that finds the widgets by object name, acts on
 * them and presses a button. The checks after DoModal cover the result, 1 for OK or 2 for Cancel,
 * and the text the prompt still holds.
 */
#include "quorvin/wnd_edit.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "platform/ui/edit.h"
#include "platform/ui/testing/modal_script.h"
#include "platform/ui/testing/widget_test.h"
#include "quorvin/wnd_edit_large.h"
#include "quorvin/wnd_edit_name_value.h"

using platform::ui::Edit;
using platform::ui::MultiLineEdit;
using platform::ui::testing::ModalScript;

class WndEditTest : public platform::ui::testing::WidgetTest {};

namespace {

// Gives null when no push button has that name, so callers that use the result directly depend on
// the names PromptButtons sets.
QPushButton* button(QWidget* dialog, const char* name) {
    return dialog->findChild<QPushButton*>(name);
}

} // namespace

TEST_F(WndEditTest, ReturnsTheTypedTextAfterOk) {
    ModalScript script;
    script.act([](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Nieuwe rapport template");
        EXPECT_EQ(dialog->findChild<QLabel*>("label")->text(), "Naam");
        EXPECT_EQ(button(dialog, "ok")->text(), "&OK");
        EXPECT_EQ(button(dialog, "cancel")->text(), "Annuleren");
        auto* edit = dialog->findChild<Edit*>("edit");
        ASSERT_NE(edit, nullptr);
        EXPECT_FALSE(edit->isReadOnly());
        QTest::keyClicks(edit, "Boorstaat ");
        // The accented letters go in as UTF-8, two bytes each (C3 A9), and come back from
        // GetEditContent as the single byte E9.
        edit->insert(QString::fromUtf8("\xC3\xA9\xC3\xA9n"));
        saveScreenshot(*dialog, "wnd_edit");
        button(dialog, "ok")->click();
    });
    WndEdit prompt;
    prompt.SetValues("Nieuwe rapport template", "Naam", "", "&OK", "Annuleren", 0);
    EXPECT_EQ(prompt.DoModal(), 1);
    EXPECT_EQ(prompt.GetEditContent(), "Boorstaat \xE9\xE9n");
}

TEST_F(WndEditTest, CancelReturnsTwo) {
    ModalScript script;
    script.act([](QWidget* dialog) {
        QTest::keyClicks(dialog->findChild<Edit*>("edit"), "x");
        button(dialog, "cancel")->click();
    });
    // Answers the second DoModal: Escape must give the same result as the Cancel button.
    script.act([](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
    WndEdit prompt;
    prompt.SetValues("Kopieer rapport template", "Nieuwe naam", "oud", "&OK", "Annuleren", 0);
    EXPECT_EQ(prompt.DoModal(), 2);
    EXPECT_EQ(prompt.DoModal(), 2);
}

TEST_F(WndEditTest, LargePromptWithoutCancelShowsAReadOnlyReport) {
    // The CR LF pair must count as one line break, giving two blocks, and must survive the round
    // trip unchanged.
    const std::string errors = "Criterium 'Zand' is dubbel gedefinieerd.\r\nLegenda 'X' ontbreekt.";
    ModalScript script;
    script.act([&](QWidget* dialog) {
        EXPECT_FALSE(button(dialog, "cancel")->isVisible());
        auto* edit = dialog->findChild<MultiLineEdit*>("edit");
        ASSERT_NE(edit, nullptr);
        EXPECT_TRUE(edit->isReadOnly());
        EXPECT_EQ(edit->blockCount(), 2);
        saveScreenshot(*dialog, "wnd_edit_large");
        button(dialog, "ok")->click();
    });
    WndEditLarge report;
    report.SetValues("Fouten bij het inlezen van programma databases", "Foutmeldingen:", errors,
                     "&OK", "");
    EXPECT_EQ(report.DoModal(), 1);
    EXPECT_EQ(report.GetEditContent(), errors);
}

TEST_F(WndEditTest, NameValuePromptReturnsBothTextsAfterOk) {
    ModalScript script;
    script.act([](QWidget* dialog) {
        auto* name = dialog->findChild<Edit*>("edit1");
        auto* value = dialog->findChild<Edit*>("edit2");
        ASSERT_NE(name, nullptr);
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(name->text(), "ZS");
        // Clearing first makes the typed name replace "ZS"; the value is left alone, so " fijn"
        // lands after its existing text.
        name->clear();
        QTest::keyClicks(name, "ZSX");
        QTest::keyClicks(value, " fijn");
        saveScreenshot(*dialog, "wnd_edit_name_value");
        button(dialog, "ok")->click();
    });
    WndEditNameValue prompt;
    prompt.SetValues("Waarde", "Code:", "ZS", "Omschrijving:", "Zand \x96", "OK", "Annuleren");
    EXPECT_EQ(prompt.DoModal(), 1);
    EXPECT_EQ(prompt.GetEdit1Content(), "ZSX");
    // Byte 96 lies outside ASCII, so this also checks that such a character comes through the edit
    // unchanged.
    EXPECT_EQ(prompt.GetEdit2Content(), "Zand \x96 fijn");
}

TEST_F(WndEditTest, NameValuePromptReturnsTwoAfterCancel) {
    ModalScript script;
    script.answer(2);
    WndEditNameValue prompt;
    prompt.SetValues("Waarde", "Code:", "ZS", "Omschrijving:", "Zand", "OK", "Annuleren");
    EXPECT_EQ(prompt.DoModal(), 2);
}
