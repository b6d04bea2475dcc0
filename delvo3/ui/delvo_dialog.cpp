/*
 * Runs the main window: file tabs, the object, column and layer lists, the menu, and the start-up,
 * autosave, save and exit paths. The constructor builds the controls and leaves the settings to
 * Startup(), which a timer runs, so m_pInstellingen is null until then. The selection lives in the
 * widgets: GetCurrentFile(), GetCurrentObject(), GetCurrentColumn() and GetCurrentLayer() look up
 * the model from the chosen row and the level above it. A change runs downwards:
 * UpdateMenuForSelection() fills the objects, OnSelchangeObjectList() the columns and
 * RefreshLists() the layers.
 */
#include "delvo3/ui/delvo_dialog.h"

#include "delvo3/app/module_command.h"
#include "delvo3/app/next_file_number.h"
#include "delvo3/app/settings.h"
#include "delvo3/app/shorten_error_text.h"
#include "delvo3/description/attribute_set.h"
#include "delvo3/description/description_method.h"
#include "delvo3/model/column.h"
#include "delvo3/model/column_group.h"
#include "delvo3/model/data_file.h"
#include "delvo3/model/layer.h"
#include "delvo3/model/path_check.h"
#include "delvo3/model/program_title.h"
#include "delvo3/model/xml_file.h"
#include "delvo3/ui/list_texts.h"
#include "delvo3/ui/program_pictures.h"
#include "delvo3/ui/settings_dialog.h"

#include "platform/file_status.h"
#include "platform/file_version.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/qt_text.h"

#include <QAction>
#include <QApplication>
#include <QByteArray>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

