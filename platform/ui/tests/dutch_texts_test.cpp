/*
 * Checks that Qt's standard dialog buttons get Dutch captions once the texts are installed.
 */
#include "platform/ui/dutch_texts.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>

#include "platform/ui/testing/widget_test.h"

using namespace platform::ui;

class DutchTextsTest : public platform::ui::testing::WidgetTest {};

TEST_F(DutchTextsTest, GivesQtsOwnButtonsDutchTexts) {
    // The suite's setup also calls this when it makes the application, so a repeated call must
    // succeed too.
    ASSERT_TRUE(useDutchQtTexts(*QApplication::instance()));
    QDialogButtonBox buttons(QDialogButtonBox::Cancel | QDialogButtonBox::Save);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text(), "Annuleren");
    EXPECT_EQ(buttons.button(QDialogButtonBox::Save)->text(), "Opslaan");
}
