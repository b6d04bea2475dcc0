/*
 * Lets the user edit the program settings and the named sets of standard header data. The
 * constructor builds the controls and registers them by id in m_Controls, after which OnInitDialog
 * fills them from the settings. The check boxes, the file name, the backup interval and the chosen
 * default set reach the settings only in accept. Adding, renaming, editing or removing a set
 * changes the settings at once, so cancelling the dialog does not undo it. After a change in the
 * sets, OnSetChanged must run to bring the group list and the buttons in line.
 */
#include "delvo3/ui/settings_dialog.h"

#include "delvo3/app/settings.h"
#include "delvo3/description/description_method.h"
#include "delvo3/model/column.h"
#include "delvo3/model/column_group.h"
#include "delvo3/model/layer.h"
#include "delvo3/ui/add_dialog.h"
#include "delvo3/ui/edit_header_data_dialog.h"
#include "delvo3/ui/method_choice_dialog.h"

#include "platform/ui/qt_text.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <tuple>

namespace delvo3 {

using platform::ui::fromQString;
using platform::ui::toQString;

namespace {

// In minutes; replaces the stored interval when the backup is forced.
constexpr int kGeforceerdInterval = 10;
// Only bounds what can be typed in the spin box. The limits that count are tested in NaarWaarden.
constexpr int kMaxInvoer = 999;

} // namespace

cInstellingenDlg::cInstellingenDlg(cInstellingen* instellingen, platform::MessageSink& meldingen,
                                   QWidget* parent)
    : QDialog(parent), m_pInstellingen(instellingen), m_Meldingen(meldingen),
      m_pSets(new QComboBox), m_pGroepen(new QComboBox), m_pMethode(new QLineEdit),
      m_pBestandsNaam(new QLineEdit), m_pInterval(new QSpinBox) {
    setWindowTitle("Instellingen");
    auto* hoofd = new QVBoxLayout(this);
    // Makes a check box and registers it under its id, which is how the rest of the class reaches
    // it through Control. The box gets its parent when the caller puts it in the layout.
    const auto vakje = [this](int id, const char* tekst) {
        auto* v = new QCheckBox(tekst);
        m_Controls[id] = v;
        return v;
    };
    auto* algemeen = new QGroupBox("Algemeen");
    auto* algemeenLayout = new QGridLayout(algemeen);
    algemeenLayout->addWidget(vakje(IDC_INST_AUTO_SELECT, "Automatische &cursor plaatsing"), 0, 0);
    algemeenLayout->addWidget(vakje(IDC_INST_AUTO_KENMERK, "Automatische kenmerk plaatsing"), 1, 0);
    algemeenLayout->addWidget(vakje(IDC_INST_DIRECTE_CONTROLE, "&Directe controle"), 2, 0);
    algemeenLayout->addWidget(vakje(IDC_INST_VOLGORDE, "&Waarschuwing laagvolgorde"), 0, 1);
    algemeenLayout->addWidget(vakje(IDC_INST_BACKUP, "Automatische backup"), 1, 1);
    auto* interval = new QHBoxLayout;
    interval->addWidget(new QLabel("Backup interval :"));
    m_pInterval->setRange(0, kMaxInvoer);
    interval->addWidget(m_pInterval);
    interval->addWidget(new QLabel("minuten"));
    interval->addStretch();
    algemeenLayout->addLayout(interval, 2, 1);
    hoofd->addWidget(algemeen);
    // Shown but not changeable. Its stored value still goes into the box in OnInitDialog and back
    // to the settings in accept.
    Control(IDC_INST_DIRECTE_CONTROLE)->setEnabled(false);

    auto* standaard = new QGroupBox("Standaard gegevens");
    auto* standaardLayout = new QGridLayout(standaard);
    auto* niveaus = new QButtonGroup(this);
    int kolom = 0;
    for (const auto& [id, tekst, niveau] :
         {std::tuple{IDC_INST_OBJECT, "&Object", 1},
          std::tuple{IDC_INST_KOLOMGROEP, "Kolomgroep", 2}, std::tuple{IDC_INST_KOLOM, "&Kolom", 3},
          std::tuple{IDC_INST_LAAG, "&Laag", 4}}) {
        auto* knop = new QRadioButton(tekst);
        niveaus->addButton(knop);
        standaardLayout->addWidget(knop, 0, kolom++);
        m_Controls[id] = knop;
        // The level is copied into the handler, because the loop variable is gone by the time the
        // button is clicked.
        connect(knop, &QRadioButton::clicked, this, [this, n = niveau] { OnLevel(n); });
    }
    auto* velden = new QFormLayout;
    velden->addRow(m_pSets);
    velden->addRow("Kolomgroep:", m_pGroepen);
    m_pMethode->setReadOnly(true);
    velden->addRow("Beschrijvingsmethode:", m_pMethode);
    standaardLayout->addLayout(velden, 1, 0, 1, 4);
    auto* setKnoppen = new QHBoxLayout;
    for (const auto& [id, tekst] :
         {std::pair{IDC_INST_NAAM_WIJZIGEN, "&Naam wijzigen"},
          std::pair{IDC_INST_TOEVOEGEN, "&Toevoegen"}, std::pair{IDC_INST_BEWERKEN, "Be&werken"},
          std::pair{IDC_INST_VERWIJDEREN, "&Verwijderen"}}) {
        auto* knop = new QPushButton(tekst);
        // Push buttons in a QDialog are auto-default, so Enter would press whichever of these has
        // the focus instead of OK.
        knop->setAutoDefault(false);
        setKnoppen->addWidget(knop);
        m_Controls[id] = knop;
    }
    standaardLayout->addLayout(setKnoppen, 2, 0, 1, 4);
    hoofd->addWidget(standaard);

    auto* bestandsNaam = new QGroupBox("Standaard bestandsnaam");
    auto* naamLayout = new QVBoxLayout(bestandsNaam);
    naamLayout->addWidget(m_pBestandsNaam);
    hoofd->addWidget(bestandsNaam);

    auto* knoppen = new QHBoxLayout;
    auto* ok = new QPushButton("OK");
    auto* annuleer = new QPushButton("&Annuleer");
    ok->setDefault(true);
    knoppen->addStretch();
    knoppen->addWidget(ok);
    knoppen->addWidget(annuleer);
    hoofd->addLayout(knoppen);

    m_Controls[IDC_INST_INTERVAL] = m_pInterval;
    m_Controls[IDC_INST_SETS] = m_pSets;
    m_Controls[IDC_INST_GROEPEN] = m_pGroepen;
    m_Controls[IDC_INST_METHODE] = m_pMethode;
    m_Controls[IDC_INST_BESTANDSNAAM] = m_pBestandsNaam;

    connect(ok, &QPushButton::clicked, this, &cInstellingenDlg::accept);
    connect(annuleer, &QPushButton::clicked, this, &QDialog::reject);
    connect(static_cast<QPushButton*>(Control(IDC_INST_TOEVOEGEN)), &QPushButton::clicked, this,
            &cInstellingenDlg::OnAddSet);
    connect(static_cast<QPushButton*>(Control(IDC_INST_VERWIJDEREN)), &QPushButton::clicked, this,
            &cInstellingenDlg::OnRemoveSet);
    connect(static_cast<QPushButton*>(Control(IDC_INST_BEWERKEN)), &QPushButton::clicked, this,
            &cInstellingenDlg::OnEditSet);
    connect(static_cast<QPushButton*>(Control(IDC_INST_NAAM_WIJZIGEN)), &QPushButton::clicked, this,
            &cInstellingenDlg::OnRenameSet);
    connect(static_cast<QCheckBox*>(Control(IDC_INST_BACKUP)), &QCheckBox::clicked, this,
            &cInstellingenDlg::OnAutoBackup);
    // Runs before currentIndexChanged is connected, so choosing the first set does not trigger
    // OnSetChanged halfway through the filling; OnInitDialog calls it itself once the values are
    // in place.
    OnInitDialog();
    connect(m_pSets, &QComboBox::currentIndexChanged, this, &cInstellingenDlg::OnSetChanged);
}

// Returns null for an id that was not registered. The callers cast and use the result without a
// test, so an id must be in m_Controls, with the matching widget type, before it is asked for.
QWidget* cInstellingenDlg::Control(int id) const {
    const auto gevonden = m_Controls.find(id);
    return gevonden == m_Controls.end() ? nullptr : gevonden->second;
}

void cInstellingenDlg::OnInitDialog() {
    cInstellingen& s = *m_pInstellingen;
    // A forced backup is written into the settings themselves and therefore holds even when the
    // dialog is cancelled. The check box and the interval are then locked.
    if (s.m_bBackupGeforceerd) {
        s.m_nBackupInterval = kGeforceerdInterval;
        s.m_bAutomatischeBackup = true;
    }
    Control(IDC_INST_BACKUP)->setEnabled(!s.m_bBackupGeforceerd);
    const auto zet = [this](int id, bool aan) {
        static_cast<QCheckBox*>(Control(id))->setChecked(aan);
    };
    zet(IDC_INST_VOLGORDE, s.m_bVolgordeWaarschuwing);
    zet(IDC_INST_AUTO_SELECT, s.m_bAutoSelect);
    zet(IDC_INST_AUTO_KENMERK, s.m_bAutoKenmerk);
    zet(IDC_INST_DIRECTE_CONTROLE, s.m_bDirecteControle);
    // Working copies: NaarControls shows them, NaarWaarden reads them back, and accept stores
    // them.
    m_sStandaardBestandsNaam = s.m_sStandaardBestandsNaam;
    m_bAutomatischeBackup = s.m_bAutomatischeBackup;
    m_nInterval = s.m_nBackupInterval;
    m_pInterval->setEnabled(m_bAutomatischeBackup && !s.m_bBackupGeforceerd);
    VulSets();
    const int gekozen = m_pSets->findText(toQString(s.m_sStandaardKopGegevens), Qt::MatchExactly);
    // An unknown name, such as the "*" that accept stores when there is no set, falls back to the
    // last set in the list. With an empty list this comes to -1, no selection.
    m_pSets->setCurrentIndex(gekozen >= 0 ? gekozen : m_pSets->count() - 1);
    NaarControls();
    OnSetChanged();
    static_cast<QRadioButton*>(Control(IDC_INST_OBJECT))->setChecked(true);
    // setChecked does not emit clicked, so OnLevel does not run and the level has to be set here
    // to match the button.
    m_nNiveau = 1;
    UpdateButtons();
}

// Rebuilds the list in alphabetical order, which can differ from the order in the settings; sets
// are therefore looked up by name and never by list index. Signals are blocked so that
// OnSetChanged does not see a half-filled list, which leaves calling it to the caller.
void cInstellingenDlg::VulSets() {
    const QSignalBlocker blokkeer(m_pSets);
    m_pSets->clear();
    QStringList namen;
    for (const cStandaardKopGegevens& set : m_pInstellingen->m_StandaardKopGegevens) {
        namen.append(toQString(set.m_sNaam));
    }
    namen.sort(Qt::CaseInsensitive);
    m_pSets->addItems(namen);
}

// Silent like VulSets, so callers still have to run OnSetChanged afterwards.
void cInstellingenDlg::SelecteerSet(const std::string& naam) {
    const QSignalBlocker blokkeer(m_pSets);
    m_pSets->setCurrentIndex(m_pSets->findText(toQString(naam), Qt::MatchStartsWith));
}

void cInstellingenDlg::NaarControls() {
    m_pBestandsNaam->setText(toQString(m_sStandaardBestandsNaam));
    m_pInterval->setValue(m_nInterval);
    static_cast<QCheckBox*>(Control(IDC_INST_BACKUP))->setChecked(m_bAutomatischeBackup);
    m_pMethode->setText(toQString(m_sMethodeNaam));
}

// Reads the controls into the working copies. An interval outside the limits gives a message, puts
// the focus back on the field and returns false, upon which callers must stop; accept then leaves
// the dialog open. The interval is tested even when automatic backup is off.
bool cInstellingenDlg::NaarWaarden() {
    m_sStandaardBestandsNaam = platform::ui::pathTextFromQString(m_pBestandsNaam->text());
    m_bAutomatischeBackup = static_cast<QCheckBox*>(Control(IDC_INST_BACKUP))->isChecked();
    const int interval = m_pInterval->value();
    if (interval < kMinBackupInterval || interval > kMaxBackupInterval) {
        m_Meldingen.show("Please enter an integer between " + std::to_string(kMinBackupInterval) +
                             " and " + std::to_string(kMaxBackupInterval) + ".",
                         "Instellingen", platform::Buttons::Ok, platform::Icon::Warning);
        m_pInterval->setFocus();
        return false;
    }
    m_nInterval = interval;
    return true;
}

// The pointer leads into the vector in the settings, so adding or erasing a set can make it
// invalid; fetch it again after such a change. Null when no set bears the name shown in the list.
cStandaardKopGegevens* cInstellingenDlg::GetSelectedSet() const {
    const std::string naam = fromQString(m_pSets->currentText());
    for (cStandaardKopGegevens& set : m_pInstellingen->m_StandaardKopGegevens) {
        if (set.m_sNaam == naam) {
            return &set;
        }
    }
    return nullptr;
}

// Goes from the selected set to its method by name. Null when no set is selected, but also when
// the set names a method that the settings do not have.
cBeschrijvingsMethode* cInstellingenDlg::GetSelectedMethod() const {
    const cStandaardKopGegevens* set = GetSelectedSet();
    if (set == nullptr) {
        return nullptr;
    }
    for (const auto& methode : m_pInstellingen->GetMethods()) {
        if (methode->GetNaam() == set->m_sBeschrijvingsMethode) {
            return methode.get();
        }
    }
    return nullptr;
}

// Finds the entry of the selected set that bears the group name shown in the list. The list is
// filled from the method and the entries belong to the set, so a group without an entry is
// possible and gives null.
cKolomGroepKopGegevens* cInstellingenDlg::GetSelectedGroupEntry() const {
    cStandaardKopGegevens* set = GetSelectedSet();
    if (set == nullptr) {
        return nullptr;
    }
    const std::string groep = fromQString(m_pGroepen->currentText());
    for (cKolomGroepKopGegevens& regel : set->m_KolomGroepen) {
        if (regel.m_sKolomGroep == groep) {
            return &regel;
        }
    }
    return nullptr;
}

bool cInstellingenDlg::BestaatSet(const std::string& naam) const {
    const auto& sets = m_pInstellingen->m_StandaardKopGegevens;
    return std::any_of(sets.begin(), sets.end(),
                       [&](const cStandaardKopGegevens& set) { return set.m_sNaam == naam; });
}

void cInstellingenDlg::OnSetChanged() {
    m_pGroepen->clear();
    if (const cBeschrijvingsMethode* methode = GetSelectedMethod()) {
        m_sMethodeNaam = methode->GetNaam();
        NaarControls();
        // Column groups are numbered from 1, so the count itself is included: with three groups g
        // runs 1, 2, 3.
        for (int g = 1; g <= methode->m_KolomGroepen.GetCount(); ++g) {
            m_pGroepen->addItem(toQString(methode->GetKolomGroepNaam(g)));
        }
    }
    m_pGroepen->setCurrentIndex(m_pGroepen->count() > 0 ? 0 : -1);
    UpdateButtons();
}

void cInstellingenDlg::UpdateButtons() {
    const bool sets = m_pSets->count() > 0;
    if (GetSelectedMethod() == nullptr) {
        Control(IDC_INST_BEWERKEN)->setEnabled(false);
        Control(IDC_INST_NAAM_WIJZIGEN)->setEnabled(false);
        return;
    }
    Control(IDC_INST_VERWIJDEREN)->setEnabled(sets);
    m_pGroepen->setEnabled(m_nNiveau >= 2);
    // Level 1 edits the text of the set itself and needs only a set. Levels 2 to 4 edit texts kept
    // per column group, so with an empty group list the button is off at level 3 but on at level
    // 1.
    Control(IDC_INST_BEWERKEN)
        ->setEnabled(m_nNiveau == 1 ? sets : m_nNiveau >= 2 && sets && m_pGroepen->count() > 0);
    Control(IDC_INST_NAAM_WIJZIGEN)->setEnabled(GetSelectedSet() != nullptr);
}

void cInstellingenDlg::OnLevel(int niveau) {
    m_nNiveau = niveau;
    UpdateButtons();
}

void cInstellingenDlg::OnAutoBackup() {
    if (!NaarWaarden()) {
        return;
    }
    // The interval can be edited only while automatic backup is on and not forced, the same rule
    // as in OnInitDialog.
    m_pInterval->setEnabled(m_bAutomatischeBackup && !m_pInstellingen->m_bBackupGeforceerd);
}

// Nothing is stored until NaarWaarden has approved the input, so a refused interval leaves the
// settings as they were.
void cInstellingenDlg::accept() {
    if (!NaarWaarden()) {
        return;
    }
    cInstellingen& s = *m_pInstellingen;
    const auto aan = [this](int id) { return static_cast<QCheckBox*>(Control(id))->isChecked(); };
    s.m_bAutoSelect = aan(IDC_INST_AUTO_SELECT);
    s.m_bAutoKenmerk = aan(IDC_INST_AUTO_KENMERK);
    s.m_bDirecteControle = aan(IDC_INST_DIRECTE_CONTROLE);
    s.m_bVolgordeWaarschuwing = aan(IDC_INST_VOLGORDE);
    s.m_sStandaardBestandsNaam = m_sStandaardBestandsNaam;
    s.m_bAutomatischeBackup = m_bAutomatischeBackup;
    s.m_nBackupInterval = m_nInterval;
    const cStandaardKopGegevens* set = GetSelectedSet();
    // "*" records that no set was selected.
    s.m_sStandaardKopGegevens = set != nullptr ? set->m_sNaam : "*";
    QDialog::accept();
}

void cInstellingenDlg::OnAddSet() {
    cKeuzeBeschrijvingsmethodeDlg keuze(this);
    const auto& methoden = m_pInstellingen->GetMethods();
    for (auto methode = methoden.rbegin(); methode != methoden.rend(); ++methode) {
        keuze.AddMethod((*methode)->GetNaam());
    }
    keuze.exec();
    const cBeschrijvingsMethode* gekozen = m_pInstellingen->FindMethod(keuze.m_sMethode);
    if (!keuze.m_sMethode.empty()) {
        cToevoegenDlg naam(m_Meldingen, this);
        naam.m_sTitel = "Naam invoeren";
        naam.m_sVraag = "Voer naam in:";
        naam.m_sWaarde = "standaard kopgegevens 1";
        bool nieuw = false;
        // Asks again until the name is new or the user gives up. The flag nieuw tells these two
        // ends apart after the loop.
        while (naam.DoModal() == 1) {
            if (!BestaatSet(naam.m_sWaarde)) {
                nieuw = true;
                break;
            }
            m_Meldingen.show(m_pInstellingen->GetErrorText("-20"), "Fout:", platform::Buttons::Ok,
                             platform::Icon::Error);
        }
        if (nieuw && gekozen != nullptr) {
            cStandaardKopGegevens set{naam.m_sWaarde, gekozen->GetNaam(), "", {}};
            // Gives the set one entry with empty texts for each column group of the method, so
            // that GetSelectedGroupEntry finds one for the groups OnSetChanged will list.
            for (int g = 1; g <= gekozen->m_KolomGroepen.GetCount(); ++g) {
                set.m_KolomGroepen.push_back({gekozen->GetKolomGroepNaam(g), "", "", ""});
            }
            // The set is moved from here, which is why the selection below takes the name from the
            // input dialog.
            m_pInstellingen->m_StandaardKopGegevens.push_back(std::move(set));
            VulSets();
            SelecteerSet(naam.m_sWaarde);
        }
    }
    OnSetChanged();
}

void cInstellingenDlg::OnRemoveSet() {
    if (m_Meldingen.show("Standaardkop verwijderen", "Waarschuwing", platform::Buttons::YesNo,
                         platform::Icon::Warning) != platform::AnswerYes) {
        return;
    }
    auto& sets = m_pInstellingen->m_StandaardKopGegevens;
    const std::string naam = fromQString(m_pSets->currentText());
    const auto weg = std::find_if(sets.begin(), sets.end(), [&](const cStandaardKopGegevens& set) {
        return set.m_sNaam == naam;
    });
    // The name may match nothing, for instance with an empty list, and erasing end() is not
    // allowed.
    if (weg != sets.end()) {
        sets.erase(weg);
    }
    VulSets();
    m_pSets->setCurrentIndex(m_pSets->count() > 0 ? 0 : -1);
    // Called directly, because VulSets is silent and setting an index that is already current
    // emits no signal.
    OnSetChanged();
}

void cInstellingenDlg::OnRenameSet() {
    cStandaardKopGegevens* set = GetSelectedSet();
    if (set == nullptr) {
        return;
    }
    cToevoegenDlg naam(m_Meldingen, this);
    naam.m_sTitel = "Naam invoeren";
    naam.m_sVraag = "Voer nieuwe naam in:";
    naam.m_sWaarde = set->m_sNaam;
    naam.ToonKopieOptie();
    // The field starts with the present name, which BestaatSet also refuses since this set still
    // bears it. The user must change it or cancel.
    while (naam.DoModal() == 1) {
        if (BestaatSet(naam.m_sWaarde)) {
            m_Meldingen.show(m_pInstellingen->GetErrorText("-20"), "Fout:", platform::Buttons::Ok,
                             platform::Icon::Error);
            continue;
        }
        if (naam.m_bOptie) {
            // A full copy, method and group texts included, that differs only in name. Adding it
            // can move the vector's contents, so set must not be used after the push_back.
            cStandaardKopGegevens kopie = *set;
            kopie.m_sNaam = naam.m_sWaarde;
            m_pInstellingen->m_StandaardKopGegevens.push_back(std::move(kopie));
        } else {
            // Renames in place, so the method and the texts stay with the set.
            set->m_sNaam = naam.m_sWaarde;
        }
        VulSets();
        SelecteerSet(naam.m_sWaarde);
        break;
    }
    OnSetChanged();
}

void cInstellingenDlg::OnEditSet() {
    cBeschrijvingsMethode* methode = GetSelectedMethod();
    cStandaardKopGegevens* set = GetSelectedSet();
    // This test covers set as well: GetSelectedMethod gives null when no set is selected.
    if (methode == nullptr) {
        return;
    }
    cKolomGroepKopGegevens* regel = GetSelectedGroupEntry();
    // From level 2 on the text lives in the group entry, and the switch below takes its address
    // from regel. At level 1 regel may be null.
    if (m_nNiveau >= 2 && regel == nullptr) {
        return;
    }
    cEditKopGegevensDlg dialoog(methode, m_Meldingen, this);
    // Passes the boxes as they stand now, not the stored settings, so choices not yet confirmed
    // with OK already apply in the edit.
    const auto aan = [this](int id) { return static_cast<QCheckBox*>(Control(id))->isChecked(); };
    dialoog.m_bAutoSelect = aan(IDC_INST_AUTO_SELECT);
    dialoog.m_bAutoKenmerk = aan(IDC_INST_AUTO_KENMERK);
    dialoog.m_bDirecteControle = aan(IDC_INST_DIRECTE_CONTROLE);
    dialoog.m_pInstellingen = m_pInstellingen;
    dialoog.m_bStandaardModus = true;
    dialoog.m_nNiveau = m_nNiveau;
    const std::string titel = "Standaard \"" + set->m_sNaam + "\"";
    const std::string groep = regel != nullptr ? regel->m_sKolomGroep : std::string();
    cKolomGroepKenmerken* definitie = methode->FindKolomGroep(groep);
    // Will point at the one text field that the chosen level edits, so that reading and writing
    // back below are the same for the four levels.
    std::string* tekst = nullptr;
    // A record of the level only for the edit's checks; it belongs to no object.
    std::unique_ptr<cBoring> boring;
    // Only the record of the chosen level is made. The dialog gets a raw pointer to it, so these
    // owners are declared outside the switch to keep it alive during DoModal.
    std::unique_ptr<cKolomGroep> kolomGroep;
    std::unique_ptr<cKolom> kolom;
    std::unique_ptr<cLaag> laag;
    switch (m_nNiveau) {
    case 1:
        boring = std::make_unique<cBoring>("", methode, Opbouw::Leeg);
        dialoog.m_pBoring = boring.get();
        dialoog.m_sOnderwerp = titel + ": boring";
        tekst = &set->m_sBoringKop;
        break;
    case 2:
        kolomGroep = std::make_unique<cKolomGroep>(groep, definitie, nullptr, Opbouw::Leeg);
        dialoog.m_pKolomGroep = kolomGroep.get();
        dialoog.m_sOnderwerp = titel + ": kolomgroep " + groep;
        tekst = &regel->m_sKolomGroepKop;
        break;
    case 3:
        // The definition is null when the method does not know the group; the column is then made
        // without characteristics.
        kolom = std::make_unique<cKolom>(
            groep, definitie != nullptr ? definitie->GetKolomKenmerken() : nullptr, nullptr);
        dialoog.m_pKolom = kolom.get();
        dialoog.m_sOnderwerp = titel + ": kolom van kolomgroep " + groep;
        tekst = &regel->m_sKolomKop;
        break;
    default:
        // Level 4. The layer characteristics lie two steps below the group definition, and a null
        // at either step passes null on to the layer.
        laag = std::make_unique<cLaag>("",
                                       definitie != nullptr &&
                                               definitie->GetKolomKenmerken() != nullptr
                                           ? definitie->GetKolomKenmerken()->GetLaagKenmerken()
                                           : nullptr,
                                       nullptr);
        dialoog.m_pLaag = laag.get();
        dialoog.m_sOnderwerp = titel + ": laag van kolomgroep " + groep;
        tekst = &regel->m_sLaagKop;
        break;
    }
    // The dialog works on a copy of the text.
    dialoog.m_sKopGegevens = *tekst;
    // A result of 0 leaves the stored text untouched; another value writes the edited copy
    // straight into the set in the settings.
    if (dialoog.DoModal() != 0) {
        *tekst = dialoog.m_sKopGegevens;
    }
}

} // namespace delvo3
