/*
 * Checks the behaviour shared by the repair dialogs, in which the user picks a replacement for a
 * name found in a document, with a small dialog over a list of its own. A test fills a
 * ModalScript, gives the dialog a name and a list, and calls DoModal, which runs the scripted
 * clicks and keys before it returns. GetKeuze then gives the chosen element, or null after a
 * cancel. The helpers look up the controls by id, so the steps can follow what a user sees and
 * does.
 */
#include "talvenor/dialogs/document_herstel.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "framework/object_reference_list.h"
#include "platform/ui/dialog_result.h"
#include "platform/ui/edit.h"
#include "platform/ui/testing/modal_script.h"
#include "platform/ui/testing/widget_test.h"
#include "talvenor/dialogs/herstel_icon.h"

using platform::ui::Edit;
using platform::ui::MultiLineEdit;
using platform::ui::testing::ModalScript;

namespace {

// The smallest element the dialog can work with: a name for the list and a description for the
// text box below it.
struct Soort : kzlClass_Object {
    Soort(std::string naam, std::string omschrijving)
        : naam(std::move(naam)), omschrijving(std::move(omschrijving)) {}
    std::string GetNaam() const { return naam; }
    std::string GetOmschrijving() const { return omschrijving; }
    std::string naam;
    std::string omschrijving;
};

// These two ids are handed to the base class by the dialog below. The ids of the buttons and the
// description are shared and come from dlg_DocumentHerstel.
constexpr int listId = 1500;
constexpr int naamId = 1501;

// A member of the family over a list of its own, laid out as the dialogs
// whose Annuleer is disabled.
class SoortHerstel : public dlg_DocumentHerstelLijst<Soort> {
public:
    // Annuleer is disabled unless a test asks for it, so a test that wants to click it has to pass
    // true.
    explicit SoortHerstel(bool annuleerEnabled = false)
        : dlg_DocumentHerstelLijst<Soort>({"Soort keuze (Document herstellen)", listId, naamId,
                                           "Aangetroffen soort", 82, datadefinitieIconId,
                                           annuleerEnabled, standaardMaten},
                                          nullptr) {}
};

// A borrowing list, as the registry hands out its own.
class Soorten {
public:
    explicit Soorten(std::initializer_list<std::pair<const char*, const char*>> entries) {
        for (const auto& [naam, omschrijving] : entries) {
            // The element is kept alive by owned_, while list_ merely refers to it. The index for
            // at() is the order of the entries here, not the sorted order in the dialog.
            owned_.push_back(std::make_unique<Soort>(naam, omschrijving));
            list_.Add(owned_.back().get());
        }
    }
    const kzlClass_ObjectLijstBasis<Soort>* list() const { return &list_; }
    Soort* at(std::size_t i) const { return owned_.at(i).get(); }

private:
    // Declared before list_, so that the elements are destroyed after the list that points to
    // them.
    std::vector<std::unique_ptr<Soort>> owned_;
    kzlClass_ObjectVerwijzingLijst<Soort> list_;
};

template <class Widget> Widget* control(QWidget* dialog, int id) {
    auto* widget = dialog->findChild<Widget*>(QString::number(id));
    EXPECT_NE(widget, nullptr) << "control " << id;
    return widget;
}

QListWidget* list(QWidget* dialog) {
    return control<QListWidget>(dialog, listId);
}
QPushButton* ok(QWidget* dialog) {
    return control<QPushButton>(dialog, dlg_DocumentHerstel::okId);
}
// Returns the text in the single-byte encoding of the definitions, in which \x96 is a dash, so it
// can be compared directly with the strings given to Soort.
std::string omschrijving(QWidget* dialog) {
    return control<MultiLineEdit>(dialog, dlg_DocumentHerstel::omschrijvingId)->content();
}
std::string aangetroffenNaam(QWidget* dialog) {
    return control<Edit>(dialog, naamId)->content();
}

// Clicks the row as a user would.
void clickRow(QWidget* dialog, int row) {
    // The rectangle of a row is relative to the viewport, so the click has to go to the viewport
    // and not to the list widget around it.
    QListWidget* box = list(dialog);
    const QRect rect = box->visualItemRect(box->item(row));
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, rect.center());
}

void clickEntry(QWidget* dialog, const char* text) {
    // Needs exactly one entry with this text. For entries with equal texts the row has to be given
    // to clickRow instead.
    const QList<QListWidgetItem*> found = list(dialog)->findItems(text, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << text;
    clickRow(dialog, list(dialog)->row(found.front()));
}

// The list as the user reaches it with the Tab key.
void tabIntoList(QWidget* dialog) {
    // A widget gets the keyboard focus when its window is active, so this waits for that first.
    // The focus reason is the one Qt passes for the Tab key.
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    list(dialog)->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), list(dialog));
}

QStringList rows(QWidget* dialog) {
    QStringList texts;
    QListWidget* box = list(dialog);
    for (int i = 0; i < box->count(); ++i)
        texts << box->item(i)->text();
    return texts;
}

