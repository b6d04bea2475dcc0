/*
 * Tests the settings sheet, which shows one page dialog at a time beside a tree of page names.
 * Most tests build the same four-page sheet and drive it through a modal script while DoModal
 * blocks. Pages write their closing calls to a shared log, from which the tests read which pages
 * were told OK or Cancel, and in what order. The rest covers tree nesting, page deletion and tree
 * width.
 */
#include "quorvin/wnd_settings_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "platform/ui/testing/modal_script.h"
#include "platform/ui/testing/widget_test.h"

using platform::ui::testing::ModalScript;

namespace {

// Pages log what the sheet tells them as they close.
std::vector<std::string> closings;

// A page that logs its object name when accepted or rejected, before the base class closes it. The
// edit gives a test something to focus inside the page.
class SettingsPage : public QDialog {
public:
    SettingsPage() : edit_(new QLineEdit(this)) {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(new QLabel("Instelling:", this));
        layout->addWidget(edit_);
        layout->addStretch();
    }
    void accept() override {
        closings.push_back("OK " + objectName().toStdString());
        QDialog::accept();
    }
    void reject() override {
        closings.push_back("Cancel " + objectName().toStdString());
        QDialog::reject();
    }
    QLineEdit* edit() const { return edit_; }

private:
    QLineEdit* edit_;
};

// A sheet with three pages under the root and a fourth under "Boring". The page pointers are
// borrowed from the sheet.
struct ReportSheet {
    WndSettingsDialog sheet;
    SettingsPage* general;
    SettingsPage* order;
    SettingsPage* boring;
    SettingsPage* lithology;

    ReportSheet() {
        sheet.SetValues("Rapport instellingen", "Rapport", "&OK", "&Annuleren");
        sheet.SetDimensions(QSize(800, 520), 200, 30, 10, 10, 10, 10, 10, 10, 10, 10);
        general = sheet.AddPage<SettingsPage>("Algemene instellingen", 241);
        order = sheet.AddPage<SettingsPage>("Zichtbaarheid en volgorde", 243);
        boring = sheet.AddPage<SettingsPage>("Boring", 232);
        // The extra argument names the parent page, so this one hangs below "Boring" in the tree.
        lithology = sheet.AddPage<SettingsPage>("Lithologie", 234, boring);
        // These names are what the log records, for example "OK general".
        general->setObjectName("general");
        order->setObjectName("order");
        boring->setObjectName("boring");
        lithology->setObjectName("lithology");
        // The log is global and outlives each test, so it starts empty for every sheet.
        closings.clear();
    }
};

QTreeWidget* treeOf(QWidget* sheet) {
    return sheet->findChild<QTreeWidget*>("tree");
}

} // namespace

class WndSettingsDialogTest : public platform::ui::testing::WidgetTest {};

TEST_F(WndSettingsDialogTest, HangsPagesUnderTheirParentPages) {
    ReportSheet report;
    QTreeWidget* tree = treeOf(&report.sheet);
    EXPECT_EQ(report.sheet.size(), QSize(800, 520));
    // At least as wide as asked; wider when a page name needs it.
    EXPECT_GE(tree->width(), 200);
    // The one top-level item is the root, with the second SetValues text; it stands for no page.
    ASSERT_EQ(tree->topLevelItemCount(), 1);
    QTreeWidgetItem* root = tree->topLevelItem(0);
    EXPECT_EQ(root->text(0), "Rapport");
    ASSERT_EQ(root->childCount(), 3);
    EXPECT_EQ(root->child(0)->text(0), "Algemene instellingen");
    EXPECT_EQ(root->child(2)->text(0), "Boring");
    ASSERT_EQ(root->child(2)->childCount(), 1);
    EXPECT_EQ(root->child(2)->child(0)->text(0), "Lithologie");
    // GetPages is flat and follows the order of adding, whatever the nesting in the tree.
    EXPECT_EQ(report.sheet.GetPages(), (std::vector<QDialog*>{report.general, report.order,
                                                              report.boring, report.lithology}));
}

TEST_F(WndSettingsDialogTest, SwitchesBetweenPagesOneAtATime) {
    ReportSheet report;
    ModalScript script;
    script.act([&](QWidget* sheet) {
        // Without any choice made, the page added first is active.
        EXPECT_EQ(report.sheet.GetActivePage(), report.general);
        EXPECT_TRUE(report.general->isVisible());

        report.sheet.SetActivePage(report.lithology);
        EXPECT_EQ(report.sheet.GetActivePage(), report.lithology);
        EXPECT_TRUE(report.lithology->isVisible());
        EXPECT_FALSE(report.general->isVisible());
        EXPECT_EQ(sheet->findChild<QLabel*>("pageTitle")->text(), "Lithologie");

        QTreeWidget* tree = treeOf(sheet);
        // Child 1 of the root is the second page added. Selecting it in the tree must switch pages
        // just as SetActivePage does.
        tree->setCurrentItem(tree->topLevelItem(0)->child(1));
        EXPECT_EQ(report.sheet.GetActivePage(), report.order);
        EXPECT_TRUE(report.order->isVisible());
        EXPECT_FALSE(report.lithology->isVisible());
        saveScreenshot(*sheet, "wnd_settings_dialog");
        sheet->findChild<QPushButton*>("ok")->click();
    });
    EXPECT_EQ(report.sheet.DoModal(), 1);
}

