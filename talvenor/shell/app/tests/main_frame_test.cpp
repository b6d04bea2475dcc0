/*
 * Drives the main window through its commands, panels, tabs, dialogs and start options, and
 * compares what the user would see with the state of the document behind it. A typical test calls
 * Start, makes a profile with MaakProfiel, changes something, and calls UpdateCommandos before it
 * reads whether actions are enabled or checked. Dialogs are handled by a ModalScript that has to
 * be set up before the action is triggered, because its steps run while the dialog is open.
 * Settings and files live in the fixture, so a second Start within one test finds what the first
 * one left.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDockWidget>
#include <QEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPrinterInfo>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>
#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/components/component_loader.h"
#include "platform/settings_store.h"
#include "platform/ui/silent_run.h"
#include "platform/ui/testing/modal_script.h"
#include "platform/ui/testing/widget_test.h"
#include "talvenor/dialogs/report/rapport_template_dlg.h"
#include "talvenor/dialogs/templates/activex_settings_dlg.h"
#include "talvenor/dialogs/templates/kolom_specifieke_parameters_dlg.h"
#include "talvenor/document/definities.h"
#include "talvenor/document/doc_ini.h"
#include "talvenor/document/locatie_kaart.h"
#include "talvenor/document/profiel.h"
#include "talvenor/document/profiel_root.h"
#include "talvenor/document/talvenor_doc.h"
#include "talvenor/document/talvenor_doc_host.h"
#include "talvenor/shell/app/child_frame.h"
#include "talvenor/shell/app/main_frame.h"
#include "talvenor/shell/app/talvenor_app.h"
#include "talvenor/shell/app/talvenor_commandos.h"
#include "talvenor/shell/app/talvenor_instellingen.h"
#include "talvenor/shell/app/tests/talvenor_venster_test.h"
#include "talvenor/shell/panels/document_inspector.h"
#include "talvenor/shell/panels/profiel_verkenner.h"
#include "talvenor/views/profiel/talvenor_view.h"
#include "talvenor/views/profiel/view_commandos.h"
#include "talvenor/views/report/rapport_view.h"
#include "tools/testsupport/run_program.h"
#include "tools/testsupport/temporary_folder.h"

namespace {

namespace fs = std::filesystem;
namespace c = talvenor_commando;
using platform::ui::testing::ModalScript;

TEST_F(TalvenorVensterTest, StartsWithAReadyProgramDatabaseAndShowsANewProfileOnFiveTabs) {
    Start();
    // Shown once, however many loaders had something to say.
    EXPECT_LE(samenvattingen.size(), 1u);
    EXPECT_TRUE(Frame().isVisible());
    EXPECT_EQ(Frame().windowTitle(), "Talvenor");
    CChildFrame* frame = MaakProfiel();
    ASSERT_TRUE(frame);
    EXPECT_TRUE(frame->GetDocument().GetProfielRoot());
    EXPECT_EQ(frame->GetActiveTab(), CChildFrame::tabProfiel);
    const auto* tabs = frame->findChild<QTabWidget*>();
    ASSERT_TRUE(tabs);
    QStringList titels;
    for (int tab = 0; tab < tabs->count(); ++tab)
        titels << tabs->tabText(tab);
    EXPECT_EQ(titels,
              (QStringList{"Profiel", "Locatiekaart", "Rapport", "Enkele Locatie", "3D-View"}));
    // The profile view shows its scale.
    EXPECT_TRUE(frame->GetStatusTekst(0).contains("%"));
    // The states of the actions are read only after this refresh, which brings them in line with
    // the frame now active.
    Frame().UpdateCommandos();
    EXPECT_TRUE(Frame().GetCommando(c::tabProfiel)->isChecked());
    EXPECT_TRUE(Frame().GetCommando(c::opslaan)->isEnabled());
    EXPECT_TRUE(Frame().GetCommando(c::afdrukken)->isEnabled());
    EXPECT_TRUE(Frame().GetCommando(c::afdrukvoorbeeld)->isEnabled());
    // The view draws the new profile after its timers.
    QTest::qWait(1500);
    saveScreenshot(Frame(), "talvenor_main_window");
    // The child window lies wholly inside the workspace beside the explorer,
    // its first tab in sight.
    auto* venster = qobject_cast<QMdiSubWindow*>(frame->parentWidget());
    ASSERT_TRUE(venster);
    // A sub-window's geometry is given in the coordinates of the viewport that holds it, so the
    // two rectangles can be compared directly. The tab's corner below has to be mapped from the
    // tab bar to the sub-window first.
    const QRect ruimte = venster->mdiArea()->viewport()->rect();
    EXPECT_TRUE(ruimte.contains(venster->geometry())) << venster->x() << " " << ruimte.width();
    EXPECT_TRUE(venster->rect().contains(
        tabs->tabBar()->mapTo(venster, tabs->tabBar()->tabRect(0).topLeft())));
}

// "Profiel&instellingen..." and "&Locatiekaart..." follow the profile
// template of the view shown.
TEST_F(TalvenorVensterTest, TheProfileMenuFollowsTheTemplateOfTheViewShown) {
    Start();
    CChildFrame* frame = MaakProfiel();
    ASSERT_TRUE(frame);
    // A reference, so that SetParameter below changes the document's own settings and not a copy.
    kzlClass_DocIni& docIni = *frame->GetDocument().GetDocIni();
    Frame().UpdateCommandos();
    EXPECT_TRUE(Frame().GetCommando(talvenor_doc_command::profielInstellingen)->isEnabled());
    EXPECT_TRUE(Frame().GetCommando(talvenor_doc_command::locatiekaart)->isEnabled());
    // This one parameter governs both entries: with 0 both go off at the next UpdateCommandos.
    docIni.SetParameter(INI_PV_MAY_USE_PROFIEL_MENU, 0);
    Frame().UpdateCommandos();
    EXPECT_FALSE(Frame().GetCommando(talvenor_doc_command::profielInstellingen)->isEnabled());
    EXPECT_FALSE(Frame().GetCommando(talvenor_doc_command::locatiekaart)->isEnabled());
}

TEST_F(TalvenorVensterTest, TheViewMenuActsOnTheProfileViewShown) {
    namespace v = view_commando;
    Start();
    // Without a profile there is no view to act on, so the command has to be off before
    // MaakProfiel and on after it.
    Frame().UpdateCommandos();
    EXPECT_FALSE(Frame().GetCommando(v::helePagina)->isEnabled());
    CChildFrame* frame = MaakProfiel();
    ASSERT_TRUE(frame);
    Frame().UpdateCommandos();
    ASSERT_TRUE(Frame().GetCommando(v::helePagina)->isEnabled());
    Frame().GetCommando(v::helePagina)->trigger();
    EXPECT_EQ(frame->GetProfielView().GetSchaalModus(), 101);
    EXPECT_TRUE(Frame().GetCommando(v::helePagina)->isChecked());
    // The two scale commands exclude each other: choosing the whole page leaves the width entry
    // unchecked.
    EXPECT_FALSE(Frame().GetCommando(v::breedte)->isChecked());
    // Another tab shown: the profile view's own commands are off.
    frame->ActivateTab(CChildFrame::tabRapport);
    Frame().UpdateCommandos();
    EXPECT_FALSE(Frame().GetCommando(v::helePagina)->isEnabled());
}

TEST_F(TalvenorVensterTest, ThePanelsFollowTheActiveDocumentAndForgetAClosedOne) {
    Start();
    EXPECT_TRUE(Frame().IsVerkennerZichtbaar());
    // The inspector without a document is empty.
    Frame().GetCommando(c::documentInspector)->trigger();
    EXPECT_EQ(Frame().GetInspector()->Dump(), "");
    CChildFrame* frame = MaakProfiel();
    ASSERT_TRUE(frame);
    EXPECT_EQ(Frame().GetVerkenner()->GetDocument(), &frame->GetDocument());
    // The new profile may hang under either root, so only the total of one is checked.
    EXPECT_EQ(Frame().GetVerkenner()->GetProfielWortel()->childCount() +
                  Frame().GetVerkenner()->GetOverigeWortel()->childCount(),
              1);
    Frame().ShowInspector(true);
    EXPECT_NE(Frame().GetInspector()->Dump().find("Profiel ("), std::string::npos);
    QTest::qWait(300);
    saveScreenshot(Frame(), "talvenor_panelen");

    // A selection posted for the profile of a document that then closed is dropped.
    kzlClass_Profiel* profiel = frame->GetDocument().GetProfielRoot()->GetProfiel();
    // The message carries the profile's address as a plain number and stays in the queue. Closing
    // the document below comes before processEvents delivers it, so the handler meets an address
    // whose profile is gone and must not follow it.
    Frame().PostMessage(1026, reinterpret_cast<std::uintptr_t>(profiel), 11);
    // With the flag cleared, closing has no changes to ask about; this test has no ModalScript to
    // answer a question.
    frame->GetDocument().SetModifiedFlag(false);
    Frame().GetCommando(c::sluiten)->trigger();
    // Delivers the posted message now, so that the checks below see the panels after it was
    // handled.
    QApplication::processEvents();
    EXPECT_EQ(Frame().GetVerkenner()->GetDocument(), nullptr);
    EXPECT_EQ(Frame().GetInspector()->GetProfiel(), nullptr);
    EXPECT_EQ(Frame().GetInspector()->Dump(), "");
    // The toolbar button hides and shows the explorer.
    Frame().GetCommando(c::profielVerkenner)->trigger();
    EXPECT_FALSE(Frame().IsVerkennerZichtbaar());
}

// Notes every widget of the setup wizard that receives an event, as it is
// built and used, for as long as it lives.
class WizardWidgetWachter : public QObject {
public:
    // A filter on the application object sees the events of the objects in its thread, so the
    // wizard is noticed without the test holding a pointer to it.
    WizardWidgetWachter() { qApp->installEventFilter(this); }
    ~WizardWidgetWachter() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* object, QEvent* event) override {
        // Sets the flag and leaves it set, so a wizard that has come and gone before the check
        // still counts.
        if (object->isWidgetType() && dynamic_cast<SetupWizard*>(object))
            gezien = true;
        // The base class returns false, so each event goes on to its receiver and watching changes
        // nothing in the run.
        return QObject::eventFilter(object, event);
    }
    bool gezien = false;
};

// A silent start shows no window: its frames have no menus, tool bar, status
// bar, panels or sub-window for its profile, its setup wizard is no widget,
// asking for a panel does nothing, and it still writes its drawing.
TEST_F(TalvenorVensterTest, ASilentStartMakesNoMenusPanelsOrSubWindowAndStillWritesItsDrawing) {
    const fs::path dxf = folder.file("stil.dxf");
    // This process runs silently while the start does, as the program would.
    struct StilleRun {
        // The mark is set on the application object, which outlives this test. The destructor
        // takes it off again, also when an ASSERT leaves the test early, so later tests get their
        // windows back. It must be set before Start, since the frame is built there.
        StilleRun() { platform::ui::markSilentRun(*qApp); }
        ~StilleRun() { platform::ui::markSilentRun(*qApp, false); }
    } stil;
    WizardWidgetWachter wizard;
    CTalvenorApp& talvenor = Start({"-s", dxf.string(), startTekst});
    EXPECT_EQ(Frame().findChild<QMenuBar*>(), nullptr);
    EXPECT_EQ(Frame().findChild<QToolBar*>(), nullptr);
    EXPECT_EQ(Frame().findChild<QDockWidget*>(), nullptr);
    // findChild searches the whole tree by default; only a direct child would be the main window's
    // own status bar.
    EXPECT_EQ(Frame().findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly), nullptr);
    EXPECT_EQ(Frame().GetVerkenner(), nullptr);
    EXPECT_EQ(Frame().GetInspector(), nullptr);
    EXPECT_EQ(Frame().GetCommando(c::afdrukken), nullptr);

    // Start only builds the program here; Voer does the silent work, and its 0 is the exit code
    // for success. The drawing, the wizard flag and the child frame are therefore checked after
    // it.
    EXPECT_EQ(talvenor.Voer(), 0);
    EXPECT_GT(fs::file_size(dxf), 0u);
    EXPECT_FALSE(wizard.gezien);
    const std::vector<CChildFrame*> frames = Frame().GetChildFrames();
    ASSERT_EQ(frames.size(), 1u);
    // The frame counts as the active one although it is not visible and has no sub-window.
    EXPECT_EQ(Frame().GetActieveChildFrame(), frames.front());
    EXPECT_FALSE(frames.front()->isVisible());
    EXPECT_EQ(frames.front()->findChild<QStatusBar*>(), nullptr);
    EXPECT_EQ(Frame().findChild<QMdiSubWindow*>(), nullptr);
    // The panels were never made, so both calls have to cope with null panels and must not create
    // them on demand.
    Frame().ShowVerkenner(true);
    Frame().ShowInspector(true);
    EXPECT_FALSE(Frame().IsVerkennerZichtbaar());
    EXPECT_EQ(Frame().findChild<QDockWidget*>(), nullptr);
}

TEST_F(TalvenorVensterTest, TemplateParametersSwitchViewsOffAndHideAllButTheActiveTab) {
    Start();
    CChildFrame* frame = MaakProfiel();
    ASSERT_TRUE(frame);
    // Taken by reference from the profile, as the changed parameters are handed to PasTabbladenToe
    // below, which applies them to the tabs.
    kzlClass_DocIni& instellingen =
        frame->GetDocument().GetProfielRoot()->GetProfiel()->GetDocIni();
    instellingen.SetParameter(INI_PV_DISPLAY_PROFIEL_TAB, 0);
    instellingen.SetParameter(INI_PV_DISPLAY_3D_TAB, 0);
    frame->PasTabbladenToe(instellingen);
    Frame().UpdateCommandos();
    // Both parameters are 0, yet the outcome differs. The profile tab is the active one, so it
    // stays visible and only its command goes off; the 3D tab is not active, so it is hidden as
    // well.
    EXPECT_TRUE(frame->IsTabVisible(CChildFrame::tabProfiel));
    EXPECT_FALSE(Frame().GetCommando(c::tabProfiel)->isEnabled());
    EXPECT_FALSE(frame->IsTabVisible(CChildFrame::tab3D));
    EXPECT_FALSE(Frame().GetCommando(c::tab3D)->isEnabled());
    EXPECT_TRUE(Frame().GetCommando(c::tabRapport)->isEnabled());

    frame->ActivateTab(CChildFrame::tabRapport);
    Frame().UpdateCommandos();
    EXPECT_TRUE(Frame().GetCommando(c::tabRapport)->isChecked());
    EXPECT_FALSE(Frame().GetCommando(c::tabProfiel)->isChecked());
}

// Bestand > Instellingen > "&Kolomweergave instellingen" shows the column
// components of the program database with the defaults of the registry.
TEST_F(TalvenorVensterTest, KolomweergaveInstellingenOpensTheComponentDefaults) {
    Start();
    // One parameter as a line of tab-separated fields: "Analoge kolom", 2001, LONG, 5, "Breedte",
    // "de breedte". The dialog's list shows the fifth field, so the single row expected below
    // reads "Breedte".
    Frame().GetDefinities()->SetComponentParameterLijst(
        "Analoge kolom", {"Analoge kolom\t2001\tLONG\t5\tBreedte\tde breedte"});
    QAction* actie = Frame().GetCommando(c::kolomweergaveInstellingen);
    ASSERT_TRUE(actie);
    Frame().UpdateCommandos();
    EXPECT_TRUE(actie->isEnabled());

    ModalScript script;
    script.act([](QWidget* venster) {
        auto* dialoog = dynamic_cast<dlg_ActiveXSettings*>(venster);
        ASSERT_TRUE(dialoog);
        auto* componenten =
            dialoog->findChild<QComboBox*>(QString::number(dlg_ActiveXSettings::componentId));
        // Looked up by text, as the component's place in the list is not fixed; findText gives -1
        // when it is absent.
        const int analoog = componenten->findText("Analoge kolom");
        ASSERT_GE(analoog, 0);
        componenten->setCurrentIndex(analoog);
        auto* parameters =
            dialoog->findChild<QListWidget*>(QString::number(dlg_ActiveXSettings::parametersId));
        ASSERT_EQ(parameters->count(), 1);
        EXPECT_EQ(parameters->item(0)->text(), "Breedte");
        // Closes the dialog without keeping anything, which lets the trigger below return.
        dialoog->reject();
    });
    actie->trigger();
    EXPECT_EQ(script.shown(), std::vector<std::string>{"Kolomweergave Specifieke Instellingen"});
}

// Profiel > "Kolomspecifieke instellingen..." edits the column settings of
// the profile's template, which the document's file stores.
TEST_F(TalvenorVensterTest, KolomspecifiekeInstellingenEditsTheProfileTemplate) {
    namespace d = talvenor_doc_command;
    using Dlg = dlg_KolomSpecifiekeParameters;
    Start();
    CChildFrame* frame = MaakProfiel();
    ASSERT_TRUE(frame);
    CTalvenorDoc& document = frame->GetDocument();
    // Saved first, so that the check on IsModified at the end is about the edit and not about the
    // making of the profile.
    ASSERT_TRUE(document.OnSaveDocument(folder.file("profiel.tlv")));
    QAction* actie = Frame().GetCommando(d::kolomInstellingen);
    ASSERT_TRUE(actie);
    Frame().UpdateCommandos();
    ASSERT_TRUE(actie->isEnabled());

    // Filled inside the script step and used after the dialog has closed, to find the settings of
    // the same component in the document.
    std::string component;
    ModalScript script;
    script.act([&component](QWidget* venster) {
        auto* dialoog = dynamic_cast<Dlg*>(venster);
        ASSERT_TRUE(dialoog);
        // The controls carry their numeric id, written as decimal text, as object name; findChild
        // finds them by that.
        auto* componenten = dialoog->findChild<QListWidget*>(QString::number(Dlg::componentenId));
        auto* parameters = dialoog->findChild<QListWidget*>(QString::number(Dlg::parametersId));
        auto* waarde = dialoog->findChild<QLineEdit*>(QString::number(Dlg::waardeId));
        ASSERT_GT(componenten->count(), 0);
        componenten->setCurrentRow(0);
        component = componenten->currentItem()->text().toStdString();
        // The first parameter with a value of its own, not a table.
        for (int rij = 0; rij < parameters->count() && !waarde->isEnabled(); ++rij)
            parameters->setCurrentRow(rij);
        // Fails when the loop ran through the rows without one that enables the value field.
        ASSERT_TRUE(waarde->isEnabled());
        waarde->setText("7");
        // setText does not emit editingFinished, which a user's edit would cause on leaving the
        // field, so it is emitted by hand.
        emit waarde->editingFinished();
        saveScreenshot(*dialoog, "kolom_specifieke_instellingen_menu");
        dialoog->findChild<QPushButton*>(QString::number(Dlg::okId))->click();
    });
    actie->trigger();
    // Shows that the dialog did open: otherwise the step would be left over and component would
    // still be empty.
    EXPECT_EQ(script.unusedSteps(), 0u);
    const kzlClass_DocIni& instellingen = document.GetProfielRoot()->GetProfiel()->GetDocIni();
    const auto* regels = instellingen.ZoekComponentParameterLijst(component);
    ASSERT_TRUE(regels);
    // The settings keep tab-separated lines. The tabs on both sides make 7 a whole field, so 17 or
    // 70 does not match.
    EXPECT_TRUE(std::any_of(regels->begin(), regels->end(), [](const std::string& regel) {
        return regel.find("\t7\t") != std::string::npos;
    }));
    EXPECT_TRUE(document.IsModified());
}

TEST_F(TalvenorVensterTest, TheReportTemplatesEntryManagesTheTemplatesOfTheProgramDatabase) {
    Start();
    QAction* actie = Frame().GetCommando(c::rapportTemplates);
    ASSERT_TRUE(actie);
    EXPECT_EQ(actie->text(), QStringLiteral("&Rapport templates"));
    EXPECT_TRUE(actie->isEnabled());
    // The rows and the button's visibility are copied out while the dialog is open, since nothing
    // of it may be relied on after the trigger returns.
    QStringList rijen;
    bool beheren = false;
    ModalScript script;
    script.act([&](QWidget* venster) {
        auto* dialoog = dynamic_cast<CRapportTemplateDlg*>(venster);
        ASSERT_TRUE(dialoog);
        for (int rij = 0; rij < dialoog->GetLijst().count(); ++rij)
            rijen << dialoog->GetLijst().item(rij)->text();
        // Has to be read before accept: a widget in a closed window is no longer visible.
        beheren = dialoog->GetKnop("&Nieuw").isVisible();
        dialoog->accept();
    });
    actie->trigger();
    EXPECT_EQ(script.shown(), std::vector<std::string>{"Rapport template instellen"});
    // Other templates may stand in the list too; only this one is required.
    EXPECT_TRUE(rijen.contains(QStringLiteral("Standaard"))) << rijen.join(',').toStdString();
    EXPECT_TRUE(beheren);
}

TEST_F(TalvenorVensterTest, TheMultiLocationEntryIsCheckedWhileTheReportShowsChosenLocations) {
    Start();
    CChildFrame* frame = MaakProfiel();
    ASSERT_TRUE(frame);
    QAction* actie = Frame().GetCommando(talvenor_doc_command::rapportMeerdereLocaties);
    ASSERT_TRUE(actie);
    EXPECT_EQ(actie->text(), QStringLiteral("Rapport maken voor meerdere locaties..."));
    Frame().UpdateCommandos();
    EXPECT_TRUE(actie->isCheckable());
    EXPECT_FALSE(actie->isChecked());

    const auto locaties = frame->GetDocument().GetLocatieKaart()->GetLocaties().GetElements();
    // Guards the call to front() below, which has no meaning for an empty list.
    ASSERT_FALSE(locaties.empty());
    // A single chosen location is enough to put the report in this mode.
    frame->GetRapportView().ZetMeerdereLocaties({locaties.front()}, true);
    Frame().UpdateCommandos();
    EXPECT_TRUE(actie->isChecked());
    // The entry again ends the mode.
    actie->trigger();
    EXPECT_FALSE(frame->GetRapportView().IsMeerdereLocaties());
    // Read without another UpdateCommandos, so the check mark must already be right when the
    // trigger returns.
    EXPECT_FALSE(actie->isChecked());
}

TEST_F(TalvenorVensterTest, EditMainDatabaseModeDisablesNewAndOpenAndStartsLegendaWithM) {
    Start({"/m"});
    EXPECT_EQ(Frame().windowTitle(), "Talvenor (EDIT MAIN DATABASE MODE)");
    EXPECT_FALSE(Frame().GetCommando(c::nieuw)->isEnabled());
    EXPECT_FALSE(Frame().GetCommando(c::openen)->isEnabled());
    // The mode is passed on, so that legenda would start in it as well.
    EXPECT_EQ(Frame().LegendaArgumenten(), std::vector<std::string>{"/m"});

    ModalScript script;
    // Prepared before StartLegenda, which returns false only after its box has been answered.
    script.answer(platform::AnswerOk);
    EXPECT_FALSE(Frame().StartLegenda());
    ASSERT_EQ(script.shown().size(), 1u);
    EXPECT_NE(script.shown()[0].find("Legenda kan niet gestart worden"), std::string::npos);
}

TEST_F(TalvenorVensterTest, ClosingWritesTheSavedDocumentsOfTheOpenFileList) {
    Start();
    CChildFrame* opgeslagen = MaakProfiel();
    ASSERT_TRUE(opgeslagen);
    const fs::path bestand = folder.file("profiel.tlv");
    ASSERT_TRUE(opgeslagen->GetDocument().OnSaveDocument(bestand));
    // A second profile that is never saved. It has no file to reopen, so it must be left out of
    // the list written on closing.
    ASSERT_TRUE(MaakProfiel());

    ModalScript script;
    // Answers the question about the unsaved profile; with No the closing goes on and close
    // returns true.
    script.answer(platform::AnswerNo);
    EXPECT_TRUE(Frame().close());
    namespace keys = talvenor_instellingen;
    // Of the two documents only the saved one is listed: file0 holds its path and file1 the end
    // mark, which tells the reader of the list where to stop.
    EXPECT_EQ(instellingen.text(keys::openBestanden, "file0"), bestand.string());
    EXPECT_EQ(instellingen.text(keys::openBestanden, "file1"), "#END LIST#");

    // The next start opens it again.
    Start();
    // The count of one shows that the end mark was not taken for a file and that the unsaved
    // profile did not come back.
    ASSERT_EQ(Frame().GetChildFrames().size(), 1u);
    EXPECT_EQ(Frame().GetChildFrames()[0]->GetDocument().GetBestandsnaam(), bestand);
}

TEST_F(TalvenorVensterTest, OpenWithoutAFileShowsTheSyntaxAndStartsNormally) {
    // The box appears during Start itself, so the script has to exist before that call.
    ModalScript script;
    script.answer(platform::AnswerOk);
    Start({"-o"});
    ASSERT_EQ(script.shown().size(), 1u);
    EXPECT_NE(script.shown()[0].find("-o optie is aangegeven"), std::string::npos);
    // The wrong option is only reported: the window still comes up, with no document in it.
    EXPECT_TRUE(Frame().isVisible());
    EXPECT_TRUE(Frame().GetChildFrames().empty());
}

TEST_F(TalvenorVensterTest, OpenOptionOpensTheDocument) {
    Start();
    CChildFrame* frame = MaakProfiel();
    ASSERT_TRUE(frame);
    const fs::path bestand = folder.file("open.tlv");
    ASSERT_TRUE(frame->GetDocument().OnSaveDocument(bestand));
    // Ends the first program before the second start, so the document found below can only come
    // from the option. The pointer frame must not be used after this.
    app.reset();
    Start({"-o", bestand.string()});
    ASSERT_EQ(Frame().GetChildFrames().size(), 1u);
    EXPECT_EQ(Frame().GetChildFrames()[0]->GetDocument().GetBestandsnaam(), bestand);
}

// Qt takes the process locale from the environment; the document's numbers
// must not follow it.
TEST_F(TalvenorVensterTest, AProfileSavedUnderADutchLocaleHasTheBytesOfOneSavedUnderC) {
    const fs::path locales = folder.file("locales");
    fs::create_directories(locales);
    // The locale is built in the test's own folder, so the test does not depend on Dutch being
    // installed. Where localedef fails, the test is skipped before the environment is changed.
    if (testsupport::runProgram({"/usr/bin/localedef", "-i", "nl_NL", "-f", "UTF-8",
                                 (locales / "nl_NL.UTF-8").string()}) != 0)
        GTEST_SKIP() << "no nl_NL locale can be made here";
    ::setenv("LOCPATH", locales.c_str(), 1);
    Start();
    const auto bewaar = [&](const char* locale, const std::string& naam) {
        // Set anew for each save, after Start, so that it overrides the locale taken from the
        // environment. Under nl_NL the C library would write 1.5 as 1,5, which is the kind of
        // difference this test looks for.
        EXPECT_TRUE(std::setlocale(LC_ALL, locale)) << locale;
        CChildFrame* frame = MaakProfiel();
        EXPECT_TRUE(frame);
        const fs::path bestand = folder.file(naam);
        // An ASSERT cannot be used in a lambda that returns a string, so a missing frame is noted
        // above and the save is skipped here.
        if (frame) {
            EXPECT_TRUE(frame->GetDocument().OnSaveDocument(bestand));
        }
        return testsupport::TemporaryFolder::read(bestand);
    };
    const std::string nederlands = bewaar("nl_NL.UTF-8", "nl.tlv");
    // Saved last, which also leaves the process in the C locale for the tests that follow. From
    // here on the name c means this string and no longer the namespace of the commands.
    const std::string c = bewaar("C", "c.tlv");
    ::unsetenv("LOCPATH");
    // Two empty results would also be equal, so the comparison below means something only after
    // this check.
    EXPECT_FALSE(nederlands.empty());
    // Compared inside EXPECT_TRUE, so that a difference does not print both complete files.
    EXPECT_TRUE(nederlands == c);
}

} // namespace
