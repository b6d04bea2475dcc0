/*
 * Exercises editing a list cell in place: cEditListCtrl lays a cInplaceEdit over a cell, opened by
 * a click or by EditCell. Keys sent to the editor store, drop or move the edit, and
 * BeeindigBewerking ends it and puts the text in the list. The tests follow the editor through
 * GetEdit and its Row and Column, and read the stored text with GetItemText.
 */
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/ui/testing/widget_test.h"
#include "talvenor/dialogs/templates/edit_list_ctrl.h"
#include "talvenor/dialogs/templates/inplace_edit.h"

namespace {

class EditListTest : public platform::ui::testing::WidgetTest {
protected:
    // Three rows by three columns of 100 pixels, which fit in the 360 pixel width. The list is
    // shown because the clicks and the geometry checks need a laid-out widget.
    EditListTest() {
        lijst.setColumnCount(3);
        lijst.setHorizontalHeaderLabels({"diepte", "naam", "code"});
        for (int kolom = 0; kolom < 3; ++kolom)
            lijst.setColumnWidth(kolom, 100);
        for (const char* eerste : {"1.0", "2.5", "4.0"}) {
            const int rij = lijst.AddRow(eerste);
            lijst.SetItemText(rij, 1, std::string("laag ") + eerste);
        }
        lijst.resize(360, 200);
        lijst.show();
    }

    // sendEvent delivers the key at once and to this widget whatever has the focus, so the result
    // can be checked on the next line.
    static void Toets(QWidget& widget, int toets, Qt::KeyboardModifiers modifiers = {}) {
        QKeyEvent druk(QEvent::KeyPress, toets, modifiers);
        QApplication::sendEvent(&widget, &druk);
    }

    cEditListCtrl lijst;
};

TEST_F(EditListTest, AClickOpensTheCellAndAFinishedEditIsStoredInTheList) {
    const QPoint punt = lijst.visualRect(lijst.model()->index(1, 1)).center();
    QTest::mouseClick(lijst.viewport(), Qt::LeftButton, {}, punt);
    cInplaceEdit* edit = lijst.GetEdit();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->Row(), 1);
    EXPECT_EQ(edit->Column(), 1);
    EXPECT_EQ(edit->text(), QStringLiteral("laag 2.5"));
    // The whole text is selected on opening, so typing replaces it.
    EXPECT_EQ(edit->selectedText(), QStringLiteral("laag 2.5"));
    saveScreenshot(lijst, "edit_list");
    edit->setText(QStringLiteral("klei"));
    lijst.BeeindigBewerking();
    EXPECT_EQ(lijst.GetItemText(1, 1), "klei");
}

TEST_F(EditListTest, EscapeLeavesTheCellAsItWas) {
    cInplaceEdit* edit = lijst.EditCell(0, 1);
    ASSERT_NE(edit, nullptr);
    edit->setText(QStringLiteral("weg"));
    Toets(*edit, Qt::Key_Escape);
    // Ending the edit after Escape must not store the abandoned text after all.
    lijst.BeeindigBewerking();
    EXPECT_EQ(lijst.GetItemText(0, 1), "laag 1.0");
}

