#pragma once

#include "delvo3/ui/after_dialog_messages.h"
#include "delvo3/ui/file_progress.h"
#include "delvo3/ui/list_texts.h"
#include "delvo3/ui/progress_dialog.h"
#include "delvo3/ui/window_services.h"

#include <QDialog>

#include <array>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QMenu;
class QMenuBar;
class QPushButton;
class QTabBar;
class QTimer;

namespace delvo3 {

class cBestand;
class cBoring;
class cInstellingen;
class cKolom;
class cKolomGroep;
class cLaag;
class cLaagKenmerken;

// Controls of the main dialog.
enum DelvoControl : int {
    IDC_FILE_TAB = 1016,
    IDC_METHOD_NAME = 1048,
    IDC_OBJECT_LIST = 1005,
    IDC_OBJECT_ADD = 1006,
    IDC_OBJECT_DELETE = 1011,
    IDC_OBJECT_HEADER = 1033,
    IDC_OBJECT_EDIT = 1043,
    IDC_COLUMN_LIST = 1034,
    IDC_GROUP_HEADER = 1115,
    IDC_GROUP_EDIT = 1113,
    IDC_COLUMN_HEADER = 1035,
    IDC_COLUMN_EDIT = 1042,
    IDC_COLUMN_ADD = 1120,
    IDC_COLUMN_DELETE = 1121,
    IDC_LAYER_LIST = 1036,
    IDC_LAYER_ADD = 1040,
    IDC_LAYER_DELETE = 1041,
    IDC_LAYER_SUPPLEMENT = 1044,
    IDC_ENTER = 1039,
};

// Menu commands of the main dialog.
enum DelvoCommand : int {
    ID_FILE_NEW = 32771,
    ID_FILE_OPEN = 32772,
    ID_FILE_CLOSE = 32781,
    ID_FILE_CLOSE_ALL = 32821,
    ID_IMPORT_HEADER_DATA = 32820,
    ID_FILE_SAVE = 32774,
    ID_FILE_SAVE_AS = 32775,
    ID_FILE_SAVE_ALL = 32782,
    ID_TEST_FILE = 32800,
    ID_SETTINGS = 32792,
    ID_RECENT_1 = 57625,
    ID_RECENT_2 = 57617,
    ID_RECENT_3 = 57618,
    ID_RECENT_4 = 57619,
    ID_APP_EXIT = 32776,
    ID_OBJECT_ADD = 32777,
    ID_OBJECT_DELETE = 32778,
    ID_OBJECT_RENAME = 32795,
    ID_OBJECT_EDIT = 32785,
    ID_OBJECT_TEST_HEADER = 32793,
    ID_OBJECT_TEST = 32794,
    ID_GROUP_EDIT = 32814,
    ID_GROUP_TEST_HEADER = 32815,
    ID_GROUP_TEST = 32816,
    ID_COLUMN_ADD = 32817,
    ID_COLUMN_DELETE = 32818,
    ID_COLUMN_RENAME = 32819,
    ID_COLUMN_EDIT = 32806,
    ID_COLUMN_TEST_HEADER = 32807,
    ID_COLUMN_TEST = 32809,
    ID_LAYER_ADD = 32810,
    ID_LAYER_DELETE = 32811,
    ID_LAYER_RENAME = 32805,
    ID_LAYER_EDIT = 32812,
    ID_LAYER_TEST_HEADER = 32813,
    ID_START_MODULE = 32798,
    ID_HELP = 32783,
    ID_APP_ABOUT = 32797,
};

// What the Enter key edits.
enum FocusLevel : int {
    FOCUS_NONE = 0,
    FOCUS_OBJECT_LIST = 1,
    FOCUS_LAYER_LIST = 2,
    FOCUS_COLUMN = 3,
};

inline constexpr int kMaxOpenFiles = 99;
inline constexpr int kStartupDelayMs = 200;
inline constexpr int kRaiseDelayMs = 5000;
inline constexpr int kMinuteMs = 60000;
inline constexpr int kReportLineLimit = 250;
// Dialog results of a start that failed.
inline constexpr int kResultSettingsNotMade = -1010;
inline constexpr int kResultIniReadOnly = -2000;

// Delvo3's main window: one tab per open data file, the object, column and
// layer lists of the current file, and the file commands. The splash shows
// while the window is made; the start-up runs 200 ms later (or when a test
// calls Startup). There is no accelerator table: the window itself turns
// Ctrl + letter into commands, which run whether their menu item is enabled
// or not, and Enter into the edit command of the list that has the focus.
class CDelvoDlg : public QDialog {
    Q_OBJECT
public:
    CDelvoDlg(std::string iniPad, WindowServices& diensten, QWidget* parent = nullptr);
    ~CDelvoDlg() override;

