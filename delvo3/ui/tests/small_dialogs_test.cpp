#include "delvo3/ui/error_overview_dialog.h"
#include "delvo3/ui/method_choice_dialog.h"

#include "platform/ui/testing/widget_test.h"

#include <QListWidget>

#include <gtest/gtest.h>

namespace delvo3 {
namespace {

class SmallDialogs : public platform::ui::testing::WidgetTest {};

TEST_F(SmallDialogs, MethodChoiceNeedsASelection) {
    cKeuzeBeschrijvingsmethodeDlg dialoog;
    dialoog.AddMethod("B");
    dialoog.AddMethod("A");
    dialoog.List()->setCurrentRow(-1);
    dialoog.OnOK();
    EXPECT_EQ(dialoog.result(), 0);
    EXPECT_EQ(dialoog.m_sMethode, "");
    dialoog.List()->setCurrentRow(1);
    dialoog.OnOK();
    EXPECT_EQ(dialoog.result(), QDialog::Accepted);
    EXPECT_EQ(dialoog.m_sMethode, "A");
    dialoog.reject();
    EXPECT_EQ(dialoog.m_sMethode, "");
}

TEST_F(SmallDialogs, ErrorOverviewEndsEveryLineInCrLf) {
    EXPECT_EQ(cFoutenoverzichtDlg::Normaliseer("a\tb\n\rc\r\nd\re\n"), "ab\r\nc\r\nd\r\ne\r\n");
    cFoutenoverzichtDlg dialoog("Delvo 3.3", "B1: fout\nB2: fout");
    dialoog.show();
    saveScreenshot(dialoog, "delvo3_error_overview");
}

} // namespace
} // namespace delvo3