namespace delvo3 {

using platform::ui::fromQString;
using platform::ui::toQString;

namespace {

constexpr std::chrono::milliseconds kStartFoutPauze{1000};
// A filter is a row of pairs, a shown text and its pattern, split by a bar and closed by a double
// bar.
const std::string kFilterNieuw = "Boringen XML bestanden (.xml)|*.xml|Alle bestanden (*.*)|*.*||";
const std::string kFilterOpenen = "Boringen XML bestanden (.xml)|*.xml|Delvo 2 bestanden (.dlv -> "
                                  ".xml)|*.dlv|Alle bestanden (*.*)|*.*||";
const std::string kFilterXml = "Boringen XML bestanden (.xml)|*.xml||";
const std::string kFilterDlv = "Delvo bestanden (.dlv)|*.dlv||";
const std::string kOpenTitel = "Kies in te lezen Delvo bestand(en)";

// The end of the text is put in capitals before it is compared, so einde must be given in
// capitals. The text must be longer than einde: "a.xml" ends on ".XML", but a bare ".xml" does
// not.
bool EindigtOp(const std::string& tekst, std::string_view einde) {
    return tekst.size() > einde.size() &&
           platform::toUpper(std::string_view(tekst).substr(tekst.size() - einde.size())) == einde;
}

QLabel* Kader(const QString& tekst) {
    auto* label = new QLabel(tekst);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// A header text in a sunken box of fixed height, in which a longer text
// scrolls, so the lists below keep their room at any window size. The box
// shows and hides with its text.
class KopKader : public QScrollArea {
public:
    // The height comes in dialog units; the frame at top and bottom is added to it, so the text
    // gets the full height asked for.
    KopKader(QLabel* tekst, int hoogte) {
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setWidgetResizable(true);
        // The box becomes the parent and owner of the label, and widget() returns it from here on,
        // which eventFilter() relies on.
        setWidget(tekst);
        setFixedHeight(platform::ui::DialogUnits().vertical(hoogte) + 2 * frameWidth());
        tekst->installEventFilter(this);
    }

protected:
    // Show() in the dialog works on the label, and this passes it on to the box. The ToParent
    // events are used because a label inside a hidden box gets no plain Show event, so the box
    // could not come back on one.
    bool eventFilter(QObject* object, QEvent* event) override {
        if (object == widget() && event->type() == QEvent::ShowToParent) {
            show();
        } else if (object == widget() && event->type() == QEvent::HideToParent) {
            hide();
        }
        return QScrollArea::eventFilter(object, event);
    }
};

// Dialog units of the header boxes: four lines of the object's, three of the others.
constexpr int kObjectKopHoogte = 32;
constexpr int kKopHoogte = 24;

// The small buttons beside the header texts that edit them.
QPushButton* KleineKnop(const QString& tekst) {
    auto* knop = new QPushButton(tekst);
    knop->setFixedWidth(platform::ui::DialogUnits().horizontal(20));
    return knop;
}

} // namespace

// The dialog passes itself to m_WerkMeldingen as the main window; since it runs modal, it would
// otherwise count as an open dialog and hold the reports back for good.
CDelvoDlg::CDelvoDlg(std::string iniPad, WindowServices& diensten, QWidget* parent)
    : QDialog(parent), m_sIniPath(std::move(iniPad)), m_Diensten(diensten),
      m_WerkMeldingen(diensten.meldingen(), this), m_BestandVoortgang([this](bool bezig) {
          // m_bBezig makes OnAutosave() leave out its tick while a file is being read or saved,
          // and the planner is told the same through setHeld().
          m_bBezig = bezig;
          m_Diensten.planner().setHeld(bezig);
      }) {
    setWindowTitle(toQString(ProgramWindowTitle));
    setWindowIcon(QIcon(MaakPlaatje(IDB_ICOON)));
    BuildControls();
    m_dlgVoortgang.Start(10, true);
    // The thread works on m_dlgVoortgang through a plain pointer, so that member must outlive the
    // thread; a std::jthread joins when it is destroyed.
    m_SplashThread = std::jthread(SplashProgressThread, &m_dlgVoortgang);
    m_pAutosave = new QTimer(this);
    connect(m_pAutosave, &QTimer::timeout, this, &CDelvoDlg::OnAutosave);
    // Start-up waits for the event loop. The test covers a Startup() that was called directly
    // before the timer fired.
    QTimer::singleShot(kStartupDelayMs, this, [this] {
        if (!m_bOpgestart) {
            Startup();
        }
    });
}

CDelvoDlg::~CDelvoDlg() {
    // There are no settings when start-up did not run or stopped at a read-only ini file; then
    // there is nothing to clean up.
    if (m_pInstellingen != nullptr) {
        // The files outlive the progress window; their last work copies go unreported.
        m_pInstellingen->SetVoortgang(nullptr);
        // With an error code, a reserve file that is missing or cannot be removed is passed over
        // instead of throwing out of the destructor.
        std::error_code fout;
        std::filesystem::remove(platform::toNativePath(m_pInstellingen->GetIniPath() +
                                                       std::string(kIniReserveExtensie)),
                                fout);
    }
}

// Enters the action under its id, so that Command(), EnableCommands() and RunCommand() can find
// it. The caller connects the action returned; a second action under the same id would take the
// first one's place in the map.
QAction* CDelvoDlg::AddCommand(QMenu& menu, int id, const QString& tekst) {
    QAction* actie = menu.addAction(tekst);
    m_Commands[id] = actie;
    return actie;
}

// Actions that are enabled, disabled or run by id must be made here through AddCommand(), as their
// pointers are used unchecked later. The part of a text after a tab is only shown as a shortcut
// and binds no key by itself; keys reach a command through RunShortcut().
void CDelvoDlg::BuildMenu(QMenuBar& menuBalk) {
    m_pBestandMenu = menuBalk.addMenu("&Bestand");
    QMenu& bestand = *m_pBestandMenu;
    connect(AddCommand(bestand, ID_FILE_NEW, "&Nieuw...\tCtrl+N"), &QAction::triggered, this,
            &CDelvoDlg::OnFileNew);
    connect(AddCommand(bestand, ID_FILE_OPEN, "&Openen...\tCtrl+O"), &QAction::triggered, this,
            &CDelvoDlg::OnFileOpen);
    connect(AddCommand(bestand, ID_FILE_CLOSE, "&Sluiten"), &QAction::triggered, this,
            &CDelvoDlg::OnFileClose);
    connect(AddCommand(bestand, ID_FILE_CLOSE_ALL, "Alles sl&uiten"), &QAction::triggered, this,
            &CDelvoDlg::OnFileCloseAll);
    bestand.addSeparator();
    connect(AddCommand(bestand, ID_IMPORT_HEADER_DATA, "&Kopgegevens importeren"),
            &QAction::triggered, this, &CDelvoDlg::OnImportHeaderData);
    bestand.addSeparator();
    connect(AddCommand(bestand, ID_FILE_SAVE, "O&pslaan\tCtrl+S"), &QAction::triggered, this,
            &CDelvoDlg::OnFileSave);
    connect(AddCommand(bestand, ID_FILE_SAVE_AS, "Ops&laan als..."), &QAction::triggered, this,
            &CDelvoDlg::OnFileSaveAs);
    connect(AddCommand(bestand, ID_FILE_SAVE_ALL, "All&es opslaan"), &QAction::triggered, this,
            &CDelvoDlg::OnFileSaveAll);
    bestand.addSeparator();
    connect(AddCommand(bestand, ID_TEST_FILE, "&Testen\tCtrl+T"), &QAction::triggered, this,
            &CDelvoDlg::OnTestFile);
    bestand.addSeparator();
    connect(AddCommand(bestand, ID_SETTINGS, "&Instellingen...\tCtrl+I"), &QAction::triggered, this,
            &CDelvoDlg::OnSettings);
    bestand.addSeparator();
    const std::array<int, 4> recent{ID_RECENT_1, ID_RECENT_2, ID_RECENT_3, ID_RECENT_4};
    // The numbers run from 1, as shown and as GetRecentFile() takes them, and the array from 0.
    // The texts hold just the number until RebuildRecentFileMenu() adds the paths. The lambda
    // keeps n and not a path, so the path is looked up at the click.
    for (int n = 1; n <= 4; ++n) {
        QAction* actie =
            AddCommand(bestand, recent[static_cast<std::size_t>(n - 1)], QString("&%1 ").arg(n));
        connect(actie, &QAction::triggered, this, [this, n] { OpenRecentFile(n); });
    }
    bestand.addSeparator();
    connect(AddCommand(bestand, ID_APP_EXIT, "&Afsluiten"), &QAction::triggered, this,
            &CDelvoDlg::OnAppExit);

    QMenu& object = *menuBalk.addMenu("&Object");
    connect(AddCommand(object, ID_OBJECT_ADD, "&Toevoegen..."), &QAction::triggered, this,
            &CDelvoDlg::OnAddObject);
    connect(AddCommand(object, ID_OBJECT_DELETE, "&Verwijderen"), &QAction::triggered, this,
            &CDelvoDlg::OnDeleteObject);
    connect(AddCommand(object, ID_OBJECT_RENAME, "Sleutel &object wijzigen..."),
            &QAction::triggered, this, &CDelvoDlg::OnChangeObjectKey);
    connect(AddCommand(object, ID_OBJECT_EDIT, "Algemene gegevens &bewerken..."),
            &QAction::triggered, this, &CDelvoDlg::OnEditHeaderData);
    connect(AddCommand(object, ID_OBJECT_TEST_HEADER, "&Algemene gegevens testen"),
            &QAction::triggered, this, &CDelvoDlg::OnTestHeaderData);
    connect(AddCommand(object, ID_OBJECT_TEST, "&Geheel object testen\tCtrl+B"),
            &QAction::triggered, this, &CDelvoDlg::OnTestObject);
    QMenu& groep = *menuBalk.addMenu("Kolom&groep");
    connect(AddCommand(groep, ID_GROUP_EDIT, "Kolomgroepgegevens &bewerken..."),
            &QAction::triggered, this, &CDelvoDlg::OnEditColumnGroupData);
    connect(AddCommand(groep, ID_GROUP_TEST_HEADER, "Kolomgroepgegevens &testen"),
            &QAction::triggered, this, &CDelvoDlg::OnTestColumnGroupData);
    connect(AddCommand(groep, ID_GROUP_TEST, "&Gehele kolomgroep testen"), &QAction::triggered,
            this, &CDelvoDlg::OnTestWholeColumnGroup);
    QMenu& kolom = *menuBalk.addMenu("&Kolom");
    connect(AddCommand(kolom, ID_COLUMN_ADD, "&Toevoegen"), &QAction::triggered, this,
            &CDelvoDlg::OnAddColumn);
    connect(AddCommand(kolom, ID_COLUMN_DELETE, "&Verwijderen"), &QAction::triggered, this,
            &CDelvoDlg::OnRemoveColumn);
    connect(AddCommand(kolom, ID_COLUMN_RENAME, "&Sleutel kolom wijzigen..."), &QAction::triggered,
            this, &CDelvoDlg::OnChangeColumnKey);
    connect(AddCommand(kolom, ID_COLUMN_EDIT, "Kolomgegevens &bewerken..."), &QAction::triggered,
            this, &CDelvoDlg::OnEditColumnData);
    connect(AddCommand(kolom, ID_COLUMN_TEST_HEADER, "Kolomgegevens t&esten"), &QAction::triggered,
            this, &CDelvoDlg::OnTestColumnData);
    connect(AddCommand(kolom, ID_COLUMN_TEST, "&Gehele kolom testen\tCtrl+K"), &QAction::triggered,
            this, &CDelvoDlg::OnTestWholeColumn);
    QMenu& laag = *menuBalk.addMenu("&Laag");
    connect(AddCommand(laag, ID_LAYER_ADD, "&Toevoegen..."), &QAction::triggered, this,
            &CDelvoDlg::OnAddLayer);
    connect(AddCommand(laag, ID_LAYER_DELETE, "&Verwijderen"), &QAction::triggered, this,
            &CDelvoDlg::OnDeleteLayer);
    connect(AddCommand(laag, ID_LAYER_RENAME, "&Sleutel laag wijzigen..."), &QAction::triggered,
            this, &CDelvoDlg::OnChangeLayerKey);
    connect(AddCommand(laag, ID_LAYER_EDIT, "Laaggegevens &bewerken..."), &QAction::triggered, this,
            &CDelvoDlg::OnEditLayerData);
    connect(AddCommand(laag, ID_LAYER_TEST_HEADER, "Laaggegevens t&esten"), &QAction::triggered,
            this, &CDelvoDlg::OnTestLayerData);
    QMenu& help = *menuBalk.addMenu("&Help");
    connect(AddCommand(help, ID_START_MODULE, "&Start module..."), &QAction::triggered, this,
            &CDelvoDlg::OnStartModule);
    help.addSeparator();
    connect(AddCommand(help, ID_HELP, "&Help..."), &QAction::triggered, this, &CDelvoDlg::OnHelp);
    connect(AddCommand(help, ID_APP_ABOUT, "&Info over Delvo 2007..."), &QAction::triggered, this,
            &CDelvoDlg::OnAppAbout);
}

// Works in three steps that must stay in this order: make and lay out the widgets, enter them in
// m_Controls, then connect them. The helper knop() finds its button by id in that map, so the
// entry has to be there before the call.
void CDelvoDlg::BuildControls() {
    auto* hoofd = new QVBoxLayout(this);
    auto* menuBalk = new QMenuBar(this);
    BuildMenu(*menuBalk);
    hoofd->setMenuBar(menuBalk);

    m_pTabs = new QTabBar;
    m_pTabs->setExpanding(false);
    // A path too long for its tab loses its start, so the file name at the end stays readable.
    m_pTabs->setElideMode(Qt::ElideLeft);
    // A tab picked by the user comes in here. Code that picks one itself, in AddTab() and
    // OnFileClose(), blocks this signal and calls UpdateMenuForSelection() when its own state is
    // in order.
    connect(m_pTabs, &QTabBar::currentChanged, this, [this] { UpdateMenuForSelection(); });
    hoofd->addWidget(m_pTabs);

    auto* algemeen = new QGroupBox("Algemene gegevens");
    auto* raster = new QGridLayout(algemeen);
    m_pMethode = new QLabel;
    raster->addWidget(m_pMethode, 0, 0, 1, 3);

    auto* nummers = new QGroupBox("Object nummers");
    auto* nummerLayout = new QVBoxLayout(nummers);
    m_pObjecten = new QListWidget;
    // The list sorts its rows itself, so a row number says nothing about the position in
    // m_Kinderen; GetCurrentObject() therefore searches by the text of the row.
    m_pObjecten->setSortingEnabled(true);
    m_pObjecten->setMinimumWidth(platform::ui::DialogUnits().horizontal(80));
    nummerLayout->addWidget(m_pObjecten);
    auto* objectKnoppen = new QHBoxLayout;
    auto* toevoegen = new QPushButton("To&evoegen");
    auto* verwijderen = new QPushButton("Ver&wijderen");
    objectKnoppen->addWidget(toevoegen);
    objectKnoppen->addWidget(verwijderen);
    nummerLayout->addLayout(objectKnoppen);
    raster->addWidget(nummers, 1, 0, 6, 1);

    m_pObjectKop = Kader("Object kopgegevens");
    auto* objectBewerken = KleineKnop("&A");
    raster->addWidget(new KopKader(m_pObjectKop, kObjectKopHoogte), 1, 1);
    raster->addWidget(objectBewerken, 1, 2, Qt::AlignTop | Qt::AlignLeft);

    m_pKolommen = new QComboBox;
    raster->addWidget(m_pKolommen, 2, 1);
    auto* kolomKnoppen = new QHBoxLayout;
    auto* kolomToevoegen = new QPushButton("Toev. Filter");
    auto* kolomVerwijderen = new QPushButton("Verw. Filter");
    kolomKnoppen->addWidget(kolomToevoegen);
    kolomKnoppen->addWidget(kolomVerwijderen);
    raster->addLayout(kolomKnoppen, 2, 2);

    m_pGroepKop = Kader("Kolomgroep kopgegevens");
    auto* groepBewerken = KleineKnop("&G");
    raster->addWidget(new KopKader(m_pGroepKop, kKopHoogte), 3, 1);
    raster->addWidget(groepBewerken, 3, 2, Qt::AlignTop | Qt::AlignLeft);

    m_pKolomKop = Kader("Kolom kopgegevens");
    auto* kolomBewerken = KleineKnop("&I");
    raster->addWidget(new KopKader(m_pKolomKop, kKopHoogte), 4, 1);
    raster->addWidget(kolomBewerken, 4, 2, Qt::AlignTop | Qt::AlignLeft);

    // The column keeps its layers in depth order; the list shows that order.
    m_pLagen = new QListWidget;
    // A fixed-width font keeps keys that are filled out with spaces in line; GetCurrentLayer()
    // strips those spaces again.
    m_pLagen->setFont(QFont("Monospace"));
    m_pLagen->setMinimumSize(platform::ui::DialogUnits().toPixels(QSize(240, 100)));
    raster->addWidget(m_pLagen, 5, 1, 2, 1);
    auto* laagKnoppen = new QVBoxLayout;
    auto* laagToevoegen = new QPushButton("&Toevoegen");
    auto* laagVerwijderen = new QPushButton("&Verwijderen");
    auto* aanvullen = new QPushButton("Aanv&ullen");
    laagKnoppen->addWidget(laagToevoegen);
    laagKnoppen->addWidget(laagVerwijderen);
    laagKnoppen->addWidget(aanvullen);
    laagKnoppen->addStretch();
    raster->addLayout(laagKnoppen, 5, 2, 2, 1);
    raster->setColumnStretch(1, 1);
    raster->setRowStretch(5, 1);
    hoofd->addWidget(algemeen, 1);

    // Stays hidden and has no slot of its own. UpdateMenuState() switches it on and off, and
    // keyPressEvent() reads that state to decide whether Enter does anything.
    auto* enter = new QPushButton(this);
    enter->setDefault(true);
    enter->hide();

    // The three header entries name the labels and not the boxes around them: hiding a label hides
    // its box through the event filter of KopKader.
    m_Controls = {{IDC_FILE_TAB, m_pTabs},
                  {IDC_METHOD_NAME, m_pMethode},
                  {IDC_OBJECT_LIST, m_pObjecten},
                  {IDC_OBJECT_ADD, toevoegen},
                  {IDC_OBJECT_DELETE, verwijderen},
                  {IDC_OBJECT_HEADER, m_pObjectKop},
                  {IDC_OBJECT_EDIT, objectBewerken},
                  {IDC_COLUMN_LIST, m_pKolommen},
                  {IDC_GROUP_HEADER, m_pGroepKop},
                  {IDC_GROUP_EDIT, groepBewerken},
                  {IDC_COLUMN_HEADER, m_pKolomKop},
                  {IDC_COLUMN_EDIT, kolomBewerken},
                  {IDC_COLUMN_ADD, kolomToevoegen},
                  {IDC_COLUMN_DELETE, kolomVerwijderen},
                  {IDC_LAYER_LIST, m_pLagen},
                  {IDC_LAYER_ADD, laagToevoegen},
                  {IDC_LAYER_DELETE, laagVerwijderen},
                  {IDC_LAYER_SUPPLEMENT, aanvullen},
                  {IDC_ENTER, enter}};

    // The lists see the focus and the keys before the dialog does, so the filter is what lets
    // eventFilter() note the focused list and catch the shortcuts.
    for (QWidget* lijst : {static_cast<QWidget*>(m_pObjecten), static_cast<QWidget*>(m_pLagen),
                           static_cast<QWidget*>(m_pKolommen)}) {
        lijst->installEventFilter(this);
    }
    connect(m_pObjecten, &QListWidget::currentRowChanged, this,
            [this] { OnSelchangeObjectList(); });
    // Another column starts with its first layer selected.
    connect(m_pKolommen, &QComboBox::currentIndexChanged, this, [this] { RefreshLists(0); });
    connect(m_pLagen, &QListWidget::currentRowChanged, this, [this] { m_nFocusLevel = 2; });
    // The cast is unchecked: an id passed here must stand for a push button in m_Controls.
    const auto knop = [this](int id, void (CDelvoDlg::*opdracht)()) {
        connect(static_cast<QPushButton*>(Control(id)), &QPushButton::clicked, this, opdracht);
    };
    knop(IDC_OBJECT_ADD, &CDelvoDlg::OnAddObject);
    knop(IDC_OBJECT_DELETE, &CDelvoDlg::OnDeleteObject);
    knop(IDC_OBJECT_EDIT, &CDelvoDlg::OnEditHeaderData);
    knop(IDC_GROUP_EDIT, &CDelvoDlg::OnEditColumnGroupData);
    knop(IDC_COLUMN_EDIT, &CDelvoDlg::OnEditColumnData);
    knop(IDC_COLUMN_ADD, &CDelvoDlg::OnAddColumn);
    knop(IDC_COLUMN_DELETE, &CDelvoDlg::OnRemoveColumn);
    knop(IDC_LAYER_ADD, &CDelvoDlg::OnAddLayer);
    knop(IDC_LAYER_DELETE, &CDelvoDlg::OnDeleteLayer);
    knop(IDC_LAYER_SUPPLEMENT, &CDelvoDlg::OnSupplementLayers);
    connect(m_pObjecten, &QListWidget::itemDoubleClicked, this, &CDelvoDlg::OnEditHeaderData);
    connect(m_pLagen, &QListWidget::itemDoubleClicked, this, &CDelvoDlg::OnEditLayerData);
}

// Null for an unknown id. EnableCommands() and RunCommand() use the result without a test, so they
// may only get ids that BuildMenu() has entered.
QAction* CDelvoDlg::Command(int id) const {
    const auto gevonden = m_Commands.find(id);
    return gevonden == m_Commands.end() ? nullptr : gevonden->second;
}

// Null for an unknown id. Enable() and Show() use the result without a test, so their lists may
// only hold ids that BuildControls() has entered.
QWidget* CDelvoDlg::Control(int id) const {
    const auto gevonden = m_Controls.find(id);
    return gevonden == m_Controls.end() ? nullptr : gevonden->second;
}

void CDelvoDlg::Enable(std::initializer_list<int> ids, bool aan) {
    for (int id : ids) {
        Control(id)->setEnabled(aan);
    }
}

void CDelvoDlg::EnableCommands(std::initializer_list<int> ids, bool aan) {
    for (int id : ids) {
        Command(id)->setEnabled(aan);
    }
}

void CDelvoDlg::Show(std::initializer_list<int> ids, bool zichtbaar) {
    for (int id : ids) {
        Control(id)->setVisible(zichtbaar);
    }
}

// ---- start-up, autosave, closing ----

void CDelvoDlg::Startup() {
    // Set before anything else, because the message boxes below run an event loop of their own, in
    // which a start-up timer still pending could fire and start all this again.
    m_bOpgestart = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_pInstellingen = std::make_unique<cInstellingen>(m_sIniPath, m_Diensten.meldingen());
    // The planner, the sink for reports on work copies and the progress object are handed over
    // before the first file is opened further down.
    m_pInstellingen->SetUitstel(&m_Diensten.planner());
    m_pInstellingen->SetWerkMeldingen(&m_WerkMeldingen);
    m_pInstellingen->SetVoortgang(&m_BestandVoortgang);
    QApplication::restoreOverrideCursor();
    const std::string iniPad = m_pInstellingen->GetIniPath();
    // An ini file that does not exist yet is no obstacle; one that exists and is read-only ends
    // the program here.
    if (platform::fileExists(platform::toNativePath(iniPad)) &&
        platform::isReadOnly(platform::toNativePath(iniPad))) {
        // The splash has gone by the time the message shows.
        std::this_thread::sleep_for(kStartFoutPauze);
        m_Diensten.meldingen().show(
            "Het initialisatiebestand " + iniPad + " is read only gemerkt.\n\n" +
                std::string(ProgramTitle) + " kan niet opstarten met een read only .ini-bestand.",
            std::string(ProgramTitle), platform::Buttons::Ok, platform::Icon::Error);
        // Dropped before the dialog ends, so the destructor leaves out its clean-up.
        m_pInstellingen.reset();
        done(kResultIniReadOnly);
        return;
    }
    m_nOpenFiles = 0;
    m_nFocusLevel = 0;
    m_bExiting = false;
    // Called twice on purpose of order: the second call wins for the controls both name, while one
    // that only the first names, such as the object list, stays enabled.
    UpdateMenuState(true);
    UpdateMenuState(false);
    // An error in the settings is shown but does not stop the start-up.
    if (!m_pInstellingen->m_sFoutCode.empty()) {
        ToonFout();
    }
    RebuildRecentFileMenu();
    QTimer::singleShot(kRaiseDelayMs, this, [this] { raise(); });
    if (m_pInstellingen->m_bAutomatischeBackup) {
        StartAutosave();
    }
    // Until here OnAppExit() does nothing, and making or opening a file is refused. The recovery
    // below comes after it.
    m_bStartup = false;
    raise();
    // A list still present means that the last run did not close its files; a normal start ends
    // here.
    const std::string openBestanden = m_pInstellingen->GetOpenFiles();
    if (openBestanden.empty()) {
        return;
    }
    m_Diensten.meldingen().show(
        std::string(ProgramTitle) +
            " is de laatste keer niet correct afgesloten. Er zijn mogelijk reservekopie\xEBn "
            "bewaard.\n\nDelvo zal deze reservekopie\xEBn openen. U kunt deze bestanden opslaan "
            "onder de oorspronkelijke naam door 'Opslaan Als...' te kiezen in het menu "
            "'Bestand'.",
        std::string(ProgramTitle), platform::Buttons::Ok, platform::Icon::Warning);
    // The stored list is emptied before the files are opened again; the paths to recover are in
    // the local copy.
    m_pInstellingen->ClearOpenFiles();
    std::string rest = openBestanden;
    std::vector<std::string> hersteld;
    // Paths are taken from the end, each one standing behind a tab. With a.xml and b.xml listed,
    // the first round takes b.xml and cuts the text off before its tab, and the second takes
    // a.xml. Text without a tab is no entry and ends the loop.
    while (!rest.empty()) {
        const auto tab = rest.rfind('\t');
        if (tab == std::string::npos) {
            break;
        }
        std::string pad = rest.substr(tab + 1);
        // The line end that closes an entry is no part of the path.
        if (!pad.empty() && pad.back() == '\n') {
            pad.pop_back();
        }
        // The tab goes too, so each round makes the text shorter and the loop comes to an end,
        // also when the path is skipped below.
        rest.resize(tab);
        // Listed by two runs that both ended: opened once, the other's work is named below.
        if (std::find(hersteld.begin(), hersteld.end(), pad) != hersteld.end()) {
            continue;
        }
        hersteld.push_back(pad);
        // The newest copy: a work copy no running program holds (written
        // whole, so the one kept while the next was written is older), else
        // the file itself, whose backup is older still. A work copy exists
        // only while changes are unsaved.
        std::vector<std::string> kandidaten = VerlatenWerkbestanden(pad);
        kandidaten.push_back(pad);
        kandidaten.push_back(pad + std::string(kReserveExtensie));
        for (const std::string& kandidaat : kandidaten) {
            if (platform::fileExists(platform::toNativePath(kandidaat))) {
                // The newest copy is taken already: nothing to offer.
                m_bHerstellen = true;
                // While m_bHerstellen is set, OpenDataFile() does not offer work copies and
                // HerstelBestand() checks whether the file has changed on disk since. The first
                // candidate that exists ends the search, even if opening it fails.
                HerstelBestand(kandidaat, pad);
                m_bHerstellen = false;
                break;
            }
        }
    }
    // Comes after the loop, when the copies that could be opened have been.
    MeldOverigeWerkbestanden(hersteld);
}

// Asks VerlatenWerkbestanden() anew for each recovered path, so the list shows what is left at
// this moment. Nothing is shown when no path has a copy left.
void CDelvoDlg::MeldOverigeWerkbestanden(const std::vector<std::string>& paden) {
    std::string lijst;
    for (const std::string& pad : paden) {
        for (const std::string& werk : VerlatenWerkbestanden(pad)) {
            lijst += werk + "\n";
        }
    }
    if (lijst.empty()) {
        return;
    }
    // One window holds one copy of a file: the others wait for the next opening.
    m_Diensten.meldingen().show(
        "Er zijn meer werkbestanden bewaard dan er nu geopend konden worden:\n\n" + lijst +
            "\nElk bevat mogelijk wijzigingen die niet zijn opgeslagen. Ze worden u een voor een "
            "aangeboden wanneer u het bestand opnieuw opent (eerst 'Sluiten', dan 'Openen...'); "
            "tot dan blijven ze staan.",
        std::string(ProgramTitle), platform::Buttons::Ok, platform::Icon::Warning);
}

// Goes through the left work copies until one is not answered with No. The answer is then returned
// with werk set to that copy, so werk is filled on Cancel too. No comes back when there are no
// copies or all were declined, and werk is then untouched. With two copies, No on the first and
// Yes on the second gives Yes and the second path.
int CDelvoDlg::BiedWerkbestandAan(const std::string& pad, std::string& werk) {
    // A running program writes its own and removes it itself. Every other
    // one is offered, however old: it may be the only copy of a run's work,
    // also when the file was saved after it.
    for (const std::string& kopie : VerlatenWerkbestanden(pad)) {
        // The sentence on a later change is added only when the copy has a version and the file on
        // disk differs from it; without a version the question leaves it out.
        const auto versie = WerkVersie(kopie);
        const bool daarnaGewijzigd =
            versie && platform::changedOnDisk(platform::toNativePath(pad), *versie);
        const int antwoord = m_Diensten.meldingen().show(
            "Naast " + pad +
                " staat een werkbestand van een eerdere sessie die niet is "
                "afgesloten:\n" +
                kopie + "\n\nHet bevat mogelijk wijzigingen die niet zijn opgeslagen." +
                (daarnaGewijzigd ? " Het bestand zelf is daarna nog gewijzigd." : "") +
                "\n\nWilt u het werkbestand openen? Bij 'Nee' wordt het volgende werkbestand "
                "aangeboden, of anders het bestand zelf geopend; het werkbestand blijft dan staan "
                "en wordt bij het volgende openen weer aangeboden.",
            std::string(ProgramTitle), platform::Buttons::YesNoCancel, platform::Icon::Question);
        if (antwoord != platform::AnswerNo) {
            werk = kopie;
            return antwoord;
        }
    }
    return platform::AnswerNo;
}

// Opens kopie on behalf of pad. A file that is not .DLV goes through OpenDataFile(), which works
// out the data file's name from the copy's; for a .DLV file pad is passed along explicitly. Called
// at start-up and after the user took a copy that was offered, with m_bHerstellen telling the two
// apart.
void CDelvoDlg::HerstelBestand(const std::string& kopie, const std::string& pad) {
    if (!EindigtOp(pad, ".DLV")) {
        OpenDataFile(kopie);
    } else if (m_pInstellingen->OpenTextFileAsIs(kopie, pad)) {
        // A text file stays one: converting it would write a file unasked.
        AddTab(m_pInstellingen->GetLaatstGeopend());
    } else {
        ToonFout();
        return;
    }
    // Offered on opening, the question said so already.
    const cBestand* bestand = m_bHerstellen ? m_pInstellingen->GetFile(pad) : nullptr;
    const auto versie = WerkVersie(kopie);
    // The warning needs all of this: recovery at start-up, the file open with a work copy of its
    // own, a known version of that copy, and a file on disk that differs from it.
    if (bestand == nullptr || !bestand->HeeftEigenWerkbestand() || !versie ||
        !platform::changedOnDisk(platform::toNativePath(pad), *versie)) {
        return;
    }
    m_Diensten.meldingen().show(
        "Het bestand " + pad + " is op schijf gewijzigd nadat het werkbestand " + kopie +
            " begon, door een ander programma of venster.\n\nHet werkbestand is geopend. Slaat u "
            "het op onder " +
            pad +
            ", dan wordt eerst gevraagd of u die wijzigingen wilt "
            "overschrijven; met 'Opslaan als...' bewaart u het onder een andere naam.",
        std::string(ProgramTitle), platform::Buttons::Ok, platform::Icon::Warning);
}

// Takes the last path off the stored list and writes the shortened list back at once, so repeated
// calls work through it from the end. The result is empty when no tab is left in the text.
std::string CDelvoDlg::TakeLastOpenFile() {
    std::string tekst = m_pInstellingen->GetOpenFiles();
    const auto tab = tekst.rfind('\t');
    if (tab == std::string::npos) {
        // Not written by us: nothing to take, and the list ends here.
        m_pInstellingen->ClearOpenFiles();
        m_pInstellingen->Write();
        return {};
    }
    std::string pad = tekst.substr(tab + 1);
    if (!pad.empty()) {
        // The last character of an entry closes it and is no part of the path.
        pad.pop_back();
    }
    tekst.resize(tab);
    m_pInstellingen->SetOpenFiles(tekst);
    m_pInstellingen->Write();
    return pad;
}

void CDelvoDlg::StartAutosave() {
    // The interval is multiplied by kMinuteMs because QTimer counts in milliseconds. Starting a
    // timer that already runs begins its interval anew.
    m_pAutosave->start(m_pInstellingen->GetBackupInterval() * kMinuteMs);
}

void CDelvoDlg::OnSettings() {
    // The dialog gets the live settings object. After anything but OK the keys are read again, so
    // that what was changed in that object does not stay.
    cInstellingenDlg dialoog(m_pInstellingen.get(), m_Diensten.meldingen(), this);
    if (dialoog.exec() != QDialog::Accepted) {
        m_pInstellingen->ReadKeys();
        return;
    }
    m_pInstellingen->Write();
    // Stopped in any case, so that switching autosave off takes effect; if it is on, it starts
    // again with the interval just chosen.
    m_pAutosave->stop();
    if (m_pInstellingen->m_bAutomatischeBackup) {
        StartAutosave();
    }
}

bool CDelvoDlg::IsAutosaveActive() const {
    return m_pAutosave->isActive();
}

void CDelvoDlg::OnAutosave() {
    // A file is being saved or read: this tick is left out.
    if (m_bBezig) {
        return;
    }
    // While an edit is open no work copy is begun; the tick is not dropped but noted in
    // m_bAutosaveWacht.
    if (m_bBewerkingOpen) {
        m_bAutosaveWacht = true;
        return;
    }
    // A file without unsaved changes is on disk as it is: a work copy of it
    // would be taken for changes at the start after a crash.
    if (cBestand* bestand = GetCurrentFile(); bestand != nullptr && bestand->m_bGewijzigd) {
        // A tick serves the file of the current tab, and the writing itself is left to the
        // deferred save.
        bestand->StartDeferredSave();
    }
}

// QDialog calls this on Escape and when its window is closed. It does nothing, so that neither
// gets past the questions OnAppExit() asks about unsaved files.
void CDelvoDlg::reject() {}

void CDelvoDlg::closeEvent(QCloseEvent* event) {
    // The event is refused whatever follows: the window ends through done() in OnAppExit(), and
    // only if no file's closing was cancelled.
    event->ignore();
    OnAppExit();
}

void CDelvoDlg::OnAppExit() {
    // Closing the window during start-up has no effect.
    if (m_bStartup) {
        return;
    }
    m_bCloseCancelled = false;
    m_bExiting = true;
    // Each call closes one tab and lowers m_nOpenFiles, or sets m_bCloseCancelled, so the loop
    // ends either way. After a Cancel the files closed before it stay closed, and the window goes
    // on with the rest.
    while (m_nOpenFiles > 0 && !m_bCloseCancelled) {
        OnFileClose();
    }
    m_bExiting = false;
    if (!m_bCloseCancelled) {
        // A cancelled exit leaves the autosave running; only a real end stops it.
        m_pAutosave->stop();
        done(0);
    }
}

void CDelvoDlg::keyPressEvent(QKeyEvent* event) {
    // Swallowed here, so Escape does not reach QDialog.
    if (event->key() == Qt::Key_Escape) {
        return;
    }
    // Enter is dealt with here and goes no further, as QDialog would click its default button;
    // what it edits is chosen in OnEnterKey().
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        event->modifiers() == Qt::NoModifier) {
        if (Control(IDC_ENTER)->isEnabled()) {
            OnEnterKey();
        }
        return;
    }
    if (event->modifiers() == Qt::ControlModifier && RunShortcut(event->key())) {
        return;
    }
    QDialog::keyPressEvent(event);
}

bool CDelvoDlg::eventFilter(QObject* object, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        // Whoever has the focus says what Enter edits; the column list, which
        // the user picks a column with, stands for the column.
        if (object == m_pObjecten) {
            m_nFocusLevel = FOCUS_OBJECT_LIST;
        } else if (object == m_pLagen) {
            m_nFocusLevel = FOCUS_LAYER_LIST;
        } else if (object == m_pKolommen) {
            m_nFocusLevel = FOCUS_COLUMN;
        }
    } else if (event->type() == QEvent::KeyPress && object != m_pKolommen) {
        // Returning true keeps the key from the list. Passed on, it could travel up to
        // keyPressEvent() and run the command a second time.
        const auto* toets = static_cast<QKeyEvent*>(event);
        if (toets->modifiers() == Qt::ControlModifier && RunShortcut(toets->key())) {
            return true;
        }
    }
    return QDialog::eventFilter(object, event);
}

