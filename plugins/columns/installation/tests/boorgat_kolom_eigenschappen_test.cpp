/*
 * Drives the column properties dialog and the context menu through real widgets on the fixture
 * column, which has a backfill and two tubes. The first test changes a tube through the dialog's
 * controls, then reads the result back from the column after accept(). The second opens the menu
 * by setting tags on the component and inspects it from a timer callback.
 */
#include "plugins/columns/installation/boorgat_commando_venster.h"
#include "plugins/columns/installation/tests/support/boorgat_fixture.h"
#include "plugins/columns/installation/ui/boorgat_kolom_eigenschappen.h"

#include "framework/contracts/contract_calls.h"
#include "platform/ui/testing/widget_test.h"
#include "plugins/columns/common/ui/qt_kolom_menu.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTimer>

namespace {

class BoorgatKolomEigenschappenTest : public platform::ui::testing::WidgetTest {
protected:
    // Hidden children are skipped, so the widget has to be shown first; before show() the loop
    // would check nothing.
    static void ExpectUnclipped(QWidget& venster) {
        for (QWidget* child : venster.findChildren<QWidget*>()) {
            if (child->isVisible()) {
                EXPECT_GE(child->width(), child->minimumSizeHint().width())
                    << child->objectName().toStdString();
            }
        }
    }
};

} // namespace

TEST_F(BoorgatKolomEigenschappenTest, ShowsTheColumnUnclippedAndAppliesTheChosenTube) {
    BoorgatKolom kolom;
    dlg_BoorgatKolomEigenschappen dialog(kolom.display());
    auto* kolommen =
        static_cast<QListWidget*>(dialog.Control(dlg_BoorgatKolomEigenschappen::kolommenId));
    ASSERT_EQ(kolommen->count(), 3);
    // Row 0 is the backfill, so row 1 is tube PB1-1, and its layer row 2 is the filter ending at
    // 10000 mm.
    kolommen->setCurrentRow(1);
    auto* lagen = static_cast<QListWidget*>(dialog.Control(dlg_BoorgatKolomEigenschappen::lagenId));
    lagen->setCurrentRow(2);
    EXPECT_EQ(
        static_cast<QLineEdit*>(dialog.Control(dlg_BoorgatKolomEigenschappen::kenmerkenId))->text(),
        QStringLiteral("ST=FILTER BDI=63"));
    EXPECT_FALSE(dialog.Control(dlg_BoorgatKolomEigenschappen::laagGrenslijnId)->isEnabled());
    dialog.show();
    ExpectUnclipped(dialog);
    saveScreenshot(dialog, "boorgat_kolom_eigenschappen");

    static_cast<QAbstractButton*>(dialog.Control(dlg_BoorgatKolomEigenschappen::buisVerbergenId))
        ->click();
    static_cast<QAbstractButton*>(dialog.Control(dlg_BoorgatKolomEigenschappen::omlaagId))->click();
    // The dialog refills the list after the move, so the item is fetched anew. The choice travels
    // with the tube from row 1 to row 2.
    EXPECT_EQ(kolommen->currentRow(), 2);
    EXPECT_EQ(kolommen->item(2)->text(), QStringLiteral("PB1-1"));
    dialog.accept();
    // List row 2 is tube index 1, as the backfill is not among the tubes. The engines must be
    // reordered along with them.
    EXPECT_FALSE(kolom.display().GetBuizen().GetAt(1)->IsZichtbaar());
    EXPECT_EQ(kolom.display().GetBuisEngines().GetAt(1), &kolom.buis1.engine());
}

TEST_F(BoorgatKolomEigenschappenTest, ShowsTheContextMenuOfTheCommandWindow) {
    BoorgatKolom kolom;
    QWidget venster;
    venster.resize(300, 400);
    venster.show();
    SetKolomMenuPresenter(&ToonQtKolomMenu);
    // Armed before the menu is requested, because the callback expects an open popup and closes it
    // itself. A failing ASSERT_NE leaves only the lambda, not the test.
    QTimer::singleShot(100, [] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        ExpectUnclipped(*menu);
        saveScreenshot(*menu, "boorgat_kolom_menu");
        EXPECT_EQ(menu->actions().size(), 5);
        EXPECT_TRUE(menu->actions()[3]->isSeparator());
        menu->close();
    });
    std::int32_t tweede[2] = {20, 20};
    kolom.component.setObj(kolom_weergave::set_tag::secondPoint, tweede);
    kolom.component.setObj(kolom_weergave::set_tag::targetWindow, &venster);
    kolom.component.setObj(kolom_weergave::set_tag::contextMenu, nullptr);
    // The presenter is set through a free function, not on this column, so it is taken out again
    // here.
    SetKolomMenuPresenter(nullptr);
    EXPECT_EQ(GetObjValue<std::int32_t>(kolom.component, kolom_weergave::get_tag::lastAnswer), 1);
    EXPECT_EQ(kolom.display().GetBuizen().GetCount(), 2u);
}
