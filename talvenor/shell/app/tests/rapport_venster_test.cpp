/*
 * Drives the main window through its menu commands and keys and checks what the report tab does:
 * its page count, zoom, printing and the prompts of its commands. OpenRapport() brings a test to a
 * filled report, and the tests that use it compare the view's state before and after a command. A
 * ModalScript holds the answers to the windows a command opens, so it is set up before the command
 * runs. Where an effect may arrive through the event loop, the pending events are processed before
 * the next check.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMdiSubWindow>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <filesystem>

#include "talvenor/dialogs/profiellijn/profiellijn_samenstellen.h"
#include "talvenor/document/profiel.h"
#include "talvenor/document/profiel_root.h"
#include "talvenor/document/talvenor_doc.h"
#include "talvenor/shell/app/talvenor_commandos.h"
#include "talvenor/shell/app/tests/talvenor_venster_test.h"
#include "talvenor/shell/panels/profiel_verkenner.h"
#include "talvenor/views/profiel/view_commandos.h"
#include "talvenor/views/report/rapport_view.h"
#include "talvenor/views/zoom/zooming_view.h"

namespace {

namespace c = talvenor_commando;
namespace d = talvenor_doc_command;
using platform::ui::testing::ModalScript;

// Talvenor with a new profile whose first location is selected, on the
// report tab.
class RapportTabTest : public TalvenorVensterTest {
protected:
    // The profile's window; none when the profile was not made.
    CChildFrame* OpenRapport() {
        Start();
        CChildFrame* frame = MaakProfiel();
        if (!frame)
            return nullptr;
        // The selection is made and its events are handled before the tab changes, because the
        // report is built for the selected borehole.
        frame->GetDocument().GetProfielRoot()->GetProfiel()->SelecteerEerste();
        QApplication::processEvents();
        KiesCommando(c::tabRapport);
        QApplication::processEvents();
        return frame;
    }
};

// The report shows the borehole selected in the profile; the borehole then
// leaves the document through "Profiellijn samenstellen...".
TEST_F(RapportTabTest, AReportedBoreholeRemovedFromTheDocumentLeavesTheReport) {
    CChildFrame* frame = OpenRapport();
    ASSERT_TRUE(frame);
    const CRapportView& rapport = frame->GetRapportView();
    // One page at the least now, so that the 0 pages expected below come from the removal and not
    // from a report that was empty all along.
    ASSERT_GE(rapport.GetOpmaak().GetAantalPaginas(), 1u);

    using Dlg = dlg_ProfiellijnSamenstellen;
    ModalScript script;
    script
        .act([](QWidget* venster) {
            auto* dialoog = dynamic_cast<Dlg*>(venster);
            ASSERT_TRUE(dialoog);
            // The borehole goes out in two moves: from the profile's list to the other locations,
            // then from that list out of the document. The second selection can only be made after
            // the first click, which fills that list.
            dialoog->GetProfielLijst().selectAll();
            dialoog->GetKnop(Dlg::naarOverigId).click();
            dialoog->GetOverigeLijst().selectAll();
            dialoog->GetKnop(Dlg::verwijderId).click();
            dialoog->GetKnop(Dlg::okId).click();
        })
        .answer(platform::AnswerYes);
    KiesCommando(d::profiellijnSamenstellen);
    QApplication::processEvents();
    // No step left over means that the question answered with Yes did come up, not just the
    // dialog.
    EXPECT_EQ(script.unusedSteps(), 0u);
    EXPECT_EQ(rapport.GetOpmaak().GetAantalPaginas(), 0u);
    // The sum covers both branches of the explorer: a borehole merely moved from the profile to
    // the other locations would still count as 1.
    EXPECT_EQ(Frame().GetVerkenner()->GetProfielWortel()->childCount() +
                  Frame().GetVerkenner()->GetOverigeWortel()->childCount(),
              0);

    // The report's settings are opened and confirmed once more with nothing left to show; this
    // must not bring a page back.
    ModalScript instellingen;
    instellingen.answer(platform::AnswerOk);
    KiesCommando(d::rapportInstellingen);
    EXPECT_EQ(rapport.GetOpmaak().GetAantalPaginas(), 0u);
}

// The report template and the profile's settings are stored in the
// document's file, but their dialogs' OK without an edit changes nothing:
// the document stays unmodified and closes without asking to save.
TEST_F(TalvenorVensterTest, SettingsConfirmedUnchangedFromTheMenusLeaveTheDocumentUnmodified) {
    struct Geval {
        int tab;
        int commando;
    };
    Start();
    for (const Geval& geval : {Geval{c::tabRapport, d::rapportInstellingen},
                               Geval{c::tabProfiel, d::profielInstellingen}}) {
        SCOPED_TRACE(geval.commando);
        CChildFrame* frame = MaakProfiel();
        ASSERT_TRUE(frame);
        // Saving first gives an unmodified document to start from, so a change seen later can only
        // stem from the confirmed dialog.
        ASSERT_TRUE(frame->GetDocument().OnSaveDocument(folder.file("profiel.tlv")));
        KiesCommando(geval.tab);
        {
            // The inner scope ends this script before the next one starts, so that one counts the
            // windows of the closing alone.
            ModalScript script;
            script.answer(platform::AnswerOk);
            KiesCommando(geval.commando);
            EXPECT_EQ(script.unusedSteps(), 0u);
        }
        EXPECT_FALSE(frame->GetDocument().IsModified());

        // This script has no steps: it only records, and a question about saving would show up in
        // shown().
        ModalScript script;
        KiesCommando(c::sluiten);
        QApplication::processEvents();
        EXPECT_EQ(script.shown().size(), 0u);
        EXPECT_TRUE(Frame().GetChildFrames().empty());
    }
}

// Printing and the Beeld menu act on the view of the tab shown.
TEST_F(RapportTabTest, TheReportTabIsPrintedZoomedAndFittedFromTheMenus) {
    namespace v = view_commando;
    CChildFrame* frame = OpenRapport();
    ASSERT_TRUE(frame);
    CRapportView& rapport = frame->GetRapportView();
    ASSERT_GE(rapport.GetOpmaak().GetAantalPaginas(), 1u);

    // The enabled state is refreshed here, as it depends on the tab shown; the commands below must
    // be off on the report tab.
    Frame().UpdateCommandos();
    for (int id : {v::kladModus, v::detailModus, v::breedte, v::exporteerDxf})
        EXPECT_FALSE(Frame().GetCommando(id)->isEnabled()) << id;
    // A copy of the starting size, which the later zoom steps are measured against.
    const platform::Size breed = rapport.GetViewport();
    KiesCommando(v::zoomUit);
    EXPECT_EQ(rapport.GetViewport().cx, breed.cx / 2);
    KiesCommando(v::zoomIn);
    KiesCommando(v::zoomIn);
    // The division comes first, as the zoom rounds at the halving: a width of 801 becomes 400,
    // then 800, then 1600, and not 1602.
    EXPECT_EQ(rapport.GetViewport().cx, breed.cx / 2 * 4);
    KiesCommando(CZoomingView::pasBreedte);
    // Fitting follows from the widget's width, whatever the zoom was before.
    EXPECT_EQ(rapport.GetViewport().cx, rapport.viewport()->width() - 20);
    KiesCommando(CZoomingView::pasHoogte);
    EXPECT_LT(rapport.GetViewport().cy, breed.cy);

    const std::filesystem::path pdf = folder.file("rapport.pdf");
    // This is the frame's own printer, so the print command uses the PDF output set on it here and
    // needs no real printer.
    QPrinter& printer = Frame().GetPrinter();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf.string()));
    {
        ModalScript script;
        script.answer(platform::AnswerOk);
        KiesCommando(c::afdrukken);
    }
    // file_size throws when the file does not exist, so a print that wrote nothing fails here too.
    EXPECT_GT(std::filesystem::file_size(pdf), 0u);
    ModalScript voorbeeld;
    voorbeeld.answer(platform::AnswerCancel);
    KiesCommando(c::afdrukvoorbeeld);
}

// The Beeld menu names "+" and "-" beside its zoom entries: on the report
// tab, clicked into, the keys zoom as the entries do.
TEST_F(RapportTabTest, TheReportTabZoomsWithTheKeysTheViewMenuNames) {
    namespace v = view_commando;
    CChildFrame* frame = OpenRapport();
    ASSERT_TRUE(frame);
    EXPECT_TRUE(Frame().GetCommando(v::zoomIn)->text().endsWith("\t+"));
    EXPECT_TRUE(Frame().GetCommando(v::zoomUit)->text().endsWith("\t-"));
    CRapportView& rapport = frame->GetRapportView();
    // focusWidget() gives null while no window of the application is active, so the window is
    // activated and waited for before the click that gives the report the focus.
    Frame().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame()));
    QTest::mouseClick(rapport.viewport(), Qt::LeftButton);
    QWidget* focus = QApplication::focusWidget();
    ASSERT_TRUE(focus);
    const platform::Size breed = rapport.GetViewport();
    struct Toets {
        Qt::Key toets;
        Qt::KeyboardModifiers toetsen;
        // The width expected after this key, counted from the size before the first key.
        std::int32_t breedte;
    };
    // The rows build on each other, each starting at the zoom the one before left. From 801 the
    // widths are 1602, 801, 400 and 800: the last row does not return to 801, because the halving
    // rounds down. Both the main keys and the keypad's are covered.
    for (const Toets& toets : {Toets{Qt::Key_Plus, Qt::ShiftModifier, breed.cx * 2},
                               Toets{Qt::Key_Minus, Qt::NoModifier, breed.cx},
                               Toets{Qt::Key_Minus, Qt::KeypadModifier, breed.cx / 2},
                               Toets{Qt::Key_Plus, Qt::KeypadModifier, breed.cx / 2 * 2}}) {
        QTest::keyClick(focus, toets.toets, toets.toetsen);
        EXPECT_EQ(rapport.GetViewport().cx, toets.breedte) << toets.toets;
    }
}

TEST_F(TalvenorVensterTest, TheReportCommandsPromptInTheStatusBar) {
    Start();
    struct Prompt {
        int id;
        const char* status;
        const char* tooltip;
    };
    for (const Prompt& prompt : {
             Prompt{d::rapportInstellingen, "Toon het instellingenscherm voor deze weergave",
                    "Instellingen..."},
             Prompt{d::rapportBewaren,
                    "Sla de huidige instellingen voor deze weergave op in de database",
                    "Huidige instellingen opslaan"},
             Prompt{d::rapportMeerdereLocaties, "Selecteer meerdere locaties voor deze view",
                    "Meerdere locaties selecteren"},
         }) {
        EXPECT_EQ(Frame().GetCommando(prompt.id)->statusTip().toStdString(), prompt.status);
        EXPECT_EQ(Frame().GetCommando(prompt.id)->toolTip().toStdString(), prompt.tooltip);
    }
}

} // namespace