// True means that the key belongs to a command and has been handled; the callers then pass it to
// nobody else. The caller tests for Ctrl, as only the key itself is looked up here.
bool CDelvoDlg::RunShortcut(int key) {
    static const std::map<int, int> kSneltoetsen{
        {Qt::Key_B, ID_OBJECT_TEST}, {Qt::Key_I, ID_SETTINGS},  {Qt::Key_N, ID_FILE_NEW},
        {Qt::Key_O, ID_FILE_OPEN},   {Qt::Key_S, ID_FILE_SAVE}, {Qt::Key_T, ID_TEST_FILE}};
    const auto gevonden = kSneltoetsen.find(key);
    if (gevonden == kSneltoetsen.end()) {
        return false;
    }
    // Ctrl+T is "&Testen" wherever the focus is, as the menu shows it.
    RunCommand(gevonden->second);
    return true;
}

void CDelvoDlg::RunCommand(int id) {
    // The signal is emitted directly, so the connected method runs whatever the enabled state of
    // the action is; QAction::trigger() would do nothing on a disabled one.
    Q_EMIT Command(id)->triggered(false);
}

void CDelvoDlg::OnEnterKey() {
    // The level is remembered and not asked from the widget that has the focus now, so Enter still
    // edits the last list used after the focus has moved elsewhere.
    switch (m_nFocusLevel) {
    case FOCUS_OBJECT_LIST:
        RunCommand(ID_OBJECT_EDIT);
        break;
    case FOCUS_LAYER_LIST:
        RunCommand(ID_LAYER_EDIT);
        break;
    case FOCUS_COLUMN:
        RunCommand(ID_COLUMN_EDIT);
        break;
    default:
        break;
    }
}