    // The start-up: settings, the read-only refusal, load errors, recovery.
    void Startup();
    cInstellingen* GetInstellingen() const { return m_pInstellingen.get(); }

    // Lists and selection.
    cBestand* GetCurrentFile() const;
    cBoring* GetCurrentObject() const;
    cKolomGroep* GetCurrentColumnGroup() const;
    cKolom* GetCurrentColumn() const;
    cLaag* GetCurrentLayer() const;
    bool HasRepeatingColumnGroup() const;
    // The selection as the record commands name it: 0 and 1 the object's key,
    // 3 object, column group and column keys joined by ",", 4 the layer's
    // key too. Other levels are a programming error: a message, and empty.
    std::string GetSubject(int niveau) const;
    void UpdateMenuState(bool bestandenOpen);
    void UpdateMenuForSelection();
    void OnSelchangeObjectList();
    void RefreshLists(int selectie);

    // File commands.
    void OnFileNew();
    void OnFileOpen();
    void OpenDataFile(const std::string& pad);
    void OnFileClose();
    void OnFileCloseAll();
    void OnFileSave();
    void OnFileSaveAs();
    void OnFileSaveAll();
    void OpenRecentFile(int n);
    void RebuildRecentFileMenu();
    void OnTestFile();
    std::string ChooseDescriptionMethod();
    void OnAppExit();
    // The autosave tick: the current file's work copy only.
    void OnAutosave();
    std::string TakeLastOpenFile();

    // Runs a command of the menu, enabled or not.
    void RunCommand(int id);
    void OnEnterKey();
    int GetFocusLevel() const { return m_nFocusLevel; }

    // The settings dialog: OK writes the initialisation file and restarts the
    // autosave; Cancel reads the file's keys again.
    void OnSettings();

    // Header data of the objects from a CSV file.
    void OnImportHeaderData();

    // Commands on objects.
    void OnAddObject();
    void OnDeleteObject();
    void OnChangeObjectKey();
    void OnEditHeaderData();
    void OnTestHeaderData();
    void OnTestObject();
    // Appends the chosen default header data of the settings to a new record.
    void ApplyDefaultObjectHeader(cBoring* object);
    void ApplyDefaultColumnHeader(cKolom* kolom, cKolomGroep* groep, cBoring* object);
    void ApplyDefaultLayerHeader(cLaag* laag, cKolom* kolom, cKolomGroep* groep, cBoring* object);

    // Commands on column groups and columns.
    void OnAddColumn();
    void OnRemoveColumn();
    void OnChangeColumnKey();
    void OnEditColumnGroupData();
    void OnEditColumnData();
    void OnTestColumnGroupData();
    void OnTestWholeColumnGroup();
    void OnTestColumnData();
    void OnTestWholeColumn();

    // Commands on layers.
    void OnAddLayer();
    void OnDeleteLayer();
    void OnChangeLayerKey();
    void OnEditLayerData();
    void OnTestLayerData();
    void OnSupplementLayers();
    double GetDeepestDepth() const;
    int FindLinkedLastLayer(const cKolom* kolom, const cKolom* gekoppeld) const;
    bool ChooseLinkedLayer(std::string& sleutel, const std::string& koppelSleutel);
    // False (after the message) when a column that follows this one has a
    // layer with the new key already.
    bool CanRenameLinkedLayers(const cKolom* kolom, const std::string& oud,
                               const std::string& nieuw, std::string& melding) const;
    void RenameLinkedLayers(const cKolom* kolom, const std::string& oud, const std::string& nieuw);
    bool CreateLayer(cLaagKenmerken* laagSet, const std::string& diepte, const cLaag* kopie,
                     bool openBewerken, bool vraagVolgorde, bool verversen);
    // True while a header-data edit is open; the autosave tick waits for it.
    bool IsEditOpen() const { return m_bBewerkingOpen; }

    // External modules, help and information.
    void OnStartModule();
    void OnHelp();
    void OnAppAbout();
    // The value of a module's "/p": the current method's borehole-log layout,
    // else the profile of the settings.
    std::string GetModulePathParameter() const;
    bool AnyFileChanged() const;
    cVoortgangDlg& GetSplash() { return m_dlgVoortgang; }
    cBestandVoortgang& GetBestandVoortgang() { return m_BestandVoortgang; }

