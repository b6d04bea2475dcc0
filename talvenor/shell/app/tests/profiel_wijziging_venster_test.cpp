/*
 * Drives the application through its menus and dialogs and checks that looking, selecting, drawing
 * and cancelling leave a saved profile the same, byte for byte. The usual path is to save a
 * profile, keep the file's bytes, do something that is no edit, save again and compare with
 * HoudtNog. The tests share the session in app: after app.reset() no reference to its windows or
 * documents may be used. A ModalScript must exist before the command that opens its dialog. The
 * remaining tests cover a removal, the enabling of buttons and the question asked before another
 * window's save is overwritten.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>

#include "platform/ui/testing/modal_script.h"
#include "talvenor/dialogs/profiellijn/locatiekaart_overzicht_dlg.h"
#include "talvenor/dialogs/profiellijn/profiellijn_samenstellen.h"
#include "talvenor/dialogs/templates/kolom_specifieke_parameters_dlg.h"
#include "talvenor/dialogs/wizard/wiz_setup_dlg1.h"
#include "talvenor/dialogs/wizard/wiz_setup_dlg21.h"
#include "talvenor/dialogs/wizard/wiz_setup_dlg6.h"
#include "talvenor/dialogs/wizard/wiz_setup_wizzard.h"
#include "talvenor/document/doc_ini.h"
#include "talvenor/document/locatie_kaart.h"
#include "talvenor/document/locatie_record.h"
#include "talvenor/document/profiel.h"
#include "talvenor/document/profiel_root.h"
#include "talvenor/document/profiellijn.h"
#include "talvenor/document/talvenor_doc.h"
#include "talvenor/shell/app/child_frame.h"
#include "talvenor/shell/app/talvenor_commandos.h"
#include "talvenor/shell/app/tests/profiel_wijziging_venster_test.h"
#include "talvenor/shell/app/tests/talvenor_venster_test.h"
#include "talvenor/shell/panels/bitmap_tree_ctrl.h"
#include "talvenor/shell/panels/profiel_verkenner.h"
#include "talvenor/views/profiel/profiel_menus.h"
#include "talvenor/views/profiel/talvenor_view.h"
#include "talvenor/views/profiel/view_commandos.h"
#include "tools/testsupport/temporary_folder.h"

namespace {

namespace c = talvenor_commando;
namespace d = talvenor_doc_command;
using namespace profiel_wijziging;

// What goes to std::clog while it lives.
class LogOpvang {
public:
    // The initialiser swaps the buffers in one step: rdbuf(new) installs the string buffer and
    // returns the old one, which is kept for the destructor.
    LogOpvang() : m_pOud(std::clog.rdbuf(m_Tekst.rdbuf())) {}
    // Runs before m_Tekst is destroyed, so std::clog never points at a buffer that is gone.
    ~LogOpvang() { std::clog.rdbuf(m_pOud); }
    // A copy would put the old buffer back a second time, at a moment unrelated to the first.
    LogOpvang(const LogOpvang&) = delete;
    LogOpvang& operator=(const LogOpvang&) = delete;
    std::string Tekst() const { return m_Tekst.str(); }

private:
    // Must stay declared above m_pOud: members are initialised in this order, and the initialiser
    // of m_pOud already uses this stream's buffer.
    std::ostringstream m_Tekst;
    std::streambuf* m_pOud;
};

// A profile from the sounding on its line, saved and opened again: the
// settings cancelled at once leave it as it was, so the next save writes
// the same file.
TEST_F(ProfielWijzigingTest, CancelledProfileSettingsLeaveTheSavedProfileAsItWas) {
    Start();
    CChildFrame* nieuw = MaakProfiel();
    ASSERT_TRUE(nieuw);
    StelProfiellijnSamen([this](Samenstellen& dialoog) {
        // The new profile has its one sounding among the other locations, not yet on the line, so
        // row 0 is that sounding.
        ASSERT_EQ(dialoog.GetOverigeLijst().topLevelItemCount(), 1);
        Kies(dialoog.GetOverigeLijst(), 0);
        Klik(dialoog, Samenstellen::naarProfielId);
        Klik(dialoog, Samenstellen::okId);
    });
    // Belongs to the first session and is valid only until app.reset() below.
    const kzlClass_Profiel& gemaakt = *nieuw->GetDocument().GetProfielRoot()->GetProfiel();
    ASSERT_EQ(gemaakt.GetProfiellijn()->GetProfielLocaties().GetCount(), 1u);
    const fs::path bestand = folder.file("sondering.tlv");
    ASSERT_TRUE(nieuw->GetDocument().OnSaveDocument(bestand));
    // Ends the first session, so that what follows works on a profile read from the file and not
    // on the objects just made.
    app.reset();

    {
        // Drawing problems go to the log; the records read draw with the
        // profile's pattern.
        const LogOpvang log;
        // Started while the log is being caught, so that messages from reading the file are
        // included as well as those from drawing.
        Start({"-o", bestand.string()});
        ASSERT_EQ(Frame().GetChildFrames().size(), 1u);
        // Runs the event loop for 300 ms, so that the window gets to draw before the log is
        // searched.
        QTest::qWait(300);
        EXPECT_EQ(log.Tekst().find("weergavepatroon == NULL"), std::string::npos) << log.Tekst();
    }
    // The bytes to compare with come from a save after reopening, not from the first session: a
    // difference made by reading the file would not count here, only one made by the settings
    // sheet.
    Opslaan();
    const std::string voor = testsupport::TemporaryFolder::read(bestand);
    // An empty action: the helper opens the sheet and clicks Annuleren with nothing touched.
    AnnuleerProfielinstellingen([](QWidget&) {});
    QTest::qWait(300);
    Opslaan();
    EXPECT_TRUE(HoudtNog(bestand, voor));
}

// A saved profile opened again, each of its tabs looked at in turn and the
// profile tab shown again: the document is not marked changed, and the next
// save writes the same file as one made before. The explorer selects the
// location the single-location tab shows.
TEST_F(ProfielWijzigingTest, LookingAtEveryTabLeavesTheSavedProfileAsItWas) {
    struct Geval {
        const char* naam;
        bool opDeLijn;
    };
    // Off the line, the dialog is skipped and the sounding stays among the other locations, so the
    // tabs are also tried with a profile line that has nothing on it.
    for (const Geval geval : {Geval{"on the line", true}, Geval{"off the line", false}}) {
        SCOPED_TRACE(geval.naam);
        Start();
        const fs::path bestand = folder.file(std::string(geval.naam) + ".tlv");
        CChildFrame* nieuw = MaakProfiel();
        ASSERT_TRUE(nieuw);
        if (geval.opDeLijn) {
            StelProfiellijnSamen([this](Samenstellen& dialoog) {
                Kies(dialoog.GetOverigeLijst(), 0);
                Klik(dialoog, Samenstellen::naarProfielId);
                Klik(dialoog, Samenstellen::okId);
            });
        }
        // The standard template hides the 3D tab.
        nieuw->GetDocument().GetDocIni()->SetParameter(INI_PV_DISPLAY_3D_TAB, 1);
        ASSERT_TRUE(nieuw->GetDocument().OnSaveDocument(bestand));
        app.reset();

        Start({"-o", bestand.string()});
        ASSERT_EQ(Frame().GetChildFrames().size(), 1u);
        CChildFrame& frame = *Frame().GetChildFrames().front();
        const CTalvenorDoc& document = frame.GetDocument();
        QTest::qWait(300);
        Opslaan();
        const std::string voor = testsupport::TemporaryFolder::read(bestand);
        // A precondition for the checks in the loop: if the document were already marked changed
        // here, they could not tell which tab did it.
        ASSERT_FALSE(document.IsModified());

        // The single-location tab comes twice, first straight after opening and again after the
        // map and the report, so that coming back to it is covered too. The profile tab closes the
        // round.
        for (const int tab :
             {CChildFrame::tabEnkeleLocatie, CChildFrame::tab3D, CChildFrame::tabLocatiekaart,
              CChildFrame::tabRapport, CChildFrame::tabEnkeleLocatie, CChildFrame::tabProfiel}) {
            ASSERT_TRUE(frame.IsTabVisible(tab)) << tab;
            // The tab constant is the index into tabCommandos, so the switch goes through the
            // command and not through a direct call to ActivateTab.
            KiesCommando(CChildFrame::tabCommandos[tab]);
            QTest::qWait(200);
            EXPECT_EQ(frame.GetActiveTab(), tab);
            // The test selects no location itself, so objects here show that the tab found one to
            // display.
            if (tab == CChildFrame::tabEnkeleLocatie) {
                EXPECT_FALSE(document.GetEnkeleLocatieObjecten().empty());
            }
            EXPECT_FALSE(document.IsModified()) << "after tab " << tab;
        }
        Opslaan();
        EXPECT_TRUE(HoudtNog(bestand, voor));
        // Closes the session before the next case calls Start() again.
        app.reset();
    }
}

// The paper page writes its values as the user leaves it: a cancel after
// that still leaves the profile as it was.
TEST_F(ProfielWijzigingTest, APageLeftBeforeTheCancelLeavesTheSavedProfileAsItWas) {
    Start();
    CChildFrame* nieuw = MaakProfiel();
    ASSERT_TRUE(nieuw);
    const fs::path bestand = folder.file("sondering.tlv");
    ASSERT_TRUE(nieuw->GetDocument().OnSaveDocument(bestand));
    const std::string voor = testsupport::TemporaryFolder::read(bestand);
    AnnuleerProfielinstellingen([](QWidget& venster) {
        auto* tabs = venster.findChild<QTabWidget*>();
        // A failing ASSERT returns from this lambda only. The helper then still clicks Annuleren,
        // so the sheet does not stay open.
        ASSERT_TRUE(tabs && tabs->count() > 1);
        // Setting a tab index that is already current changes nothing, so the sheet has to begin
        // on page 0 for the move to page 1 to count as leaving it.
        ASSERT_EQ(tabs->currentIndex(), 0);
        // The controls are found by object name, which is their id written as a number. The own
        // format is chosen before the width is filled in.
        venster.findChild<QRadioButton*>(QString::number(wiz_SetupDlg1::eigenFormaatId))->click();
        venster.findChild<QLineEdit*>(QString::number(wiz_SetupDlg1::breedteId))->setText("300");
        // The step the test is about: leaving the page makes it write the 300 into the profile,
        // and the cancel has to take that back.
        tabs->setCurrentIndex(1);
        EXPECT_EQ(tabs->currentIndex(), 1);
    });
    ASSERT_TRUE(nieuw->GetDocument().OnSaveDocument(bestand));
    EXPECT_TRUE(HoudtNog(bestand, voor));
}

// A profile in detail mode, saved, opened again and saved at once, before
// its window was first drawn: saved again while a resize draws a draft, and
// after the draft, it writes the same file each time.
TEST_F(ProfielWijzigingTest, DrawingTheProfileWindowLeavesTheSavedFileAsItWas) {
    Start();
    CChildFrame* nieuw = MaakProfiel();
    ASSERT_TRUE(nieuw);
    // Chosen before the save, so that the file itself holds the detail mode and the reopened
    // window starts in it.
    KiesCommando(view_commando::detailModus);
    const fs::path bestand = folder.file("sondering.tlv");
    ASSERT_TRUE(nieuw->GetDocument().OnSaveDocument(bestand));
    app.reset();

    Start({"-o", bestand.string()});
    ASSERT_EQ(Frame().GetChildFrames().size(), 1u);
    CChildFrame& frame = *Frame().GetChildFrames().front();
    // Deliberately without a wait after Start(): a qWait here would let the window draw first, and
    // the bytes kept below would no longer be those from before the drawing.
    Opslaan();
    const std::string voor = testsupport::TemporaryFolder::read(bestand);
    // Two different sizes, so that the second pass is a real resize as well.
    for (const QSize grootte : {QSize(500, 400), QSize(700, 500)}) {
        frame.resize(grootte);
        // Short, to save while the draft is still what is drawn; the 700 ms after the loop are
        // there to get past it.
        QTest::qWait(150);
        Opslaan();
        EXPECT_TRUE(HoudtNog(bestand, voor));
    }
    QTest::qWait(700);
    Opslaan();
    EXPECT_TRUE(HoudtNog(bestand, voor));
}

// A column of the location records moved down on "Riruriv keuze", then
// Annuleren: the links go back as they were, ids and order included, so the
// next save writes the same file.
TEST_F(ProfielWijzigingTest, AColumnMovedOnTheLegendPageThenCancelledLeavesTheSavedProfile) {
    Start();
    CChildFrame* nieuw = MaakProfiel();
    ASSERT_TRUE(nieuw);
    const fs::path bestand = folder.file("sondering.tlv");
    ASSERT_TRUE(nieuw->GetDocument().OnSaveDocument(bestand));
    const std::string voor = testsupport::TemporaryFolder::read(bestand);
    // Both directions give the same visible result: with columns A, B, moving row 0 down and
    // moving row 1 up each put B on top. Reading the top row before and after is therefore enough
    // for either button.
    for (const int knop : {wiz_SetupDlg21::omlaagId, wiz_SetupDlg21::omhoogId}) {
        SCOPED_TRACE(knop);
        // Filled inside the sheet's action but compared after it has closed, so these hold copies
        // of the texts and not pointers to tree items.
        QString eerste, verplaatst;
        AnnuleerProfielinstellingen([&](QWidget& venster) {
            QWidget& pagina = ToonTab(venster, QStringLiteral("Riruriv keuze"));
            auto* kolommen =
                pagina.findChild<QTreeWidget*>(QString::number(wiz_SetupDlg21::kolommenId));
            ASSERT_TRUE(kolommen);
            // With a single column there would be nowhere to move it, and row 1 would not exist.
            ASSERT_GT(kolommen->topLevelItemCount(), 1);
            const int rij = knop == wiz_SetupDlg21::omlaagId ? 0 : 1;
            kolommen->setCurrentItem(kolommen->topLevelItem(rij));
            eerste = kolommen->topLevelItem(0)->text(0);
            pagina.findChild<QPushButton*>(QString::number(knop))->click();
            verplaatst = kolommen->topLevelItem(0)->text(0);
        });
        // Without this check a button that does nothing would pass the test, since the file would
        // then be the same anyway. It also fails if the action stopped early, as both texts are
        // then empty.
        EXPECT_NE(verplaatst, eerste) << "the column did not move";
        EXPECT_FALSE(nieuw->GetDocument().IsModified());
        ASSERT_TRUE(nieuw->GetDocument().OnSaveDocument(bestand));
        EXPECT_TRUE(HoudtNog(bestand, voor));
    }
}

// Two soundings on the line: clicking each location of the explorer in
// turn, and its roots, is no edit: the document is not marked changed and
// every save writes the same file.
TEST_F(ProfielWijzigingTest, SelectingLocationsInTheExplorerLeavesTheSavedProfileAsItWas) {
    Start();
    CChildFrame* nieuw = MaakProfiel();
    ASSERT_TRUE(nieuw);
    VoegLocatiesToe("GEF CPT 1.0 (sonderingen)", std::string(SUITE_TEST_DATA_DIR) + "/cpt2.gef", 1);
    StelProfiellijnSamen([this](Samenstellen& dialoog) {
        // The sounding MaakProfiel brings and the one just added; both go on the line together.
        ASSERT_EQ(dialoog.GetOverigeLijst().topLevelItemCount(), 2);
        Klik(dialoog, Samenstellen::allesNaarProfielId);
        Klik(dialoog, Samenstellen::okId);
    });
    // Refers to the first session's document. After app.reset() the reopened one is reached
    // through geopend.
    CTalvenorDoc& document = nieuw->GetDocument();
    ASSERT_EQ(
        document.GetProfielRoot()->GetProfiel()->GetProfiellijn()->GetProfielLocaties().GetCount(),
        2u);
    const fs::path bestand = folder.file("twee.tlv");
    ASSERT_TRUE(document.OnSaveDocument(bestand));
    app.reset();

    Start({"-o", bestand.string()});
    ASSERT_EQ(Frame().GetChildFrames().size(), 1u);
    const CTalvenorDoc& geopend = Frame().GetChildFrames().front()->GetDocument();
    QTest::qWait(300);
    Opslaan();
    const std::string voor = testsupport::TemporaryFolder::read(bestand);
    dlg_ProfielVerkenner& verkenner = *Frame().GetVerkenner();
    QTreeWidgetItem* wortel = verkenner.GetProfielWortel();
    ASSERT_TRUE(wortel);
    ASSERT_EQ(wortel->childCount(), 2);
    // No item follows itself, so each step really changes the current item. Both locations are
    // visited again after something else was selected, and the last step comes back from the root
    // of the other locations. The pointers are collected once before the loop, so the explorer has
    // to keep its items through the selections and saves.
    for (QTreeWidgetItem* item : {wortel->child(1), wortel->child(0), wortel->child(1), wortel,
                                  verkenner.GetOverigeWortel(), wortel->child(0)}) {
        SCOPED_TRACE(item->text(0).toStdString());
        verkenner.GetBoom().setCurrentItem(item);
        QTest::qWait(200);
        // Checked before the save, which would clear the mark.
        EXPECT_FALSE(geopend.IsModified());
        Opslaan();
        EXPECT_TRUE(HoudtNog(bestand, voor));
    }
}

// The sounding under "Overige locaties", selected in the explorer, removed
// from the file on the Rapport tab: every tab shown after forgets it.
TEST_F(ProfielWijzigingTest, ALocationRemovedWhileSelectedIsForgottenByEveryTab) {
    Start();
    CChildFrame* frame = MaakProfiel();
    ASSERT_TRUE(frame);
    dlg_ProfielVerkenner& verkenner = *Frame().GetVerkenner();
    // The sounding was not put on the line, so it hangs under the root of the other locations.
    ASSERT_EQ(verkenner.GetOverigeWortel()->childCount(), 1);
    verkenner.GetBoom().setCurrentItem(verkenner.GetOverigeWortel()->child(0));
    // Lets the selection be handled before the profile is asked for its selected object.
    QApplication::processEvents();
    const kzlClass_Profiel& profiel = *frame->GetDocument().GetProfielRoot()->GetProfiel();
    // Needed for the check after the removal: a null selection there proves nothing unless
    // something was selected here.
    ASSERT_TRUE(profiel.GetGeselecteerdObject());

    frame->ActivateTab(CChildFrame::tabRapport);
    // The trailing 1 queues one Yes, for the question the removal raises. The helper fails if that
    // answer is left unused.
    StelProfiellijnSamen(
        [this](Samenstellen& dialoog) {
            Kies(dialoog.GetOverigeLijst(), 0);
            Klik(dialoog, Samenstellen::verwijderId);
            Klik(dialoog, Samenstellen::okId);
        },
        1);
    EXPECT_EQ(frame->GetDocument().GetLocatieKaart()->GetLocaties().GetCount(), 0u);
    // The removed object must not stay behind as the selection, where a tab would go on using it.
    EXPECT_EQ(profiel.GetGeselecteerdObject(), nullptr);
    EXPECT_EQ(verkenner.GetOverigeWortel()->childCount(), 0);
    // Shown one by one with time to draw, so that a tab still holding the removed location would
    // use it now.
    for (const int tab :
         {CChildFrame::tabProfiel, CChildFrame::tabLocatiekaart, CChildFrame::tabEnkeleLocatie}) {
        frame->ActivateTab(tab);
        QTest::qWait(200);
    }
    EXPECT_EQ(frame->GetActiveTab(), CChildFrame::tabEnkeleLocatie);
}

// ">" and ">>" move rows off the profile list: with none there, they are off.
TEST_F(ProfielWijzigingTest, RowsCanBeMovedOffTheProfileListOnlyWhenItHasThem) {
    Start();
    ASSERT_TRUE(MaakProfiel());
    StelProfiellijnSamen([this](Samenstellen& dialoog) {
        // Reads both buttons at once, in the order ">" and ">>", so that each step below compares
        // one pair.
        const auto aan = [&dialoog] {
            return std::vector<bool>{dialoog.GetKnop(Samenstellen::naarOverigId).isEnabled(),
                                     dialoog.GetKnop(Samenstellen::allesNaarOverigId).isEnabled()};
        };
        ASSERT_EQ(dialoog.GetProfielLijst().topLevelItemCount(), 0);
        EXPECT_EQ(aan(), (std::vector<bool>{false, false}));
        // Fills the list with its one row, and allesNaarOverigId empties it again: the buttons
        // have to follow in both directions, not just start out right.
        Klik(dialoog, Samenstellen::allesNaarProfielId);
        ASSERT_EQ(dialoog.GetProfielLijst().topLevelItemCount(), 1);
        EXPECT_EQ(aan(), (std::vector<bool>{true, true}));
        Klik(dialoog, Samenstellen::allesNaarOverigId);
        ASSERT_EQ(dialoog.GetProfielLijst().topLevelItemCount(), 0);
        EXPECT_EQ(aan(), (std::vector<bool>{false, false}));
        Klik(dialoog, Samenstellen::cancelId);
    });
}

// Opened, looked at and saved three times, closed in between: each save
// writes the bytes of the first, title and object numbers included.
TEST_F(OpgeslagenProfielTest, OpenedAndSavedUnchangedItIsTheSameFileEveryTime) {
    for (int keer = 1; keer <= 3; ++keer) {
        SCOPED_TRACE(keer);
        // SetUp already opened the file once, so the first pass uses that session and the second
        // and third close it and open the file anew.
        if (keer > 1) {
            app.reset();
            Open();
        }
        EXPECT_FALSE(Document().IsModified());
        EXPECT_EQ(Document().GetTitle(), "t1.tlv");
        Opslaan();
        // Compared with the first session's bytes each time, not with the previous save, so that
        // small shifts cannot add up unnoticed.
        EXPECT_TRUE(HoudtNog(bestand, eerste));
    }
}

// Dialogs opened and closed without an edit, or cancelled after one, leave
// the profile as it was when they opened: nothing is marked changed and the
// next save writes the first file again.
TEST_F(OpgeslagenProfielTest, DialogsClosedOrCancelledLeaveTheSavedProfileAsItWas) {
    struct Geval {
        const char* naam;
        std::function<void()> doe;
    };
    // The actions capture this and ask for Venster() or Document() when they run. That matters
    // because the loop below replaces the session before each of them.
    const std::vector<Geval> gevallen = {
        {"Locatiekaart... closed with Sluiten",
         [this] {
             ModalScript script;
             script.act([](QWidget* venster) {
                 ASSERT_TRUE(dynamic_cast<dlg_LocatiekaartOverzicht*>(venster));
                 saveScreenshot(*venster, "talvenor_locatiekaart_overzicht");
                 auto* sluiten = venster->findChild<QPushButton*>(
                     QString::number(dlg_LocatiekaartOverzicht::sluitenId));
                 ASSERT_TRUE(sluiten);
                 sluiten->click();
             });
             KiesCommando(d::locatiekaart);
             // Zero unused steps means the dialog did open; otherwise the action above would have
             // been skipped without a failure.
             EXPECT_EQ(script.unusedSteps(), 0u);
         }},
        {"Profiellijn samenstellen, Annuleren",
         [this] {
             StelProfiellijnSamen(
                 [this](Samenstellen& dialoog) { Klik(dialoog, Samenstellen::cancelId); });
             // The cancel must not lose the places of the locations. A location fails only with
             // both coordinates zero: (0, 0) fails, (0, 5) passes.
             for (const kzlClass_ProfielLocatie* punt : Lijn(Document()).GetProfielLocaties())
                 EXPECT_FALSE(punt->GetX() == 0 && punt->GetY() == 0) << punt->GetNaam();
         }},
        {"a Y-scale typed, another tab, Annuleren",
         [this] {
             AnnuleerProfielinstellingen([](QWidget& venster) {
                 QWidget& pagina = ToonTab(venster, QStringLiteral("Y-as instellingen"));
                 pagina.findChild<QRadioButton*>(QString::number(wiz_SetupDlg6::keuzeIds[2]))
                     ->click();
                 pagina.findChild<QLineEdit*>(QString::number(wiz_SetupDlg6::schaalId))
                     ->setText("777");
                 // Leaving the page with the typed 777 on it comes before the cancel, so that the
                 // cancel also has to deal with a page the user has left.
                 ToonTab(venster, QStringLiteral("X-as instellingen"));
             });
         }},
        {"an analog column's Schaal set to 7, Annuleren",
         [this] {
             AnnuleerKolomInstellingen("Analoge kolom", [](QWidget& venster) {
                 using Dlg = dlg_KolomSpecifiekeParameters;
                 auto* parameters =
                     venster.findChild<QListWidget*>(QString::number(Dlg::parametersId));
                 const auto schaal = parameters->findItems("Schaal", Qt::MatchExactly);
                 ASSERT_FALSE(schaal.isEmpty());
                 parameters->setCurrentItem(schaal.front());
                 auto* waarde = venster.findChild<QLineEdit*>(QString::number(Dlg::waardeId));
                 // Checked after the parameter is selected, as a disabled field would mean that no
                 // value could be typed for it.
                 ASSERT_TRUE(waarde->isEnabled());
                 waarde->setText("7");
                 // setText() does not send editingFinished by itself, so it is sent here as if the
                 // user had left the field.
                 Q_EMIT waarde->editingFinished();
             });
         }},
        {"Lagen kolom clicked, Annuleren",
         [this] { AnnuleerKolomInstellingen("Lagen kolom", [](QWidget&) {}); }},
        {"a location record's Eigenschappen..., Annuleren",
         [this] {
             CTalvenorView& view = Venster().GetProfielView();
             const kzlClass_LocatieRecord& record =
                 **Document().GetProfielRoot()->GetProfiel()->GetLocatieRecords().begin();
             // A copy, so normalising it leaves the record's own rectangle alone.
             platform::Rect rect = record.getBoundRect();
             rect.normalize();
             bool gekozen = false;
             // Stands in for the user at the context menu: it returns the action to run, or null
             // for none. The text is compared with its "&", since QAction::text() includes the
             // mnemonic.
             view.SetMenuKiezer([&gekozen](QMenu& menu, const QPoint&) -> QAction* {
                 for (QAction* actie : menu.actions())
                     if (actie->text() == "&Eigenschappen...") {
                         gekozen = true;
                         return actie;
                     }
                 return nullptr;
             });
             ModalScript script;
             // Queued before the right click, because the dialog opens from within that call.
             // Rejecting it is the same as Annuleren.
             script.act([](QWidget* venster) { static_cast<QDialog*>(venster)->reject(); });
             // The record's rectangle is in the view's logical coordinates and the click is in
             // device coordinates, hence the mapping.
             view.RechtsKlik(view.HuidigeMapping().toDevice(rect.center()));
             // Taken off again because the function refers to the local gekozen, which ends with
             // this action.
             view.SetMenuKiezer({});
             // Kept apart from the unused steps below: this one tells that the menu had the entry,
             // the other that the dialog appeared.
             EXPECT_TRUE(gekozen);
             EXPECT_EQ(script.unusedSteps(), 0u);
         }},
    };
    for (const Geval& geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        // A fresh session for each case, so that something left by one dialog cannot hide or cause
        // a failure in the next.
        app.reset();
        Open();
        geval.doe();
        QTest::qWait(200);
        EXPECT_FALSE(Document().IsModified());
        Opslaan();
        EXPECT_TRUE(HoudtNog(bestand, eerste));
    }
}

// Two Talvenor windows on one file: A takes the borehole off the profile
// line and saves; B, which read the file before, switches to detail mode and
// saves: it asks first, and No leaves A's file, still marked changed in B.
// Asked again, Yes writes B's profile; B's next save asks nothing.
TEST_F(OpgeslagenProfielTest, ASaveOverTheFileAnotherWindowSavedAsksFirst) {
    // The session from SetUp is set aside and Open() starts a second one in app; the swap then
    // puts the first back. So A is the session from SetUp and B the second, and both have read the
    // file before A saves. The helpers work on whichever session is in app.
    std::unique_ptr<CTalvenorApp> ander = std::move(app);
    Open();
    std::swap(app, ander);
    StelProfiellijnSamen([this](Samenstellen& dialoog) {
        ASSERT_EQ(dialoog.GetProfielLijst().topLevelItemCount(), 3);
        // Row 1 is the middle one of three, which leaves two on the line.
        Kies(dialoog.GetProfielLijst(), 1);
        Klik(dialoog, Samenstellen::naarOverigId);
        Klik(dialoog, Samenstellen::okId);
    });
    ASSERT_EQ(Lijn(Document()).GetProfielLocaties().GetCount(), 2u);
    Opslaan();
    const std::string vanA = testsupport::TemporaryFolder::read(bestand);
    // If A's save had changed nothing, leaving A's file alone and overwriting it could not be told
    // apart below.
    ASSERT_NE(vanA, eerste);

    // From here on app is B, which still holds all three locations.
    std::swap(app, ander);
    KiesCommando(view_commando::detailModus);
    ASSERT_TRUE(Document().IsModified());
    // No has to come first: it leaves the document changed, so that the same save asks again for
    // the Yes.
    for (const int antwoord : {platform::AnswerNo, platform::AnswerYes}) {
        SCOPED_TRACE(antwoord);
        // New in each pass, so that shown() holds this save's question alone and the count of one
        // is right both times.
        ModalScript script;
        script.answer(antwoord);
        Opslaan();
        EXPECT_EQ(script.unusedSteps(), 0u);
        ASSERT_EQ(script.shown().size(), 1u);
        EXPECT_NE(script.shown().front().find("is gewijzigd sinds het werd geopend"),
                  std::string::npos)
            << script.shown().front();
        // After No the changes are still unsaved and the mark stays; after Yes they are in the
        // file and the mark is gone.
        EXPECT_EQ(Document().IsModified(), antwoord == platform::AnswerNo);
        if (antwoord == platform::AnswerNo) {
            EXPECT_TRUE(HoudtNog(bestand, vanA));
        }
    }
    const std::string vanB = testsupport::TemporaryFolder::read(bestand);
    EXPECT_NE(vanB, vanA);
    // B writes its own profile and does not merge: A took one location off and left two, but B
    // still has three.
    EXPECT_EQ(Lijn(Document()).GetProfielLocaties().GetCount(), 3u);

    // No answers are queued, so a question would show up in shown(). The command below gives B
    // something new to save.
    ModalScript geenVraag;
    KiesCommando(view_commando::detailModus);
    Opslaan();
    EXPECT_TRUE(geenVraag.shown().empty()) << testing::PrintToString(geenVraag.shown());
    EXPECT_FALSE(Document().IsModified());
}

} // namespace