// ---- external modules, help and information ----

bool CDelvoDlg::AnyFileChanged() const {
    for (int index = 0; index < m_pTabs->count(); ++index) {
        const cBestand* bestand = m_pInstellingen->GetFile(TabText(index));
        if (bestand != nullptr && bestand->m_bGewijzigd) {
            return true;
        }
    }
    return false;
}

// The m_sOpmaak of the current file's description method goes first. Without a file, without a
// method or with that text empty, the borehole log profile from the settings is taken.
std::string CDelvoDlg::GetModulePathParameter() const {
    const cBestand* bestand = GetCurrentFile();
    if (bestand != nullptr && bestand->GetBeschrijvingsMethode() != nullptr &&
        !bestand->GetBeschrijvingsMethode()->m_sOpmaak.empty()) {
        return bestand->GetBeschrijvingsMethode()->m_sOpmaak;
    }
    return m_pInstellingen->GetBoreholeLogProfile();
}

void CDelvoDlg::OnStartModule() {
    // An empty result means that no module was chosen.
    const auto keuze = m_Diensten.kiesModule(*m_pInstellingen);
    if (!keuze) {
        return;
    }
    // Saving is offered first because the module gets only the file's name and so has to read it
    // from disk. The question comes if a file in any tab has changes; after No the module starts
    // all the same.
    if (m_nOpenFiles > 0 && AnyFileChanged() &&
        m_Diensten.meldingen().show("Bestanden opslaan voordat de module gestart wordt",
                                    std::string(ProgramTitle) + ": starten module",
                                    platform::Buttons::YesNo,
                                    platform::Icon::Question) == platform::AnswerYes) {
        OnFileSaveAll();
    }
    // File and object stay empty when none is selected; the module is started with what there is.
    ModuleGegevens gegevens;
    if (const cBestand* bestand = GetCurrentFile()) {
        gegevens.bestand = bestand->GetBestandsNaam();
    }
    if (const cBoring* object = GetCurrentObject()) {
        gegevens.object = object->GetSleutel();
    }
    gegevens.profiel = GetModulePathParameter();
    const int fout = m_Diensten.startProgramma(ModuleOpdracht(
        m_pInstellingen->GetModuleCommand(keuze->module), keuze->parameters, gegevens));
    // An error code for which StartFoutTekst() has no text is passed over without a message.
    const std::string tekst = fout == 0 ? std::string() : StartFoutTekst(fout);
    if (!tekst.empty()) {
        m_Diensten.meldingen().show(tekst, "System Error", platform::Buttons::Ok,
                                    platform::Icon::Error);
    }
}

