/*
 * Edits the sources of the central and the local program database and the automatic
 * synchronisation switch. SetInstellingen stores the starting values, OnInitDialog puts them in
 * the controls, and OnOK writes the entered values to the settings store and back into the
 * members. Sources pass through Toon on their way into a box and through BronVan on their way out,
 * which share m_GetoondeBronnen so that an unchanged source returns exactly as it came.
 */
#include "talvenor/shell/dialogs/programma_database_instellingen.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

#include "platform/ui/dialog_result.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/item_box.h"
#include "platform/ui/message_box_sink.h"
#include "platform/ui/qt_text.h"
#include "talvenor/shell/dialogs/combo_list_target.h"
#include "talvenor/shell/program_database_settings.h"
#include "velto/ext_set_manager.h"

using platform::ui::toQString;

namespace {

constexpr const char* instellingenCaption = "Programma database instellingen";
constexpr const char* centraalTitel = "Centrale programma database (voor synchronisatie):";
constexpr const char* lokaalTitel = "Lokale programma database:";
constexpr const char* naamTekst = "DSN Naam / Pad:";
constexpr const char* bladerenTekst = "Bladeren";
constexpr const char* autoSyncTekst = "Synchronisatie- en versie-controle";
constexpr const char* okTekst = "&OK";
constexpr const char* annuleerTekst = "&Annuleer";
constexpr const char* herstartTekst =
    "De gemaakte wijzigingen worden pas van kracht\nna het herstarten van Talvenor!";
constexpr const char* nietOpgeslagenTekst =
    "De instellingen konden niet worden opgeslagen.\nControleer of het instellingenbestand "
    "beschrijfbaar is.";
constexpr const char* kiesTitel = "Kies de SQLite database";
// Label and pattern alternate, separated by bars, and a double bar ends the list, as in MFC file
// dialogs.
constexpr const char* kiesFilter =
    "SQLite bestanden (*.db;*.sqlite)|*.db;*.sqlite|Alle bestanden (*.*)|*.*||";
// The design's width of the combo boxes, in dialog units.
constexpr int comboWidth = 183;
constexpr long remotePort = 700;

// The chooser the constructor puts in m_FileChooser; KiesDatabase treats a result without a value
// as no choice.
std::optional<std::string> chooseDatabaseFile(QWidget* parent) {
    return platform::ui::chooseFileToOpen(parent, kiesTitel, kiesFilter);
}

} // namespace