// The dialog sorts these as KLEI, VEEN, ZAND, so a row number and an index for at() mean different
// elements: KLEI is row 0 but at(1).
const Soorten zandKleiVeen{
    {"ZAND", "Zand, NEN 5104"}, {"KLEI", "Klei, NEN 5104"}, {"VEEN", "Veen \x96 amorf"}};

} // namespace

class DocumentHerstelTest : public platform::ui::testing::WidgetTest {};

TEST_F(DocumentHerstelTest, OpensWithTheFoundNameNoSelectionAndOkDisabled) {
    ModalScript script;
    script.act([](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Soort keuze (Document herstellen)");
        EXPECT_EQ(dialog->findChild<QLabel*>("label")->text(), "Aangetroffen soort");
        EXPECT_EQ(aangetroffenNaam(dialog), "ZANDIG \xC9\xC9N");
        EXPECT_EQ(omschrijving(dialog), "");
        // No current row and no selection are separate states in Qt, so both are checked.
        EXPECT_EQ(list(dialog)->currentRow(), -1);
        EXPECT_TRUE(list(dialog)->selectedItems().isEmpty());
        EXPECT_FALSE(ok(dialog)->isEnabled());
        EXPECT_TRUE(
            control<MultiLineEdit>(dialog, dlg_DocumentHerstel::omschrijvingId)->isReadOnly());
        saveScreenshot(*dialog, "document_herstel_geopend");
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    SoortHerstel herstel;
    herstel.SetAangetroffenNaam("ZANDIG \xC9\xC9N");
    herstel.SetKeuzeLijst(zandKleiVeen.list());
    EXPECT_EQ(herstel.DoModal(), platform::ui::DialogCancel);
    EXPECT_EQ(herstel.GetKeuze(), nullptr);
    EXPECT_EQ(script.unusedSteps(), 0u);
}

TEST_F(DocumentHerstelTest, EntriesAppearSortedWhateverTheListOrder) {
    const Soorten soorten{
        {"veen", ""}, {"ZAND", ""}, {"Klei", ""}, {"GRIND", ""}, {"\xC9\xC9N", ""}};
    ModalScript script;
    script.act([](QWidget* dialog) {
        // The order ignores case, which puts "veen" before "ZAND", and the accented E sorts as an
        // E in front of "GRIND". Sorting by byte value would have put "veen" and the accented name
        // behind the capitals.
        EXPECT_EQ(rows(dialog), (QStringList{"\u00C9\u00C9N", "GRIND", "Klei", "veen", "ZAND"}));
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    SoortHerstel herstel;
    herstel.SetKeuzeLijst(soorten.list());
    herstel.DoModal();
}

TEST_F(DocumentHerstelTest, SelectingShowsTheDescriptionAndOkReturnsThatDefinition) {
    ModalScript script;
    script.act([](QWidget* dialog) {
        clickEntry(dialog, "VEEN");
        EXPECT_EQ(omschrijving(dialog), "Veen \x96 amorf");
        EXPECT_TRUE(ok(dialog)->isEnabled());
        // A second click replaces the first choice, and OK returns the last one. The found name
        // stays in its field while the choice changes.
        clickEntry(dialog, "KLEI");
        EXPECT_EQ(omschrijving(dialog), "Klei, NEN 5104");
        EXPECT_EQ(aangetroffenNaam(dialog), "KLEIIG");
        saveScreenshot(*dialog, "document_herstel_gekozen");
        ok(dialog)->click();
    });
    SoortHerstel herstel;
    herstel.SetAangetroffenNaam("KLEIIG");
    herstel.SetKeuzeLijst(zandKleiVeen.list());
    EXPECT_EQ(herstel.DoModal(), platform::ui::DialogOk);
    // KLEI is the second element of the list but the first row on screen. Taking the row number as
    // an index would return ZAND.
    EXPECT_EQ(herstel.GetKeuze(), zandKleiVeen.at(1));
}

TEST_F(DocumentHerstelTest, KeyboardChoiceConfirmedWithEnter) {
    ModalScript script;
    script.act([](QWidget* dialog) {
        tabIntoList(dialog);
        // Down moves from no selection to the first row and End to the last, which is ZAND. Enter
        // confirms while the focus is still in the list.
        QTest::keyClick(list(dialog), Qt::Key_Down);
        QTest::keyClick(list(dialog), Qt::Key_End);
        EXPECT_EQ(omschrijving(dialog), "Zand, NEN 5104");
        QTest::keyClick(list(dialog), Qt::Key_Return);
    });
    SoortHerstel herstel;
    herstel.SetKeuzeLijst(zandKleiVeen.list());
    EXPECT_EQ(herstel.DoModal(), platform::ui::DialogOk);
    EXPECT_EQ(herstel.GetKeuze(), zandKleiVeen.at(0));
}

TEST_F(DocumentHerstelTest, EveryWayOfCancellingAfterASelectionReturnsNull) {
    const std::vector<std::pair<const char*, ModalScript::Action>> cancels{
        {"escape", [](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); }},
        {"close", [](QWidget* dialog) { dialog->close(); }},
        {"annuleer",
         [](QWidget* dialog) {
             control<QPushButton>(dialog, dlg_DocumentHerstel::cancelId)->click();
         }},
    };
    for (const auto& [way, cancel] : cancels) {
        SCOPED_TRACE(way);
        ModalScript script;
        script.act([&cancel](QWidget* dialog) {
            // A row is chosen first, so that there is a choice to drop. Without it a null result
            // would prove nothing.
            clickRow(dialog, 0);
            ASSERT_TRUE(ok(dialog)->isEnabled());
            cancel(dialog);
        });
        // Annuleer has to be enabled here, because a disabled button ignores the click and the
        // dialog would stay open.
        SoortHerstel herstel(true);
        herstel.SetKeuzeLijst(zandKleiVeen.list());
        EXPECT_EQ(herstel.DoModal(), platform::ui::DialogCancel);
        EXPECT_EQ(herstel.GetKeuze(), nullptr);
    }
}

TEST_F(DocumentHerstelTest, DisabledAnnuleerStaysDisabledButACancelStillReturnsNull) {
    ModalScript script;
    script.act([](QWidget* dialog) {
        auto* annuleer = control<QPushButton>(dialog, dlg_DocumentHerstel::cancelId);
        EXPECT_FALSE(annuleer->isEnabled());
        // Choosing a row enables OK and must leave Annuleer alone. The click on the disabled
        // button then has no effect, while Escape still closes the dialog as a cancel.
        clickRow(dialog, 0);
        EXPECT_FALSE(annuleer->isEnabled());
        QTest::mouseClick(annuleer, Qt::LeftButton);
        EXPECT_TRUE(dialog->isVisible());
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    SoortHerstel herstel;
    herstel.SetKeuzeLijst(zandKleiVeen.list());
    EXPECT_EQ(herstel.DoModal(), platform::ui::DialogCancel);
    EXPECT_EQ(herstel.GetKeuze(), nullptr);
}

// Two entries with the same text cannot be told apart, so rows 1 and 2 both stand for the later
// element, at(2), and both show its description.
TEST_F(DocumentHerstelTest, EqualEntryTextsChooseTheLaterDefinition) {
    const Soorten soorten{{"ZAND", "eerste"}, {"KLEI", ""}, {"ZAND", "tweede"}};
    for (int row : {1, 2}) {
        ModalScript script;
        script.act([row](QWidget* dialog) {
            EXPECT_EQ(rows(dialog), (QStringList{"KLEI", "ZAND", "ZAND"}));
            clickRow(dialog, row);
            EXPECT_EQ(omschrijving(dialog), "tweede");
            ok(dialog)->click();
        });
        SoortHerstel herstel;
        herstel.SetKeuzeLijst(soorten.list());
        herstel.DoModal();
        EXPECT_EQ(herstel.GetKeuze(), soorten.at(2)) << "row " << row;
    }
}

TEST_F(DocumentHerstelTest, EmptyOrMissingListCanOnlyBeCancelled) {
    const Soorten geen{};
    // The cast gives the null pointer the same type as the list pointer, which a braced list in a
    // range-for needs to deduce its element type.
    for (const kzlClass_ObjectLijstBasis<Soort>* lijst :
         {geen.list(), static_cast<decltype(geen.list())>(nullptr)}) {
        ModalScript script;
        script.act([](QWidget* dialog) {
            EXPECT_EQ(list(dialog)->count(), 0);
            EXPECT_FALSE(ok(dialog)->isEnabled());
            // Enter must not get round the disabled OK: the dialog stays open until Escape cancels
            // it.
            QTest::keyClick(dialog, Qt::Key_Return);
            EXPECT_TRUE(dialog->isVisible());
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        SoortHerstel herstel;
        herstel.SetKeuzeLijst(lijst);
        EXPECT_EQ(herstel.DoModal(), platform::ui::DialogCancel);
        EXPECT_EQ(herstel.GetKeuze(), nullptr);
    }
}

TEST_F(DocumentHerstelTest, TabbingIntoTheListChoosesNothing) {
    ModalScript script;
    script.act([](QWidget* dialog) {
        tabIntoList(dialog);
        // A Qt item view without a current item normally makes its first one current when it gets
        // the focus. The dialog has to prevent that, or tabbing through it would already pick a
        // row.
        EXPECT_EQ(list(dialog)->currentRow(), -1);
        EXPECT_FALSE(ok(dialog)->isEnabled());
        // The first arrow key is a real choice: it goes to the top row, KLEI, and enables OK.
        QTest::keyClick(list(dialog), Qt::Key_Down);
        EXPECT_EQ(list(dialog)->currentItem()->text(), "KLEI");
        EXPECT_TRUE(ok(dialog)->isEnabled());
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    SoortHerstel herstel;
    herstel.SetKeuzeLijst(zandKleiVeen.list());
    herstel.DoModal();
}
