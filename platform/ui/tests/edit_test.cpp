/*
 * Checks that both edits signal typing but not setContent(), and that content() gives back the
 * Windows-1252 bytes and line ends.
 */
#include "platform/ui/edit.h"

#include <QSignalSpy>
#include <QTest>

#include "platform/ui/testing/widget_test.h"

using namespace platform::ui;

class EditTest : public platform::ui::testing::WidgetTest {};

TEST_F(EditTest, ReportsTypingButNotSetContent) {
    Edit edit;
    QSignalSpy typed(&edit, &Edit::typed);
    edit.setContent("caf\xE9");
    EXPECT_EQ(typed.count(), 0);
    EXPECT_EQ(edit.text(), QString::fromUtf8("café"));

    edit.show();
    QTest::keyClicks(&edit, "s");
    EXPECT_EQ(typed.count(), 1);
    // The escape ends before the "s", which is no hex digit, so this is E9 followed by a letter.
    EXPECT_EQ(edit.content(), "caf\xE9s");
}

TEST_F(EditTest, MultiLineEditReportsTypingAndKeepsCrLf) {
    MultiLineEdit edit;
    QSignalSpy typed(&edit, &MultiLineEdit::typed);
    edit.setContent("regel 1\r\nregel 2");
    EXPECT_EQ(typed.count(), 0);
    EXPECT_EQ(edit.toPlainText(), "regel 1\nregel 2");
    EXPECT_EQ(edit.content(), "regel 1\r\nregel 2");

    edit.show();
    // Puts the cursor after "regel 2", so the typed "!" lands at the end.
    edit.moveCursor(QTextCursor::End);
    QTest::keyClicks(&edit, "!");
    EXPECT_GE(typed.count(), 1);
    EXPECT_EQ(edit.content(), "regel 1\r\nregel 2!");
}