dlg_ProgrammaDatabaseInstellingen::dlg_ProgrammaDatabaseInstellingen(
    platform::SettingsStore& settings, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      m_Settings(settings), m_OwnMessages(std::make_unique<platform::ui::MessageBoxSink>(this)),
      m_pMessages(m_OwnMessages.get()), m_FileChooser(chooseDatabaseFile) {
    setWindowTitle(toQString(instellingenCaption));
    const platform::ui::DialogUnits units(font());

    // One group per database: label, editable sorted list, browse button.
    auto sourceGroup = [&](const char* title, int comboId, int buttonId) {
        auto* group = new QGroupBox(toQString(title), this);
        auto* row = new QHBoxLayout(group);
        auto* box = new platform::ui::ComboBox(platform::ui::ItemOrder::Sorted, group);
        box->setEditable(true);
        // Keeps Qt from adding typed text to the list when Enter is pressed.
        box->setInsertPolicy(QComboBox::NoInsert);
        box->setObjectName(QString::number(comboId));
        box->setMinimumWidth(units.horizontal(comboWidth));
        auto* label = new QLabel(toQString(naamTekst), group);
        label->setBuddy(box);
        auto* browse = new QPushButton(toQString(bladerenTekst), group);
        browse->setObjectName(QString::number(buttonId));
        // Push buttons in a QDialog are auto-default, so without this Enter could open the file
        // chooser instead of confirming.
        browse->setAutoDefault(false);
        row->addWidget(label);
        row->addWidget(box, 1);
        row->addWidget(browse);
        return std::pair{group, std::pair{box, browse}};
    };
    auto [centraalGroup, centraal] = sourceGroup(centraalTitel, centraalId, bladerenCentraalId);
    auto [lokaalGroup, lokaal] = sourceGroup(lokaalTitel, lokaalId, bladerenLokaalId);
    m_CentraalBox = centraal.first;
    m_LokaalBox = lokaal.first;
    connect(centraal.second, &QPushButton::clicked, this, [this] { OnBladerenCentraal(); });
    connect(lokaal.second, &QPushButton::clicked, this, [this] { OnBladerenLokaal(); });

    m_AutoSyncBox = new QCheckBox(toQString(autoSyncTekst), this);
    m_AutoSyncBox->setObjectName(QString::number(autoSyncId));
    auto* ok = new QPushButton(toQString(okTekst), this);
    ok->setObjectName(QString::number(okId));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* annuleer = new QPushButton(toQString(annuleerTekst), this);
    annuleer->setObjectName(QString::number(cancelId));
    connect(annuleer, &QPushButton::clicked, this, &QDialog::reject);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_AutoSyncBox);
    bottom->addStretch(1);
    bottom->addWidget(ok);
    bottom->addWidget(annuleer);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(centraalGroup);
    layout->addWidget(lokaalGroup);
    layout->addLayout(bottom);
    // Ties the dialog to the size its contents ask for, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

dlg_ProgrammaDatabaseInstellingen::~dlg_ProgrammaDatabaseInstellingen() = default;

// Stores the values without touching the controls, so it has to be called before DoModal to have
// them shown.
void dlg_ProgrammaDatabaseInstellingen::SetInstellingen(const std::string& centraal,
                                                        const std::string& lokaal, int autoSync,
                                                        int forceWrite, int restartMessage) {
    m_Centraal = centraal;
    m_Lokaal = lokaal;
    m_AutoSync = autoSync;
    m_bForceWrite = forceWrite;
    m_bRestartMessage = restartMessage;
}

void dlg_ProgrammaDatabaseInstellingen::SetMessageSink(platform::MessageSink* messages) {
    // Null brings back the dialog's own message boxes. Another sink is only borrowed and must stay
    // alive while the dialog uses it.
    m_pMessages = messages ? messages : m_OwnMessages.get();
}

int dlg_ProgrammaDatabaseInstellingen::DoModal() {
    OnInitDialog();
    return platform::ui::runModal(*this);
}

void dlg_ProgrammaDatabaseInstellingen::OnInitDialog() {
    // Without a database the lists stay empty, but a source can still be typed or browsed for.
    if (m_pDatabase) {
        kzlClass_StaticRecordset* sources = m_pDatabase->GetDataSources(1, 1, 1, "", remotePort);
        for (auto* box : {m_CentraalBox, m_LokaalBox}) {
            // Both boxes are filled from the same recordset, so it is rewound for each; the second
            // fill would otherwise begin where the first one stopped.
            sources->MoveFirstRecord();
            ComboListTarget target(*box);
            m_pDatabase->FillComboBox(&target, sources, 0);
        }
        m_pDatabase->CloseQuery(sources);
    }
    // With m_bEditMainDatabase set, the two sources trade boxes. This has to follow the filling,
    // because clearing an editable combo box or adding its first item changes the edit text.
    const bool exchanged = m_bEditMainDatabase != 0;
    Toon(m_CentraalBox, exchanged ? m_Lokaal : m_Centraal);
    Toon(m_LokaalBox, exchanged ? m_Centraal : m_Lokaal);
    m_AutoSyncBox->setChecked(m_AutoSync != 0);
}

void dlg_ProgrammaDatabaseInstellingen::OnOK() {
    // Takes the sources as the boxes hold them, without undoing an exchange. The check box yields
    // 0 or 1, so an m_AutoSync of 2 is shown as checked and comes back as 1.
    const ProgramDatabaseSettings entered{BronVan(*m_CentraalBox), BronVan(*m_LokaalBox),
                                          m_AutoSyncBox->isChecked() ? 1 : 0};
    const SettingsWrite result = WriteProgramDatabaseSettings(m_Settings, entered, m_bForceWrite);
    // A failed write leaves the dialog open and the members as they were, so the user can try
    // again or cancel.
    if (result == SettingsWrite::Failed) {
        m_pMessages->show(nietOpgeslagenTekst, "", platform::Buttons::Ok, platform::Icon::Error);
        return;
    }
    // Undoes the exchange for the members. With m_Centraal "A" and m_Lokaal "B" exchanged, the
    // central box shows "B"; left unchanged, "B" is written as primaryDsn, while m_Centraal gets
    // secondaryDsn, "A" again.
    const bool exchanged = m_bEditMainDatabase != 0;
    m_Centraal = exchanged ? entered.secondaryDsn : entered.primaryDsn;
    m_Lokaal = exchanged ? entered.primaryDsn : entered.secondaryDsn;
    m_AutoSync = entered.autoSync;
    // The restart notice appears only if the settings were really written and the caller asked for
    // it; other results close the dialog silently.
    if (result == SettingsWrite::Written && m_bRestartMessage)
        m_pMessages->show(herstartTekst, "", platform::Buttons::Ok, platform::Icon::None);
    // The qualified call goes straight to the base class, so it closes the dialog without entering
    // an override of accept.
    QDialog::accept();
}

void dlg_ProgrammaDatabaseInstellingen::OnBladerenCentraal() {
    KiesDatabase(m_CentraalBox);
}

void dlg_ProgrammaDatabaseInstellingen::OnBladerenLokaal() {
    KiesDatabase(m_LokaalBox);
}

void dlg_ProgrammaDatabaseInstellingen::KiesDatabase(platform::ui::ComboBox* box) {
    // Without a chosen path the box keeps its text. A chosen path goes through Toon, so its
    // original spelling is remembered too.
    if (const std::optional<std::string> path = m_FileChooser(this))
        Toon(box, *path);
}

// Remembers the source beside its displayed form, because a conversion to QString and back need
// not give the same bytes.
void dlg_ProgrammaDatabaseInstellingen::Toon(platform::ui::ComboBox* box, const std::string& bron) {
    const QString getoond = toQString(bron);
    m_GetoondeBronnen.emplace_back(getoond, bron);
    box->setEditText(getoond);
}

// Searches from the newest entry back, so when two sources look the same on screen the one shown
// last is returned. Text that Toon never showed, such as a typed path or a list entry, matches
// nothing and is converted from the QString.
std::string dlg_ProgrammaDatabaseInstellingen::BronVan(const QComboBox& box) const {
    const QString tekst = box.currentText();
    for (auto bron = m_GetoondeBronnen.rbegin(); bron != m_GetoondeBronnen.rend(); ++bron)
        if (bron->first == tekst)
            return bron->second;
    return platform::ui::pathTextFromQString(tekst);
}