void CDelvoDlg::OnHelp() {
    if (m_pInstellingen->m_sHelpBestand.empty()) {
        m_Diensten.meldingen().show("Help file niet correct ingesteld!", std::string(ProgramTitle),
                                    platform::Buttons::Ok, platform::Icon::None);
        return;
    }
    m_Diensten.openDocument(m_pInstellingen->m_sHelpBestand);
}

void CDelvoDlg::OnAppAbout() {
    m_Diensten.toonInfo();
}

// ---- lists and selection ----

cBestand* CDelvoDlg::GetCurrentFile() const {
    // Before start-up there are no settings, and without tabs the current index is -1; both mean
    // no file.
    if (m_pInstellingen == nullptr || m_pTabs->currentIndex() < 0) {
        return nullptr;
    }
    return m_pInstellingen->GetFile(TabText(m_pTabs->currentIndex()));
}

// Reads the data of the tab and not its visible text, because the result serves as the key for
// GetFile(), SaveFile() and CloseFile() and must be the exact path that ZetTab() stored.
std::string CDelvoDlg::TabText(int index) const {
    return m_pTabs->tabData(index).toByteArray().toStdString();
}

void CDelvoDlg::ZetTab(int index, const std::string& pad) {
    m_pTabs->setTabText(index, toQString(pad));
    // The path text itself: what is shown of a name is not always the name
    // (a backslash that is a letter shows as one, and is no separator).
    m_pTabs->setTabData(index, QByteArray::fromStdString(pad));
    m_pTabs->setTabToolTip(index, toQString(pad));
}

cBoring* CDelvoDlg::GetCurrentObject() const {
    cBestand* bestand = GetCurrentFile();
    if (bestand == nullptr || m_pObjecten->currentItem() == nullptr) {
        return nullptr;
    }
    std::string tekst = fromQString(m_pObjecten->currentItem()->text());
    // The rows show keys without their quotes, so these are put back before the search: row B01 is
    // looked up as 'B01'. The first object decides this for the whole file.
    if (bestand->m_Kinderen.GetCount() > 0 && bestand->m_Kinderen.GetAt(1)->m_bQuoteSleutel) {
        tekst = "'" + tekst + "'";
    }
    return bestand->FindBoring(tekst);
}

cKolomGroep* CDelvoDlg::GetCurrentColumnGroup() const {
    cBoring* object = GetCurrentObject();
    // The data of a column row holds the position of its group in the object, counted from 1; 0
    // stands for no group, also when no row is chosen.
    const int positie = m_pKolommen->currentIndex() < 0 ? 0 : m_pKolommen->currentData().toInt();
    if (object == nullptr || positie == 0) {
        return nullptr;
    }
    return object->m_Kinderen.GetAt(positie);
}

cKolom* CDelvoDlg::GetCurrentColumn() const {
    cKolomGroep* groep = GetCurrentColumnGroup();
    if (groep == nullptr) {
        return nullptr;
    }
    std::string tekst = fromQString(m_pKolommen->currentText());
    // The key is what stands before " (": "K1 (x)" gives "K1". Without that mark find() returns
    // npos and substr() keeps the whole text.
    tekst = tekst.substr(0, tekst.find(" ("));
    return groep->FindKolom(tekst, true);
}

cLaag* CDelvoDlg::GetCurrentLayer() const {
    cKolom* kolom = GetCurrentColumn();
    if (kolom == nullptr || m_pLagen->currentItem() == nullptr) {
        return nullptr;
    }
    const std::string tekst = fromQString(m_pLagen->currentItem()->text());
    // The key is what stands before the first " - " of the row; a row without it is no layer.
    const auto streep = tekst.find(" - ");
    if (streep == std::string::npos) {
        return nullptr;
    }
    std::string sleutel = tekst.substr(0, streep);
    // Cuts the spaces in front of the key, so "  1.50 - zand" looks up "1.50".
    sleutel.erase(0, sleutel.find_first_not_of(' '));
    return kolom->FindLaag(sleutel);
}

// Builds the comma-separated keys that name a thing in the tree: levels 0 and 1 give the object, 3
// adds the column group and the column, 4 the layer as well, as in "object,group,column,layer".
// Level 2 and anything outside 0 to 4 give a message and an empty text. What the level names must
// be selected, since the pointers are used unchecked.
std::string CDelvoDlg::GetSubject(int niveau) const {
    if (niveau == 2 || niveau < 0 || niveau > 4) {
        m_Diensten.meldingen().show(
            "Ongeldige waarde voor uiLevel in methode CDelvoDlg::GetSubject( ... ).",
            std::string(ProgramTitle), platform::Buttons::Ok, platform::Icon::Error);
        return {};
    }
    std::string onderwerp = GetCurrentObject()->GetSleutel();
    if (niveau >= 3) {
        onderwerp +=
            "," + GetCurrentColumnGroup()->GetSleutel() + "," + GetCurrentColumn()->GetSleutel();
    }
    if (niveau == 4) {
        onderwerp += "," + GetCurrentLayer()->GetSleutel();
    }
    return onderwerp;
}