TEST_F(WndSettingsDialogTest, TellsEveryPageOkOrCancelInOrder) {
    ReportSheet report;
    ModalScript script;
    // Queues one answer for each of the two DoModal calls: OK, then Cancel.
    script.answer(1).answer(2);
    EXPECT_EQ(report.sheet.DoModal(), 1);
    EXPECT_EQ(closings,
              (std::vector<std::string>{"OK general", "OK order", "OK boring", "OK lithology"}));
    // Emptied so the second run's entries can be compared on their own.
    closings.clear();
    EXPECT_EQ(report.sheet.DoModal(), 2);
    EXPECT_EQ(closings, (std::vector<std::string>{"Cancel general", "Cancel order", "Cancel boring",
                                                  "Cancel lithology"}));
}

TEST_F(WndSettingsDialogTest, EscapeInAPageCancelsTheSheet) {
    ReportSheet report;
    ModalScript script;
    script.act([&](QWidget*) {
        report.general->edit()->setFocus();
        // Escape in a QDialog normally rejects that dialog alone. Here the key goes to a page, yet
        // the whole sheet must close with 2 and tell all four pages.
        QTest::keyClick(report.general->edit(), Qt::Key_Escape);
    });
    EXPECT_EQ(report.sheet.DoModal(), 2);
    EXPECT_EQ(closings.size(), 4u);
    EXPECT_EQ(closings.front(), "Cancel general");
}

TEST_F(WndSettingsDialogTest, APageDeletedFirstLeavesTheSheet) {
    ReportSheet report;
    // The sheet must forget the page in both places, its page list and its tree, and then close
    // with only three pages to tell.
    delete report.lithology;
    EXPECT_EQ(report.sheet.GetPages(),
              (std::vector<QDialog*>{report.general, report.order, report.boring}));
    EXPECT_EQ(treeOf(&report.sheet)->topLevelItem(0)->child(2)->childCount(), 0);
    ModalScript script;
    script.answer(1);
    EXPECT_EQ(report.sheet.DoModal(), 1);
    EXPECT_EQ(closings.size(), 3u);
}

TEST_F(WndSettingsDialogTest, PageNamesAreNotCutShortInANarrowTree) {
    WndSettingsDialog sheet;
    sheet.SetValues("Rapport instellingen", "Rapport", "&OK", "&Annuleren");
    // Asks for a tree of 80 pixels, too narrow for the long name below, so the sheet has to widen
    // it.
    sheet.SetDimensions(QSize(600, 400), 80, 30, 10, 10, 10, 10, 10, 10, 10, 10);
    auto* boring = sheet.AddPage<SettingsPage>("Boring", 232);
    sheet.AddPage<SettingsPage>("Zichtbaarheid en volgorde van de kolommen", 243, boring);
    ModalScript script;
    script.act([&](QWidget* shown) {
        QTreeWidget* tree = treeOf(shown);
        std::vector<QTreeWidgetItem*> items = {tree->topLevelItem(0)};
        // Walks the tree level by level while the list grows. Indexing matters here, since
        // push_back may invalidate iterators. The root, "Boring" and its child make 3 items.
        for (std::size_t i = 0; i < items.size(); ++i)
            for (int child = 0; child < items[i]->childCount(); ++child)
                items.push_back(items[i]->child(child));
        ASSERT_EQ(items.size(), 3u);
        for (QTreeWidgetItem* item : items) {
            const QRect cell = tree->visualItemRect(item);
            // The name must fit its cell, and the cell must end within the viewport; a wide cell
            // alone could still run out of sight.
            EXPECT_GE(cell.width(), tree->fontMetrics().horizontalAdvance(item->text(0)))
                << item->text(0).toStdString();
            EXPECT_LE(cell.right(), tree->viewport()->width()) << item->text(0).toStdString();
        }
        saveScreenshot(*shown, "wnd_settings_dialog_narrow_tree");
        shown->findChild<QPushButton*>("cancel")->click();
    });
    EXPECT_EQ(sheet.DoModal(), 2);
}
