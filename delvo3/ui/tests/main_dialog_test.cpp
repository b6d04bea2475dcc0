/*
 * Runs the main window of the program against a temporary installation folder and checks what it
 * shows, writes and asks, from startup through new, save, reopen, autosave, recovery, keys, help
 * and modules. Answers and file names are queued in the scripted window services before the call
 * that will ask for them; the boxes and programs recorded there are read afterwards. NieuwBestand
 * goes through the window's own New command, whereas VulBestand writes straight into the model, so
 * UpdateMenuForSelection has to follow before lists, menus or the selection are relied on. The
 * list of boxes grows during a test, so the counts are totals and not counts per step.
 */
#include "delvo3/ui/tests/main_dialog_fixture.h"

#include "platform/ui/testing/modal_script.h"

#include <gtest/gtest.h>

#include <chrono>

namespace delvo3 {
namespace {

using namespace delvo3::test;

TEST_F(MainDialog, ShippedFilesStartWithoutAMessage) {
    auto venster = Start();
    EXPECT_TRUE(diensten.m_Meldingen.boxes().empty());
    // SetUp copies one method file into the methods folder, so exactly one method has to come out
    // of the settings.
    ASSERT_EQ(venster->GetInstellingen()->GetMethods().size(), 1u);
    EXPECT_TRUE(venster->IsAutosaveActive());
    EXPECT_FALSE(venster->Command(ID_FILE_SAVE)->isEnabled());
    EXPECT_TRUE(venster->Command(ID_FILE_NEW)->isEnabled());
}

TEST_F(MainDialog, CreateFillSaveCloseAndReopen) {
    // The tests run once more under LC_ALL=nl_NL.UTF-8, which Qt makes the
    // process locale: numbers must not follow it.
    const char* taal = std::getenv("LC_ALL");
    // Without this check the Dutch run would pass unnoticed under a locale with a decimal point,
    // and the 3.25 and 1.25 expected below would prove nothing about number formatting.
    if (taal != nullptr && std::string(taal) == "nl_NL.UTF-8") {
        ASSERT_EQ(std::string(std::localeconv()->decimal_point), ",");
    }
    auto venster = Start();
    const std::string pad = NieuwBestand(*venster, "boring.xml");
    EXPECT_EQ(diensten.m_AangebodenMethoden, std::vector<std::string>{kMethodeNaam});
    ASSERT_EQ(venster->GetOpenFileCount(), 1);
    ASSERT_NE(venster->GetCurrentFile(), nullptr);
    VulBestand(*venster->GetCurrentFile());
    // Brings lists and commands in line with the records that were put into the model without
    // using the window's commands.
    venster->UpdateMenuForSelection();

    auto& objecten = *static_cast<QListWidget*>(venster->Control(IDC_OBJECT_LIST));
    auto& kolommen = *static_cast<QComboBox*>(venster->Control(IDC_COLUMN_LIST));
    auto& lagen = *static_cast<QListWidget*>(venster->Control(IDC_LAYER_LIST));
    // The list shows the name without the quotes that belong to the key: the key 'B1' reads B1
    // here, while lookups such as FindBoring need the quoted form.
    EXPECT_EQ(Teksten(objecten), std::vector<std::string>{"B1"});
    // Another column is selected until now, and the layer list follows the column. An entry reads
    // as column key plus group in brackets; if it were missing, findText would give -1 and the
    // selection would be cleared, which the layer check below would catch.
    kolommen.setCurrentIndex(kolommen.findText("VELD (Lithologie)"));
    // The depth is right-aligned in seven characters, then comes " - " and the header text with
    // its own two leading blanks: "3.25" and "  GS=Z" give "   3.25 -   GS=Z". VulBestand adds
    // 3.75 first, so this order also shows that layers are inserted by depth.
    const std::vector<std::string> verwachteLagen{"   3.25 -   GS=Z", "   3.75 -   GS=V"};
    EXPECT_EQ(Teksten(lagen), verwachteLagen);
    const std::vector<std::string> koppen = Kopteksten(*venster);
    const std::vector<std::string> waarden{"MA=1.25", "NORM=NEN5104", "BSR='Jansen'"};
    // Kopteksten returns object, group and column in that order, and the values are listed the
    // same way, so one index serves both. A substring is enough, since the full texts are compared
    // after reopening.
    for (std::size_t k = 0; k < waarden.size(); ++k) {
        EXPECT_NE(koppen[k].find(waarden[k]), std::string::npos) << koppen[k];
    }
    EXPECT_EQ(static_cast<QLabel*>(venster->Control(IDC_METHOD_NAME))->text().toStdString(),
              kMethodeNaam);
    EXPECT_TRUE(venster->Command(ID_FILE_SAVE)->isEnabled());
    EXPECT_TRUE(venster->Command(ID_LAYER_EDIT)->isEnabled());
    venster->resize(venster->sizeHint());
    venster->show();
    saveScreenshot(*venster, "delvo3_main_dialog");

    // Saving comes first because closing a changed file asks a question, and no answer is scripted
    // here; the check for an empty message list at the end depends on it.
    venster->OnFileSave();
    venster->OnFileClose();
    EXPECT_EQ(venster->GetOpenFileCount(), 0);
    EXPECT_TRUE(objecten.count() == 0);
    EXPECT_TRUE(objecten.isEnabled());
    for (int id : {ID_OBJECT_EDIT, ID_GROUP_EDIT, ID_COLUMN_EDIT, ID_LAYER_EDIT, ID_FILE_SAVE}) {
        EXPECT_FALSE(venster->Command(id)->isEnabled()) << id;
    }

    diensten.m_Openen.push_back({pad});
    venster->OnFileOpen();
    ASSERT_EQ(venster->GetOpenFileCount(), 1);
    EXPECT_EQ(Teksten(objecten), std::vector<std::string>{"B1"});
    // Reopening does not restore the earlier choice of column, so it is made again before the
    // layers and headers are compared with those from before the save.
    kolommen.setCurrentIndex(kolommen.findText("VELD (Lithologie)"));
    EXPECT_EQ(Teksten(lagen), verwachteLagen);
    EXPECT_EQ(Kopteksten(*venster), koppen);
    const cKolom* kolom = venster->GetCurrentColumn();
    ASSERT_NE(kolom, nullptr);
    ASSERT_EQ(kolom->GetAantalLagen(), 2);
    // GetLaag counts from 1, and the shallowest layer comes first even though the file was told of
    // 3.75 before 3.25.
    EXPECT_EQ(kolom->GetLaag(1)->GetSleutel(), "3.25");
    EXPECT_TRUE(diensten.m_Meldingen.boxes().empty());
    EXPECT_EQ(venster->GetInstellingen()->GetRecentFile(1), pad);
}

TEST_F(MainDialog, OpeningAnOpenFileOrATextFile) {
    auto venster = Start();
    const std::string pad = NieuwBestand(*venster, "a.xml");
    diensten.m_Meldingen.script(platform::AnswerOk);
    // The file is still open from NieuwBestand, so this must give one message and leave the count
    // at 1 instead of opening a second copy.
    venster->OpenDataFile(pad);
    ASSERT_EQ(diensten.m_Meldingen.boxes().size(), 1u);
    EXPECT_EQ(diensten.m_Meldingen.boxes()[0].caption, "Delvo 3.3");
    EXPECT_EQ(venster->GetOpenFileCount(), 1);

    // Opening the text file writes an .xml next to it, so it is copied into the temporary folder
    // first and the test data stays unchanged.
    fs::copy_file(std::string(SUITE_DELVO3_DATA_DIR) + "/../../delvo3/app/tests/data/b1.dlv",
                  map.path() / "b1.dlv");
    diensten.m_Meldingen.script(platform::AnswerOk);
    venster->OpenDataFile((map.path() / "b1.dlv").string());
    ASSERT_EQ(venster->GetOpenFileCount(), 2);
    EXPECT_TRUE(fs::exists(map.path() / "b1.xml"));
    auto& objecten = *static_cast<QListWidget*>(venster->Control(IDC_OBJECT_LIST));
    EXPECT_EQ(Teksten(objecten), std::vector<std::string>{"B38E0001"});
}

// A work copy a run left may be the only copy of its work, however old:
// it is offered, and declined it stays.
TEST_F(MainDialog, OpeningAFileOffersAnOlderWorkCopyAndKeepsIt) {
    auto venster = Start();
    const std::string pad = NieuwBestand(*venster, "oud.xml");
    // Closing leaves the data file on disk with no open window entry, so that the work copy
    // written next is found by a fresh open.
    venster->OnFileClose();
    const fs::path werk = map.write("oud.xml.WERK", "werkbestand van een vorige sessie");
    // One hour older than the data file: a test on time alone would take this work copy for
    // outdated and pass over it without asking.
    fs::last_write_time(werk, fs::last_write_time(pad) - std::chrono::hours(1));
    diensten.m_Meldingen.script(platform::AnswerNo);
    venster->OpenDataFile(pad);
    ASSERT_EQ(venster->GetOpenFileCount(), 1);
    ASSERT_EQ(diensten.m_Meldingen.boxes().size(), 1U);
    EXPECT_NE(diensten.m_Meldingen.boxes()[0].text.find(werk.string()), std::string::npos);
    EXPECT_EQ(testsupport::TemporaryFolder::read(pad + ".WERK"),
              "werkbestand van een vorige sessie");
}

TEST_F(MainDialog, AutosaveWritesTheWorkCopyAndARestartReopensIt) {
    auto venster = Start();
    const std::string pad = NieuwBestand(*venster, "werk.xml");
    VulBestand(*venster->GetCurrentFile());
    venster->OnAutosave();
    // OnAutosave alone does not yet promise a work copy; the delay has to pass as well. The
    // scripted clock is moved on by it, so the test does not wait in real time.
    diensten.m_Klok.advance(kUitstelWerkbestand);
    ASSERT_TRUE(fs::exists(pad + ".WERK"));

    // The process is killed: nothing is closed, the work copy and the list of
    // open files stay behind as they are now.
    std::map<std::string, std::string> opSchijf;
    for (const std::string& bestand : {pad, pad + ".WERK", iniPad}) {
        opSchijf[bestand] = testsupport::TemporaryFolder::read(bestand);
    }
    // The contents were read before this point because ending the window may still change or
    // remove these files. Binary writing then puts them back byte for byte.
    venster.reset();
    for (const auto& [bestand, inhoud] : opSchijf) {
        fs::remove(bestand);
        std::ofstream(bestand, std::ios::binary) << inhoud;
    }

    // The restart gets services of its own, so its boxes are counted apart from those of the first
    // session. The answer must be queued before Startup, which shows the warning.
    ScriptedWindowServices tweede;
    tweede.m_Meldingen.script(platform::AnswerOk);
    CDelvoDlg herstart(iniPad, tweede);
    herstart.Startup();
    ASSERT_EQ(tweede.m_Meldingen.boxes().size(), 1u);
    EXPECT_NE(tweede.m_Meldingen.boxes()[0].text.find("niet correct afgesloten"),
              std::string::npos);
    ASSERT_EQ(herstart.GetOpenFileCount(), 1);
    cBestand* bestand = herstart.GetCurrentFile();
    ASSERT_NE(bestand, nullptr);
    // The file goes by its own name and not that of the work copy, and counts as changed because
    // the recovered work has yet to be saved under that name.
    EXPECT_EQ(bestand->GetBestandsNaam(), pad);
    EXPECT_TRUE(bestand->m_bGewijzigd);
    EXPECT_NE(bestand->FindBoring("'B1'"), nullptr);
    // One open file is kept as a tab, the path and a newline; after the close below the list is
    // empty again, so a next start has nothing to recover.
    EXPECT_EQ(herstart.GetInstellingen()->GetOpenFiles(), "\t" + pad + "\n");

    // The recovered file saves and closes like any other.
    herstart.OnFileSave();
    herstart.OnFileClose();
    EXPECT_EQ(herstart.GetOpenFileCount(), 0);
    EXPECT_EQ(herstart.GetInstellingen()->GetOpenFiles(), "");
    EXPECT_NE(testsupport::TemporaryFolder::read(pad).find("B1"), std::string::npos);
}

TEST_F(MainDialog, MessagesCarryTheProgramNameAsCaption) {
    auto venster = Start();
    NieuwBestand(*venster, "d.xml");
    VulBestand(*venster->GetCurrentFile());
    // A name for a file in a folder that does not exist, then Cancel.
    diensten.m_Opslaan.push_back((map.path() / "geen" / "e.xml").string());
    diensten.m_Opslaan.push_back(std::nullopt);
    diensten.m_Meldingen.script(platform::AnswerOk);
    venster->OnFileSaveAs();
    // The file is still changed after the failed save, so closing asks. No lets it close without
    // saving, and the question is the second box, at index 1.
    diensten.m_Meldingen.script(platform::AnswerNo);
    venster->OnFileCloseAll();
    EXPECT_EQ(venster->GetOpenFileCount(), 0);
    ASSERT_EQ(diensten.m_Meldingen.boxes().size(), 2U);
    EXPECT_NE(diensten.m_Meldingen.boxes()[1].text.find("is gewijzigd"), std::string::npos);
    for (const auto& box : diensten.m_Meldingen.boxes()) {
        EXPECT_EQ(box.caption, "Delvo 3.3") << box.text;
    }
}

TEST_F(MainDialog, CancelledExitKeepsTheFileAndTheAutosave) {
    auto venster = Start();
    NieuwBestand(*venster, "c.xml");
    VulBestand(*venster->GetCurrentFile());
    // Cancel at the question about the changed file has to stop the whole exit: the file stays
    // open and the autosave keeps running.
    diensten.m_Meldingen.script(platform::AnswerCancel);
    venster->OnAppExit();
    EXPECT_EQ(venster->GetOpenFileCount(), 1);
    EXPECT_TRUE(venster->IsAutosaveActive());
    EXPECT_EQ(diensten.m_Meldingen.boxes().back().caption, "Delvo 3.3");
}

TEST_F(MainDialog, ReadOnlyInitialisationFileIsRefused) {
    // Must happen before Start, because the check is made during Startup. The answer is queued
    // beforehand for the same reason.
    fs::permissions(iniPad,
                    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    diensten.m_Meldingen.script(platform::AnswerOk);
    auto venster = Start();
    ASSERT_EQ(diensten.m_Meldingen.boxes().size(), 1u);
    EXPECT_NE(diensten.m_Meldingen.boxes()[0].text.find(iniPad + " is read only gemerkt"),
              std::string::npos);
    EXPECT_EQ(venster->result(), kResultIniReadOnly);
    // After a refusal there are no settings at all, so code that uses GetInstellingen has to
    // reckon with null.
    EXPECT_EQ(venster->GetInstellingen(), nullptr);
}

TEST_F(MainDialog, CtrlKeysRunTheirCommandsEnabledOrNot) {
    auto venster = Start();
    ASSERT_FALSE(venster->Command(ID_TEST_FILE)->isEnabled());
    diensten.m_Meldingen.script(platform::AnswerOk);
    // A disabled QAction does not trigger by itself, so the key takes another way to the command,
    // which then reports with a box that there is something amiss.
    Toets(*venster, Qt::Key_T, Qt::ControlModifier);
    ASSERT_EQ(diensten.m_Meldingen.boxes().size(), 1u);
    EXPECT_EQ(diensten.m_Meldingen.boxes()[0].caption, "Delvo 3.3");

    // An empty choice of files. That the queue is empty afterwards proves that Ctrl+O really asked
    // for one.
    diensten.m_Openen.push_back({});
    Toets(*venster, Qt::Key_O, Qt::ControlModifier);
    EXPECT_TRUE(diensten.m_Openen.empty());

    // In the lists too Ctrl+T is "&Testen", as the menu shows it.
    const int* kopTesten = Tel(*venster, ID_OBJECT_TEST_HEADER);
    const int* bestandTesten = Tel(*venster, ID_TEST_FILE);
    for (int lijst : {IDC_OBJECT_LIST, IDC_LAYER_LIST}) {
        diensten.m_Meldingen.script(platform::AnswerOk);
        Toets(*venster->Control(lijst), Qt::Key_T, Qt::ControlModifier);
    }
    EXPECT_EQ(*kopTesten, 0);
    EXPECT_EQ(*bestandTesten, 2);
    // A letter without Ctrl, or one outside the table, runs nothing.
    Toets(*venster, Qt::Key_T);
    Toets(*venster, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(*bestandTesten, 2);
}

TEST_F(MainDialog, EnterEditsWhatHasTheFocusAndEscapeDoesNothing) {
    auto venster = Start();
    const int* object = Tel(*venster, ID_OBJECT_EDIT);
    const int* laag = Tel(*venster, ID_LAYER_EDIT);
    const int* kolom = Tel(*venster, ID_COLUMN_EDIT);
    // Without a file the Enter key has nothing to edit.
    Focus(*venster->Control(IDC_OBJECT_LIST));
    Toets(*venster, Qt::Key_Return);
    EXPECT_EQ(*object, 0);

    NieuwBestand(*venster, "enter.xml");
    VulBestand(*venster->GetCurrentFile());
    venster->UpdateMenuForSelection();
    // The key goes to the control with the focus, which leaves it to the dialog.
    platform::ui::testing::ModalScript script;
    // The selected column has no layers: the layer edit has nothing to open.
    for (int n = 0; n < 2; ++n) {
        // Two dialogs for three presses of Enter: the object and the column edit each open one,
        // and both are rejected so that nothing changes.
        script.act([](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
    }
    Focus(*venster->Control(IDC_OBJECT_LIST));
    EXPECT_EQ(venster->GetFocusLevel(), FOCUS_OBJECT_LIST);
    Toets(*venster->Control(IDC_OBJECT_LIST), Qt::Key_Return);
    Focus(*venster->Control(IDC_LAYER_LIST));
    // Key_Enter is the key of the numeric pad, Key_Return the one of the main keyboard; both have
    // to start the edit.
    Toets(*venster->Control(IDC_LAYER_LIST), Qt::Key_Enter);
    Focus(*venster->Control(IDC_COLUMN_LIST));
    Toets(*venster->Control(IDC_COLUMN_LIST), Qt::Key_Return);
    EXPECT_EQ(std::vector({*object, *laag, *kolom}), std::vector({1, 1, 1}));
    EXPECT_EQ(script.shown(), (std::vector<std::string>{"'B1'", "'B1' kolom Lithostratigrafie"}));

    // A window that was never shown is not visible anyway. Showing it first gives the check
    // meaning, as a QDialog by default closes on Escape.
    venster->show();
    Toets(*venster, Qt::Key_Escape);
    EXPECT_TRUE(venster->isVisible());
}

TEST_F(MainDialog, HelpMenuShowsHelpAndInformation) {
    auto venster = Start();
    EXPECT_EQ(venster->Command(ID_HELP)->text(), "&Help...");
    venster->GetInstellingen()->m_sHelpBestand.clear();
    diensten.m_Meldingen.script(platform::AnswerOk);
    venster->RunCommand(ID_HELP);
    ASSERT_EQ(diensten.m_Meldingen.boxes().size(), 1u);
    EXPECT_EQ(diensten.m_Meldingen.boxes()[0].text, "Help file niet correct ingesteld!");

    venster->GetInstellingen()->m_sHelpBestand = "/opt/delvo/help/index.html";
    venster->RunCommand(ID_HELP);
    EXPECT_EQ(diensten.m_Documenten, std::vector<std::string>{"/opt/delvo/help/index.html"});
    venster->RunCommand(ID_APP_ABOUT);
    EXPECT_EQ(diensten.m_nInfo, 1);
}

TEST_F(MainDialog, StartModuleOffersToSaveAndPassesTheCurrentFile) {
    auto venster = Start();
    cInstellingen& instellingen = *venster->GetInstellingen();
    instellingen.m_Modules = {"/opt/log/boorstaat /b /s /p;Boorstaat"};
    instellingen.m_sBoorstaatProfiel = "/opt/log/standaard.prf";
    const std::string pad = NieuwBestand(*venster, "module.xml");
    VulBestand(*venster->GetCurrentFile());
    venster->UpdateMenuForSelection();

    diensten.m_Modules.push_back(ModuleKeuze{"Boorstaat", true});
    // Yes saves the changed file before the module starts, which AnyFileChanged confirms below.
    diensten.m_Meldingen.script(platform::AnswerYes);
    venster->RunCommand(ID_START_MODULE);
    ASSERT_EQ(diensten.m_Meldingen.boxes().size(), 1u);
    EXPECT_EQ(diensten.m_Meldingen.boxes()[0].caption, "Delvo 3.3: starten module");
    EXPECT_FALSE(venster->AnyFileChanged());
    ASSERT_EQ(diensten.m_Gestart.size(), 1u);
    EXPECT_EQ(diensten.m_Gestart[0].program, "/opt/log/boorstaat");
    const std::vector<std::string> argumenten{"/b=" + pad, "/s='B1'",
                                              "/p=" + venster->GetModulePathParameter()};
    EXPECT_EQ(diensten.m_Gestart[0].arguments, argumenten);
    EXPECT_EQ(diensten.m_Gestart[0].workingFolder, "/opt/log/");

    // Cancelled: nothing starts. A program that is not there is reported.
    diensten.m_Modules.push_back(std::nullopt);
    venster->RunCommand(ID_START_MODULE);
    diensten.m_Modules.push_back(ModuleKeuze{"Boorstaat", false});
    // The attempt is recorded even though it fails, so the count becomes 2, with the cancelled
    // choice adding nothing. The choice with false passes no arguments.
    diensten.m_nStartFout = ENOENT;
    diensten.m_Meldingen.script(platform::AnswerOk);
    venster->RunCommand(ID_START_MODULE);
    ASSERT_EQ(diensten.m_Gestart.size(), 2u);
    EXPECT_TRUE(diensten.m_Gestart[1].arguments.empty());
    EXPECT_EQ(diensten.m_Meldingen.boxes().back().caption, "System Error");
    EXPECT_EQ(diensten.m_Meldingen.boxes().back().text, "The specified file was not found.");
}

TEST_F(MainDialog, SubjectNamesTheSelectionByLevel) {
    auto venster = Start();
    NieuwBestand(*venster, "onderwerp.xml");
    VulBestand(*venster->GetCurrentFile());
    venster->UpdateMenuForSelection();
    auto& kolommen = *static_cast<QComboBox*>(venster->Control(IDC_COLUMN_LIST));
    kolommen.setCurrentIndex(kolommen.findText("VELD (Lithologie)"));
    // Rows count from 0, so this is the second layer, at 3.75.
    static_cast<QListWidget*>(venster->Control(IDC_LAYER_LIST))->setCurrentRow(1);
    EXPECT_EQ(venster->GetSubject(0), "'B1'");
    EXPECT_EQ(venster->GetSubject(1), "'B1'");
    EXPECT_EQ(venster->GetSubject(3), "'B1',Lithologie,VELD");
    EXPECT_EQ(venster->GetSubject(4), "'B1',Lithologie,VELD,3.75");
    EXPECT_TRUE(diensten.m_Meldingen.boxes().empty());
    // Level 2 is refused just like 5, although it lies between valid levels: the group is named
    // only as part of the column's subject at level 3. Each refusal gives one box and an empty
    // text.
    for (int niveau : {2, 5}) {
        diensten.m_Meldingen.script(platform::AnswerOk);
        EXPECT_EQ(venster->GetSubject(niveau), "");
    }
    ASSERT_EQ(diensten.m_Meldingen.boxes().size(), 2u);
    EXPECT_EQ(diensten.m_Meldingen.boxes()[0].text,
              "Ongeldige waarde voor uiLevel in methode CDelvoDlg::GetSubject( ... ).");
}

} // namespace
} // namespace delvo3