bool CDelvoDlg::HasRepeatingColumnGroup() const {
    cBoring* object = GetCurrentObject();
    if (object == nullptr) {
        return false;
    }
    // The definitions of the description method are searched and not the groups the object holds,
    // so this tells whether a repeating column can exist, even if the object has none yet.
    const auto& groepen = object->GetBeschrijvingsMethode()->m_KolomGroepen;
    for (int k = 1; k <= groepen.GetCount(); ++k) {
        if (groepen.GetAt(k)->m_bRepeterend) {
            return true;
        }
    }
    return false;
}

// Sets what depends only on whether a file is open. Commands for an object or a column are left to
// UpdateMenuForSelection(), those for a layer to RefreshLists(). Enter and "Alles sluiten" are
// switched on at the top and off again further down when no file is open; new, open and exit stay
// on.
void CDelvoDlg::UpdateMenuState(bool bestandenOpen) {
    EnableCommands({ID_FILE_NEW, ID_FILE_OPEN, ID_APP_EXIT, ID_FILE_CLOSE_ALL}, true);
    Enable({IDC_ENTER}, true);
    if (bestandenOpen) {
        Enable({IDC_ENTER, IDC_OBJECT_LIST, IDC_OBJECT_DELETE, IDC_OBJECT_ADD, IDC_FILE_TAB,
                IDC_OBJECT_HEADER, IDC_COLUMN_HEADER, IDC_COLUMN_LIST, IDC_LAYER_LIST,
                IDC_OBJECT_EDIT},
               true);
        // False as long as no object is selected, so the column buttons are hidden until
        // UpdateMenuForSelection() has chosen one.
        const bool herhalend = HasRepeatingColumnGroup();
        Enable({IDC_COLUMN_ADD, IDC_COLUMN_DELETE, IDC_COLUMN_EDIT, IDC_COLUMN_HEADER}, herhalend);
        Show({IDC_COLUMN_ADD, IDC_COLUMN_DELETE, IDC_COLUMN_EDIT, IDC_COLUMN_HEADER}, herhalend);
        EnableCommands({ID_IMPORT_HEADER_DATA, ID_FILE_CLOSE, ID_FILE_CLOSE_ALL, ID_FILE_SAVE_AS,
                        ID_FILE_SAVE, ID_FILE_SAVE_ALL, ID_TEST_FILE, ID_OBJECT_ADD},
                       true);
        return;
    }
    Enable({IDC_ENTER, IDC_OBJECT_DELETE, IDC_OBJECT_ADD, IDC_LAYER_DELETE, IDC_LAYER_SUPPLEMENT,
            IDC_LAYER_ADD, IDC_COLUMN_EDIT, IDC_GROUP_EDIT, IDC_OBJECT_EDIT, IDC_FILE_TAB,
            IDC_OBJECT_HEADER, IDC_COLUMN_HEADER, IDC_COLUMN_LIST, IDC_COLUMN_ADD,
            IDC_COLUMN_DELETE, IDC_LAYER_LIST},
           false);
    Show({IDC_COLUMN_ADD, IDC_COLUMN_DELETE, IDC_COLUMN_EDIT, IDC_COLUMN_HEADER}, false);
    // The header texts go too, or the last closed file's would stay in view.
    m_pObjectKop->clear();
    m_pKolomKop->clear();
    m_sKolomgroepKop.clear();
    m_pGroepKop->clear();
    EnableCommands(
        {ID_IMPORT_HEADER_DATA, ID_FILE_CLOSE,        ID_FILE_CLOSE_ALL, ID_FILE_SAVE_AS,
         ID_FILE_SAVE,          ID_FILE_SAVE_ALL,     ID_TEST_FILE,      ID_OBJECT_ADD,
         ID_OBJECT_TEST,        ID_OBJECT_DELETE,     ID_OBJECT_EDIT,    ID_OBJECT_TEST_HEADER,
         ID_OBJECT_RENAME,      ID_LAYER_ADD,         ID_LAYER_DELETE,   ID_LAYER_RENAME,
         ID_LAYER_EDIT,         ID_LAYER_TEST_HEADER, ID_COLUMN_EDIT,    ID_GROUP_EDIT,
         ID_COLUMN_TEST_HEADER, ID_GROUP_TEST_HEADER, ID_COLUMN_TEST,    ID_COLUMN_ADD,
         ID_COLUMN_DELETE,      ID_COLUMN_RENAME,     ID_GROUP_TEST},
        false);
}

// Rebuilds the window for the current tab from the top down. The order counts: the object list is
// filled and its first row chosen before OnSelchangeObjectList() asks for the current object, and
// that call in turn fills columns and layers before the buttons are set below.
void CDelvoDlg::UpdateMenuForSelection() {
    m_pMethode->clear();
    // Clearing, filling and selecting would each run OnSelchangeObjectList() on a half-filled
    // list; blocked, it runs once, by the call below.
    const QSignalBlocker blokkeer(m_pObjecten);
    m_pObjecten->clear();
    if (cBestand* bestand = GetCurrentFile()) {
        for (int k = 1; k <= bestand->m_Kinderen.GetCount(); ++k) {
            const cBoring* boring = bestand->m_Kinderen.GetAt(k);
            m_pObjecten->addItem(
                toQString(ZonderQuotes(boring->GetSleutel(), boring->m_bQuoteSleutel)));
        }
        m_pObjecten->setCurrentRow(0);
        if (bestand->GetBeschrijvingsMethode() != nullptr) {
            m_pMethode->setText(toQString(bestand->GetBeschrijvingsMethode()->GetNaam()));
        }
    } else {
        // Without a file OnSelchangeObjectList() does not refill the column list, so it is emptied
        // here.
        const QSignalBlocker blokkeerKolommen(m_pKolommen);
        m_pKolommen->clear();
    }
    OnSelchangeObjectList();
    const bool objecten = m_pObjecten->count() > 0;
    const bool herhalend = HasRepeatingColumnGroup();
    // Comes after RefreshLists() and overrules it for the buttons both set. IDC_COLUMN_EDIT, for
    // one, is enabled here in any case, but Show() hides it when the method has no repeating
    // group.
    if (objecten) {
        Enable({IDC_OBJECT_DELETE, IDC_OBJECT_ADD, IDC_OBJECT_EDIT, IDC_COLUMN_EDIT, IDC_GROUP_EDIT,
                IDC_COLUMN_LIST, IDC_LAYER_LIST, IDC_COLUMN_ADD},
               true);
        const cKolomGroep* groep = GetCurrentColumnGroup();
        // Removing or renaming needs the current column itself to be in a repeating group, whereas
        // the column buttons show as soon as the method knows one.
        const bool groepHerhalend = groep != nullptr && groep->GetDefinitie()->m_bRepeterend;
        Enable({IDC_COLUMN_DELETE}, groepHerhalend);
        Show({IDC_COLUMN_ADD, IDC_COLUMN_DELETE, IDC_COLUMN_EDIT, IDC_COLUMN_HEADER}, herhalend);
        EnableCommands({ID_OBJECT_DELETE, ID_OBJECT_EDIT, ID_OBJECT_TEST_HEADER, ID_OBJECT_RENAME,
                        ID_OBJECT_TEST, ID_COLUMN_EDIT, ID_GROUP_EDIT, ID_COLUMN_TEST_HEADER,
                        ID_GROUP_TEST_HEADER, ID_COLUMN_TEST, ID_COLUMN_ADD, ID_GROUP_TEST},
                       true);
        EnableCommands({ID_COLUMN_RENAME, ID_COLUMN_DELETE}, groepHerhalend);
        return;
    }
    Enable({IDC_OBJECT_ADD, IDC_OBJECT_DELETE, IDC_OBJECT_EDIT, IDC_COLUMN_EDIT, IDC_GROUP_EDIT,
            IDC_COLUMN_LIST, IDC_LAYER_LIST},
           false);
    Show({IDC_COLUMN_ADD, IDC_COLUMN_DELETE, IDC_COLUMN_EDIT, IDC_COLUMN_HEADER}, false);
    // An open file without objects must still be able to get its first one, so this button comes
    // on again after the line that disabled it.
    Enable({IDC_OBJECT_ADD}, m_nOpenFiles > 0);
    EnableCommands({ID_OBJECT_DELETE, ID_OBJECT_EDIT, ID_OBJECT_TEST_HEADER, ID_OBJECT_RENAME,
                    ID_OBJECT_TEST, ID_COLUMN_EDIT, ID_GROUP_EDIT, ID_COLUMN_TEST_HEADER,
                    ID_GROUP_TEST_HEADER, ID_COLUMN_TEST, ID_COLUMN_ADD, ID_COLUMN_DELETE,
                    ID_COLUMN_RENAME, ID_GROUP_TEST},
                   false);
}

WaardeVormen CDelvoDlg::OnvolledigeVormen() const {
    // The cast gives null for a file of another type and also when there is no file; in that case,
    // or without an object, a default WaardeVormen is returned.
    const auto* xml = dynamic_cast<const cXMLBestand*>(GetCurrentFile());
    const cBoring* object = GetCurrentObject();
    return xml != nullptr && object != nullptr ? xml->GetOnvolledigeWeergave(object->GetSleutel())
                                               : WaardeVormen();
}

// Header texts pass through here on their way to a label. The texts themselves are not changed:
// m_sKolomgroepKop, for one, keeps what the group gave.
std::string CDelvoDlg::Getoond(const std::string& kopGegevens) const {
    return VervangWaarden(kopGegevens, OnvolledigeVormen(), false);
}

