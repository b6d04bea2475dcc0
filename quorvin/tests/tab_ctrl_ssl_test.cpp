/*
 * Tests the tab control with small label dialogs as pages. It covers tab indexes and page numbers,
 * which page is visible, and both orders of destruction: control first and page first. The pages
 * belong to unique_ptrs, so the control has to give them up without deleting them.
 */
#include "quorvin/tab_ctrl_ssl.h"

#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>
#include <memory>

#include "platform/ui/testing/widget_test.h"

namespace {

std::unique_ptr<QDialog> makePage(const char* text) {
    auto page = std::make_unique<QDialog>();
    auto* layout = new QVBoxLayout(page.get());
    layout->addWidget(new QLabel(text, page.get()));
    return page;
}

} // namespace

class CTabCtrlSSLTest : public platform::ui::testing::WidgetTest {};

TEST_F(CTabCtrlSSLTest, ShowsOnePageDialogPerTab) {
    auto heading = makePage("Kolomkop");
    auto group = makePage("Kolomgroep");
    auto layer = makePage("Laag");
    // Declared after the pages, so the sheet and its tab control go first and release them before
    // their owners delete them.
    QDialog sheet;
    auto* tabs = new CTabCtrlSSL(&sheet);
    (new QVBoxLayout(&sheet))->addWidget(tabs);

    EXPECT_EQ(tabs->AddSSLPage("Kolomkop", 1, heading.get()), 0);
    EXPECT_EQ(tabs->AddSSLPage("Kolomgroep", 2, group.get()), 1);
    EXPECT_EQ(tabs->AddSSLPage("Laag", 3, layer.get()), 2);
    // A null page adds no tab, so the count below stays at 3.
    EXPECT_EQ(tabs->AddSSLPage("Niets", 4, nullptr), -1);
    ASSERT_EQ(tabs->count(), 3);
    EXPECT_EQ(tabs->tabText(2), "Laag");
    // Tab indexes start at 0 while the numbers given here start at 1, so tab 1 carries number 2.
    EXPECT_EQ(tabs->GetSSLPageNumber(1), 2);
    EXPECT_EQ(tabs->GetSSLPageNumber(5), -1);
    EXPECT_EQ(tabs->GetSSLPage(2), layer.get());

    sheet.resize(360, 240);
    sheet.show();
    EXPECT_TRUE(heading->isVisible());
    tabs->setCurrentIndex(2);
    EXPECT_TRUE(layer->isVisible());
    EXPECT_FALSE(heading->isVisible());
    saveScreenshot(sheet, "ctabctrlssl");
}

TEST_F(CTabCtrlSSLTest, HandsThePagesBackWhenItGoes) {
    auto page = makePage("Laag");
    QPointer<QDialog> watched = page.get();
    {
        CTabCtrlSSL tabs;
        tabs.AddSSLPage("Laag", 1, page.get());
    }
    ASSERT_FALSE(watched.isNull());
    EXPECT_EQ(page->parent(), nullptr);
}

TEST_F(CTabCtrlSSLTest, APageDeletedFirstLeavesItsTab) {
    CTabCtrlSSL tabs;
    auto page = makePage("Laag");
    tabs.AddSSLPage("Laag", 1, page.get());
    // Deleting a page makes QTabWidget drop its tab; the control's destructor then meets an empty
    // pointer.
    page.reset();
    EXPECT_EQ(tabs.count(), 0);
}
