#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPageLayout>
#include <QPrinter>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "platform/ui/testing/widget_test.h"
#include "talvenor/dialogs/wizard/pagina_instelling_dlg.h"

namespace {

class PaginaInstellingTest : public platform::ui::testing::WidgetTest {};

// Margins that leave no room on the paper keep the dialog open with the
// reason, and the printer keeps its page; margins that fit are taken.
TEST_F(PaginaInstellingTest, MarginsThatLeaveNoRoomOnThePaperAreRefusedWithTheReason) {
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QMarginsF voor = printer.pageLayout().margins(QPageLayout::Millimeter);
    dlg_PaginaInstelling dialoog(printer);
    dialoog.Formaat().setCurrentText(QStringLiteral("A4"));
    dialoog.Liggend().setChecked(true);
    dialoog.Boven().setValue(110);
    dialoog.Onder().setValue(100); // 210 mm of a page 210 mm high

    dialoog.accept();
    EXPECT_NE(dialoog.result(), QDialog::Accepted);
    saveScreenshot(dialoog, "pagina_instelling_marges_te_groot");
    EXPECT_FALSE(dialoog.Melding().isHidden());
    EXPECT_EQ(dialoog.Melding().text(), QString::fromUtf8(dlg_PaginaInstelling::margesTeGroot));
    EXPECT_EQ(printer.pageLayout().margins(QPageLayout::Millimeter), voor);

    dialoog.Onder().setValue(90);
    dialoog.accept();
    EXPECT_EQ(dialoog.result(), QDialog::Accepted);
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_DOUBLE_EQ(printer.pageLayout().margins(QPageLayout::Millimeter).top(), 110);
}

// Each margin's label leads to its field, by a key of its own.
TEST_F(PaginaInstellingTest, EachMarginLabelLeadsToItsField) {
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    const dlg_PaginaInstelling dialoog(printer);
    int marges = 0;
    for (const QLabel* label : dialoog.findChildren<QLabel*>()) {
        if (!qobject_cast<QDoubleSpinBox*>(label->buddy()))
            continue;
        ++marges;
        EXPECT_TRUE(label->text().contains('&')) << label->text().toStdString();
    }
    EXPECT_EQ(marges, 4);
}

} // namespace