void CDelvoDlg::OnSelchangeObjectList() {
    // Filling the columns and choosing the first would otherwise run RefreshLists() in between, on
    // top of the call below.
    const QSignalBlocker blokkeer(m_pKolommen);
    m_pObjectKop->clear();
    if (GetCurrentFile() != nullptr) {
        if (cBoring* object = GetCurrentObject()) {
            m_pObjectKop->setText(toQString(Getoond(object->GetKopGegevens())));
        }
        FillColumnList();
    }
    const bool kolommen = m_pKolommen->count() > 0;
    // Comes before RefreshLists(), which may switch IDC_COLUMN_EDIT off again for a method without
    // a repeating group.
    Enable({IDC_COLUMN_EDIT, IDC_GROUP_EDIT, IDC_COLUMN_LIST, IDC_LAYER_LIST}, kolommen);
    m_pKolommen->setCurrentIndex(0);
    RefreshLists(0);
    m_nFocusLevel = 1;
}

void CDelvoDlg::RefreshLists(int selectie) {
    // Filling and selecting would otherwise send the row signal, which sets m_nFocusLevel, and
    // Enter would then edit a layer without the user having gone to the list.
    const QSignalBlocker blokkeer(m_pLagen);
    m_pLagen->clear();
    // A file, object or group without these shows none, not the last one's.
    m_sKolomgroepKop.clear();
    m_pGroepKop->clear();
    m_pKolomKop->clear();
    cKolom* kolom = nullptr;
    if (GetCurrentFile() != nullptr && GetCurrentObject() != nullptr) {
        if (cKolomGroep* groep = GetCurrentColumnGroup()) {
            m_sKolomgroepKop = groep->GetKopGegevens();
            m_pGroepKop->setText(toQString(Getoond(m_sKolomgroepKop)));
        }
        kolom = GetCurrentColumn();
        if (kolom != nullptr) {
            m_pKolomKop->setText(toQString(Getoond(kolom->GetKopGegevens())));
            // Layers count from 1 and rows from 0, so layer l stands in row l - 1.
            // GetCurrentLayer() finds a layer back by its text and not by this number.
            for (int l = 1; l <= kolom->GetAantalLagen(); ++l) {
                const cLaag* laag = kolom->GetLaag(l);
                m_pLagen->addItem(toQString(LaagRegel(laag->GetSleutel(), laag->GetKopGegevens(),
                                                      laag->HeeftSubLaag() != 0)));
            }
            // A negative selectie counts as the first row.
            m_pLagen->setCurrentRow(selectie < 0 ? 0 : selectie);
        }
    }
    const bool herhalend = HasRepeatingColumnGroup();
    Enable({IDC_COLUMN_EDIT, IDC_COLUMN_HEADER}, herhalend);
    const bool lagen = m_pLagen->count() > 0;
    if (lagen) {
        Enable({IDC_LAYER_SUPPLEMENT, IDC_LAYER_DELETE, IDC_LAYER_ADD}, true);
        EnableCommands(
            {ID_LAYER_ADD, ID_LAYER_DELETE, ID_LAYER_RENAME, ID_LAYER_EDIT, ID_LAYER_TEST_HEADER},
            true);
    } else {
        Enable({IDC_LAYER_DELETE}, false);
        // Whether an empty list may get its first layer depends on the definition of the column:
        // it must have layer attributes, and their key must not be "0".
        const cLaagKenmerken* laagSet =
            kolom != nullptr ? kolom->GetDefinitie()->GetLaagKenmerken() : nullptr;
        const bool kanLagen = m_pKolommen->count() > 0 && m_pObjecten->count() > 0 &&
                              laagSet != nullptr && laagSet->m_sSleutel != "0";
        Enable({IDC_LAYER_ADD, IDC_LAYER_SUPPLEMENT}, kanLagen);
        EnableCommands({ID_LAYER_DELETE, ID_LAYER_RENAME, ID_LAYER_EDIT, ID_LAYER_TEST_HEADER},
                       false);
        EnableCommands({ID_LAYER_ADD}, kanLagen);
    }
    const cKolomGroep* groep = GetCurrentColumnGroup();
    if (groep != nullptr) {
        // Must come after the block above, which enables this button: a column linked to another
        // one gets no supplement, with or without layers.
        if (kolom != nullptr && kolom->GetGekoppeldeKolom() != nullptr) {
            Enable({IDC_LAYER_SUPPLEMENT}, false);
        }
        // Each refresh sets this anew, because a neighbouring column in the list can belong to a
        // group that does not repeat.
        Enable({IDC_COLUMN_DELETE}, groep->GetDefinitie()->m_bRepeterend);
        EnableCommands({ID_COLUMN_RENAME, ID_COLUMN_DELETE}, groep->GetDefinitie()->m_bRepeterend);
    } else {
        Enable({IDC_COLUMN_DELETE}, false);
        EnableCommands({ID_COLUMN_RENAME, ID_COLUMN_DELETE}, false);
    }
}

// ---- file commands ----

void CDelvoDlg::ToonFout() {
    // The wait cursor goes before the box shows. A caller that restores it once more does no harm,
    // as Qt ignores the call when no override is left.
    QApplication::restoreOverrideCursor();
    // An error the user has already been told of is not shown a second time.
    if (m_pInstellingen->m_bFoutGemeld) {
        return;
    }
    m_Diensten.meldingen().show(m_pInstellingen->LookupErrorText(), std::string(ProgramTitle),
                                platform::Buttons::Ok, platform::Icon::Error);
}

void CDelvoDlg::ToonMelding(const std::string& code, platform::Icon icoon) {
    m_Diensten.meldingen().show(m_pInstellingen->GetErrorText(code), std::string(ProgramTitle),
                                platform::Buttons::Ok, icoon);
}

// True when the name cannot be saved under, after the user has been told why; the callers then ask
// for another. Refused are a file that is open, so also the current file's own name in "Opslaan
// als...", and a file the program itself reads, for which GetProgrammaBestand() gives a
// description.
bool CDelvoDlg::WeigerNaam(const std::string& pad) {
    if (!m_pInstellingen->IsFileClosed(pad)) {
        ToonMelding("1.900.3", platform::Icon::Information);
        return true;
    }
    const std::string soort = m_pInstellingen->GetProgrammaBestand(pad);
    if (soort.empty()) {
        return false;
    }
    m_Diensten.meldingen().show(
        "Het bestand '" + pad + "' wordt door " + std::string(ProgramTitle) + " gelezen als " +
            soort + " en kan niet worden overschreven. Kies een andere naam.",
        std::string(ProgramTitle), platform::Buttons::Ok, platform::Icon::Information);
    return true;
}

void CDelvoDlg::AddTab(const std::string& pad) {
    // The first file switches the window over from its state without files.
    if (m_nOpenFiles == 0) {
        UpdateMenuState(true);
    }
    const int index = m_pTabs->addTab(toQString(pad));
    // The path must be stored before UpdateMenuForSelection() below, which finds the file through
    // TabText().
    ZetTab(index, pad);
    {
        // Choosing the tab does not update the window yet: m_nOpenFiles comes first, as
        // UpdateMenuForSelection() reads it for the button that adds an object.
        const QSignalBlocker blokkeer(m_pTabs);
        m_pTabs->setCurrentIndex(index);
    }
    m_nOpenFiles = m_pTabs->count();
    UpdateMenuForSelection();
}

std::string CDelvoDlg::ChooseDescriptionMethod() {
    std::vector<std::string> namen;
    const auto& methoden = m_pInstellingen->GetMethods();
    // The names are offered in the reverse of the order the settings keep them in. An empty answer
    // means that none was chosen.
    for (auto methode = methoden.rbegin(); methode != methoden.rend(); ++methode) {
        namen.push_back((*methode)->GetNaam());
    }
    return m_Diensten.kiesMethode(namen);
}

void CDelvoDlg::OnFileNew() {
    if (m_bStartup || m_nOpenFiles >= kMaxOpenFiles) {
        ToonMelding("1.900.2", platform::Icon::Information);
        return;
    }
    const std::string methode = ChooseDescriptionMethod();
    if (methode.empty()) {
        return;
    }
    // Asks again, with a fresh proposal, after a refused name, an unusable folder or a failed
    // save. The loop ends when the user cancels, when the file cannot be made, or when it is open
    // in a tab.
    for (;;) {
        const std::string basis =
            m_pInstellingen->m_sStandaardPad + m_pInstellingen->m_sStandaardBestandsNaam;
        const int nummer = NextFileNumber(basis);
        // Numbers below 10 get a zero in front: 7 becomes "07", 12 stays "12".
        const std::string voorstel = basis + (nummer < 10 ? "0" : "") + std::to_string(nummer);
        const auto gekozen = m_Diensten.kiesOpslaan(kFilterNieuw, "xml", voorstel);
        if (!gekozen) {
            return;
        }
        const std::string pad = *gekozen;
        if (WeigerNaam(pad)) {
            continue;
        }
        if (CheckPad(pad, kPadMapBestaat) <= 0) {
            ToonMelding("1.900.4", platform::Icon::Information);
            continue;
        }
        // On failure there is nothing to close and no other name to try, so the error ends the
        // command.
        if (!m_pInstellingen->NewDataFile(pad, methode)) {
            ToonFout();
            return;
        }
        if (!m_pInstellingen->SaveFile(pad)) {
            // The file is already known to the settings under this name. Left open, it would make
            // WeigerNaam() refuse the same name in the next round.
            m_pInstellingen->CloseFile(pad);
            continue;
        }
        RebuildRecentFileMenu();
        AddTab(pad);
        return;
    }
}

void CDelvoDlg::OnFileOpen() {
    if (m_bStartup || m_nOpenFiles >= kMaxOpenFiles) {
        ToonMelding("1.900.2", platform::Icon::Information);
    } else {
        for (const std::string& pad : m_Diensten.kiesOpenen(
                 kOpenTitel, kFilterOpenen, m_pInstellingen->m_sStandaardPad + "*.xml")) {
            // Tested again for each path: one choice can hold more files than there are tabs left,
            // and each one opened raises m_nOpenFiles through AddTab().
            if (m_nOpenFiles >= kMaxOpenFiles) {
                ToonMelding("1.900.2", platform::Icon::Information);
                break;
            }
            OpenDataFile(pad);
        }
    }
    // Also after a refusal or a failure, so the menu shows the list as the settings now have it.
    RebuildRecentFileMenu();
}