    int GetOpenFileCount() const { return m_nOpenFiles; }
    bool IsAutosaveActive() const;
    QAction* Command(int id) const;
    QWidget* Control(int id) const;

protected:
    void reject() override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void BuildControls();
    void BuildMenu(QMenuBar& menuBalk);
    QAction* AddCommand(QMenu& menu, int id, const QString& tekst);
    void Enable(std::initializer_list<int> ids, bool aan);
    void EnableCommands(std::initializer_list<int> ids, bool aan);
    void Show(std::initializer_list<int> ids, bool zichtbaar);
    void ToonFout();
    void ToonMelding(const std::string& code, platform::Icon icoon);
    // True, after saying so, when the name chosen for a new or saved file is
    // an open file's or one Delvo reads itself.
    bool WeigerNaam(const std::string& pad);
    void AddTab(const std::string& pad);
    // The tab's file name, as the path text it was given.
    std::string TabText(int index) const;
    void ZetTab(int index, const std::string& pad);
    // Opens a file from a copy of it found on disk: listed as open by a run
    // that did not end cleanly, or offered beside it. At the start it says
    // so when the file itself changed after the work copy's run read it.
    void HerstelBestand(const std::string& kopie, const std::string& pad);
    // Names the work copies of the recovered files that were not opened.
    void MeldOverigeWerkbestanden(const std::vector<std::string>& paden);
    // Offers the work copies that no running program holds beside the file,
    // newest first, one after the other: Yes opens that one (given in werk),
    // No offers the next, Cancel opens nothing. No, without asking when
    // there is none, opens the file itself.
    int BiedWerkbestandAan(const std::string& pad, std::string& werk);
    bool m_bHerstellen = false;
    void StartAutosave();
    // Ctrl + the key: the command of the shortcut table, wherever the focus
    // is. False when the key is none of the table's.
    bool RunShortcut(int key);
    // The object-level buttons and menu items; the delete command keeps 1121.
    void SetObjectLevelState(bool naVerwijderen);
    void SetLayerLevelState();
    // Runs a header-data edit of the record of the level (1 to 4) and returns
    // its outcome; the autosave waits meanwhile.
    int RunEditDialog(class cEditKopGegevensDlg& dialoog, int niveau, const std::string& onderwerp);
    // The dates the current object's file holds in part, as the records and
    // as the file hold them; the header boxes and the edit show the latter.
    WaardeVormen OnvolledigeVormen() const;
    std::string Getoond(const std::string& kopGegevens) const;
    // A test command's report: the error text, the overview or the all-right text.
    void ShowTestReport(std::string rapport, int status, const std::string& foutTitel,
                        const std::string& overzichtTitel, const std::string& goedTekst,
                        const std::string& goedTitel);
    // Selects the first layer entry that begins with the text (any case).
    bool SelectLayerEntry(const std::string& begin);
    void SelectColumnEntry(const std::string& tekst);
    void FillColumnList();

    std::string m_sIniPath;
    WindowServices& m_Diensten;
    // Where the files tell of a work copy they could not write.
    cNaDialoogMeldingen m_WerkMeldingen;
    std::unique_ptr<cInstellingen> m_pInstellingen;
    bool m_bStartup = true;
    // The start-up has run (a test may run it before the timer does).
    bool m_bOpgestart = false;
    int m_nFocusLevel = 0;
    bool m_bBewerkingOpen = false;
    bool m_bAutosaveWacht = false;
    int m_bDepthFromLayerEdit = 0;
    int m_bDepthRelNap = 0;
    bool m_bCloseCancelled = false;
    bool m_bExiting = false;
    int m_nOpenFiles = 0;
    std::string m_sKolomgroepKop;

    QTabBar* m_pTabs = nullptr;
    QLabel* m_pMethode = nullptr;
    QListWidget* m_pObjecten = nullptr;
    QLabel* m_pObjectKop = nullptr;
    QComboBox* m_pKolommen = nullptr;
    QLabel* m_pGroepKop = nullptr;
    QLabel* m_pKolomKop = nullptr;
    QListWidget* m_pLagen = nullptr;
    QTimer* m_pAutosave = nullptr;
    std::map<int, QWidget*> m_Controls;
    std::map<int, QAction*> m_Commands;
    QMenu* m_pBestandMenu = nullptr;
    cVoortgangDlg m_dlgVoortgang;
    cBestandVoortgang m_BestandVoortgang;
    // A file is being opened or saved; the window handles events but no commands.
    bool m_bBezig = false;
    // Ends (and is waited for) before the splash it steps goes.
    std::jthread m_SplashThread;
};

} // namespace delvo3