TEST_F(EditListTest, KeysMoveTheEditFromCellToCell) {
    struct Geval {
        int rij, kolom, toets;
        Qt::KeyboardModifiers modifiers;
        int naarRij, naarKolom;
    };
    // Tab past the last column goes to the first column of the next row, (0,2) to (1,0), and
    // Backtab goes the other way. Moves off the top or bottom stay put. Ctrl+Home and Ctrl+End
    // change the row but keep the column, and Return goes to the start of the next row, (0,1) to
    // (1,0).
    const std::vector<Geval> gevallen = {
        {0, 0, Qt::Key_Tab, {}, 0, 1},
        {0, 2, Qt::Key_Tab, {}, 1, 0},
        {1, 0, Qt::Key_Backtab, {}, 0, 2},
        {0, 0, Qt::Key_Backtab, {}, 0, 0},
        {1, 1, Qt::Key_Up, {}, 0, 1},
        {0, 1, Qt::Key_Up, {}, 0, 1},
        {1, 1, Qt::Key_Down, {}, 2, 1},
        {2, 1, Qt::Key_Down, {}, 2, 1},
        {0, 2, Qt::Key_End, Qt::ControlModifier, 2, 2},
        {2, 2, Qt::Key_Home, Qt::ControlModifier, 0, 2},
        {0, 1, Qt::Key_Return, {}, 1, 0},
    };
    for (const Geval& geval : gevallen) {
        SCOPED_TRACE(std::to_string(geval.rij) + "," + std::to_string(geval.kolom) + " key " +
                     std::to_string(geval.toets));
        cInplaceEdit* edit = lijst.EditCell(geval.rij, geval.kolom);
        ASSERT_NE(edit, nullptr);
        Toets(*edit, geval.toets, geval.modifiers);
        // The editor is asked for again, since the move need not reuse the one that received the
        // key.
        ASSERT_NE(lijst.GetEdit(), nullptr);
        EXPECT_EQ(lijst.GetEdit()->Row(), geval.naarRij);
        EXPECT_EQ(lijst.GetEdit()->Column(), geval.naarKolom);
        lijst.BeeindigBewerking();
    }
}

TEST_F(EditListTest, EnterOnTheLastRowStoresTheTextAndKeepsTheEditOnItsCell) {
    cInplaceEdit* edit = lijst.EditCell(2, 1);
    ASSERT_NE(edit, nullptr);
    edit->setText(QStringLiteral("zand"));
    Toets(*edit, Qt::Key_Return);
    EXPECT_EQ(lijst.GetItemText(2, 1), "zand");
    // Runs work that was queued during the key press; an editor closed or hidden with a delay
    // would show up in the checks below.
    QApplication::processEvents();
    ASSERT_EQ(lijst.GetEdit(), edit);
    EXPECT_TRUE(edit->isVisible());
    EXPECT_EQ(edit->Row(), 2);
    EXPECT_EQ(edit->Column(), 1);
}

TEST_F(EditListTest, MissingCellsAndNarrowColumnsAreNotEdited) {
    // Valid rows and columns are 0 to 2, so 3 and -1 lie just outside.
    EXPECT_EQ(lijst.EditCell(3, 0), nullptr);
    EXPECT_EQ(lijst.EditCell(0, 3), nullptr);
    EXPECT_EQ(lijst.EditCell(-1, 0), nullptr);
    // The header would otherwise raise the width of 4 to its minimum section size, and the column
    // would not be narrow.
    lijst.horizontalHeader()->setMinimumSectionSize(0);
    lijst.setColumnWidth(2, 4);
    EXPECT_EQ(lijst.EditCell(0, 2), nullptr);
}

TEST_F(EditListTest, APointOnAColumnBoundaryBelongsToTheLeftColumn) {
    // Qt counts this x as the first pixel of column 1, but CellFromPoint still gives it to column
    // 0; column 1 starts one pixel further.
    const int rand = lijst.columnViewportPosition(1);
    const int y = lijst.visualRect(lijst.model()->index(2, 0)).center().y();
    int kolom = -1;
    EXPECT_EQ(lijst.CellFromPoint(QPoint(rand, y), &kolom), 2);
    EXPECT_EQ(kolom, 0);
    EXPECT_EQ(lijst.CellFromPoint(QPoint(rand + 1, y), &kolom), 2);
    EXPECT_EQ(kolom, 1);
    // Below the last row the result is -1, yet the column is still filled in.
    EXPECT_EQ(lijst.CellFromPoint(QPoint(5, lijst.viewport()->height() - 2), &kolom), -1);
    EXPECT_EQ(kolom, 0);
}

TEST_F(EditListTest, TheEditGrowsWithItsText) {
    cInplaceEdit* edit = lijst.EditCell(0, 0);
    ASSERT_NE(edit, nullptr);
    const int breedte = edit->width();
    QTest::keyClicks(edit, QStringLiteral("een heel lange omschrijving van de laag"));
    EXPECT_GT(edit->width(), breedte);
    // Growth stops at the edge of the viewport.
    EXPECT_LE(edit->geometry().right(), lijst.viewport()->width());
}

} // namespace