// Opens a file in a new tab. In order it settles the name the file will be known by, refuses one
// already open, offers left work copies, finds the description method and only then opens. A step
// that fails or is cancelled returns without a tab.
void CDelvoDlg::OpenDataFile(const std::string& pad) {
    // A work copy is open under its data file's name.
    std::string naam = pad;
    // Only a work copy of an .XML file gets its data file's name here; for any other path the name
    // is the path itself.
    if (const auto bestand = BestandVanWerkbestand(pad); bestand && EindigtOp(*bestand, ".XML")) {
        naam = *bestand;
    }
    if (!m_pInstellingen->IsFileClosed(naam)) {
        ToonMelding("1.900.1", platform::Icon::Information);
        return;
    }
    // For an .XML work copy the name differs from the path, so nothing is offered when
    // HerstelBestand() calls back with the copy the user took; without this the question would
    // come up again. During recovery at start-up nothing is offered either.
    if (naam == pad && !m_bHerstellen) {
        std::string werk;
        // Yes opens the copy in place of the file, Cancel opens nothing, and No goes on below with
        // the file itself.
        switch (BiedWerkbestandAan(pad, werk)) {
        case platform::AnswerYes:
            HerstelBestand(werk, pad);
            return;
        case platform::AnswerCancel:
            return;
        default:
            break;
        }
    }
    std::string methode;
    if (EindigtOp(naam, ".XML")) {
        // OpenFile() wants the name of the description method, which stands in the file, so a
        // temporary object reads the file once for that alone. LaatWerkbestandenStaan() is called
        // before the load, so that it holds for it.
        cXMLBestand probe(pad, nullptr, "", m_Diensten.meldingen());
        probe.LaatWerkbestandenStaan();
        probe.LoadFile();
        // Ends without ToonFout(): the probe was given the message sink itself, and its errors are
        // not in the settings.
        if (probe.m_nStatus != 0) {
            return;
        }
        methode = probe.GetBeschrijvingsMethodeNaam();
        // A method the settings do not know is replaced by one the user picks.
        if (m_pInstellingen->FindMethod(methode) == nullptr) {
            methode = ChooseDescriptionMethod();
        }
    }
    if (m_pInstellingen->OpenFile(pad, methode)) {
        // The tab takes the name the settings opened the file under, which for a work copy is not
        // pad.
        AddTab(m_pInstellingen->GetLaatstGeopend());
        return;
    }
    const std::string code = m_pInstellingen->m_sFoutCode;
    // A converted file comes back as a failure whose code is kXmlOmgezet with the new path behind
    // it. That path is opened by a second call, in which the name and the work copies are checked
    // anew. A code without a path behind the mark is treated as an ordinary error.
    if (code.size() > kXmlOmgezet.size() && code.starts_with(kXmlOmgezet)) {
        OpenDataFile(code.substr(kXmlOmgezet.size()));
        return;
    }
    ToonFout();
}

void CDelvoDlg::OnFileClose() {
    // Cleared at each call, so the flag tells the loops in OnAppExit() and OnFileCloseAll() about
    // this file alone.
    m_bCloseCancelled = false;
    const int index = m_pTabs->currentIndex();
    if (index < 0) {
        return;
    }
    const std::string naam = TabText(index);
    cBestand* bestand = m_pInstellingen->GetFile(naam);
    // Stands for a file without changes: no question, and it is closed straight away.
    int antwoord = platform::AnswerOk;
    if (bestand != nullptr && bestand->m_bGewijzigd) {
        antwoord = m_Diensten.meldingen().show(
            m_pInstellingen->GetErrorText("1.900.5$" + naam), std::string(ProgramTitle),
            platform::Buttons::YesNoCancel, platform::Icon::Warning);
        if (antwoord == platform::AnswerYes) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            if (!m_pInstellingen->SaveFile(naam)) {
                ToonFout();
                // A failed save counts as Cancel, so the tab stays and the changes are not lost
                // with it.
                antwoord = platform::AnswerCancel;
            }
            QApplication::restoreOverrideCursor();
        }
    }
    if (antwoord == platform::AnswerCancel) {
        m_bCloseCancelled = true;
        return;
    }
    // An error is shown, but the tab goes all the same, so the loops that close all files get on.
    if (!m_pInstellingen->CloseFile(naam)) {
        ToonFout();
    }
    {
        // Blocked until m_nOpenFiles is right again; the window is updated once, at the end.
        const QSignalBlocker blokkeer(m_pTabs);
        m_pTabs->removeTab(index);
        if (m_pTabs->count() > 0) {
            // The tab that moves into the free place becomes current, or the new last one: closing
            // index 2 of three tabs gives the smaller of 2 and 1, so 1.
            m_pTabs->setCurrentIndex(std::min(index, m_pTabs->count() - 1));
        }
    }
    m_nOpenFiles = m_pTabs->count();
    if (m_nOpenFiles == 0) {
        // Comes before UpdateMenuForSelection(), which then empties the lists as there is no
        // current file.
        UpdateMenuState(false);
    }
    UpdateMenuForSelection();
}

void CDelvoDlg::OnFileCloseAll() {
    m_bCloseCancelled = false;
    while (m_nOpenFiles > 0 && !m_bCloseCancelled) {
        OnFileClose();
    }
}

void CDelvoDlg::OnFileSave() {
    const int index = m_pTabs->currentIndex();
    if (index < 0) {
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (m_pInstellingen->SaveFile(TabText(index))) {
        RebuildRecentFileMenu();
    } else {
        ToonFout();
    }
    QApplication::restoreOverrideCursor();
}

void CDelvoDlg::OnFileSaveAll() {
    // Each tab is saved, changed or not. A failure is shown and the remaining files still get
    // their turn.
    for (int index = m_pTabs->count() - 1; index >= 0; --index) {
        if (!m_pInstellingen->SaveFile(TabText(index))) {
            ToonFout();
        }
    }
}

void CDelvoDlg::OnFileSaveAs() {
    const int index = m_pTabs->currentIndex();
    if (index < 0) {
        return;
    }
    const std::string huidig = TabText(index);
    // The type of the current file sets both the filter and the extension offered.
    const bool dlv = EindigtOp(huidig, "DLV");
    // Asks again after a refused name, an unusable folder or a failed save, until the file is
    // saved or the user cancels.
    for (;;) {
        const auto gekozen =
            m_Diensten.kiesOpslaan(dlv ? kFilterDlv : kFilterXml, dlv ? "dlv" : "xml", huidig);
        if (!gekozen) {
            return;
        }
        if (WeigerNaam(*gekozen)) {
            continue;
        }
        if (CheckPad(*gekozen, kPadMapBestaat) <= 0) {
            ToonMelding("1.900.4", platform::Icon::Information);
            continue;
        }
        if (m_pInstellingen->SaveFileAs(*gekozen, huidig)) {
            RebuildRecentFileMenu();
            // The tab gets the new path only once the save has succeeded; from then on the file
            // must be looked up under that name, and TabText() supplies it.
            ZetTab(index, *gekozen);
            return;
        }
        ToonFout();
    }
}

void CDelvoDlg::OpenRecentFile(int n) {
    if (m_bStartup || m_nOpenFiles >= kMaxOpenFiles) {
        ToonMelding("1.900.2", platform::Icon::Information);
    } else {
        // The number counts from 1, and the path is looked up now, as the list may have shifted
        // since the last file was opened.
        OpenDataFile(m_pInstellingen->GetRecentFile(n));
    }
    RebuildRecentFileMenu();
}

void CDelvoDlg::RebuildRecentFileMenu() {
    const std::array<int, 4> ids{ID_RECENT_1, ID_RECENT_2, ID_RECENT_3, ID_RECENT_4};
    for (int n = 1; n <= 4; ++n) {
        QAction* actie = Command(ids[static_cast<std::size_t>(n - 1)]);
        const std::string pad = m_pInstellingen->GetRecentFile(n);
        if (!pad.empty()) {
            actie->setText(QString("&%1 ").arg(n) + toQString(pad));
        }
        actie->setVisible(!pad.empty() || n == 1);
    }
}

void CDelvoDlg::OnTestFile() {
    std::string rapport;
    // Remembers that an object gave an error or a finding, so that the closing message 1.900.8
    // comes only when there was neither. It also comes when no file is open.
    bool gevonden = false;
    if (cBestand* bestand = GetCurrentFile()) {
        for (int k = 1; k <= bestand->m_Kinderen.GetCount(); ++k) {
            cBoring* object = bestand->m_Kinderen.GetAt(k);
            QApplication::setOverrideCursor(Qt::WaitCursor);
            const std::string tekst = ShortenErrorText(object->CheckGeheel(), kReportLineLimit);
            QApplication::restoreOverrideCursor();
            // A nonzero status means that the check itself went wrong: its text is looked up as an
            // error code and shown at once, and the loop goes on with the next object. Ordinary
            // findings are gathered for one report at the end.
            if (object->m_nStatus != 0) {
                gevonden = true;
                m_Diensten.meldingen().show(m_pInstellingen->GetErrorText(tekst),
                                            std::string(ProgramTitle), platform::Buttons::Ok,
                                            platform::Icon::Error);
            } else if (!tekst.empty()) {
                gevonden = true;
                rapport += tekst;
            }
        }
    }
    // Each object's text was already cut to the limit; this does the same for all of them
    // together.
    rapport = ShortenErrorText(rapport, kReportLineLimit);
    if (!rapport.empty()) {
        m_Diensten.toonFoutenoverzicht(std::string(ProgramTitle), rapport);
    } else if (!gevonden) {
        ToonMelding("1.900.8", platform::Icon::Information);
    }
}

} // namespace delvo3
