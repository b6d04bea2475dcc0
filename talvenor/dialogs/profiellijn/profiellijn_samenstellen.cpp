/*
 * Edits the profile line of a location map in two lists: the points on the line and the locations
 * that are not on it. The left rows refer to copies held in m_Punten, so the line itself changes
 * only when OnOK numbers the copies in row order and hands them over. The copies share the map's
 * locations, whose projection values are saved by VulLijsten and put back by reject. Removing from
 * the document works at once and rules out cancelling. The map has to be set before DoModal, and
 * m_bBezig keeps list changes made by the code from committing the fields.
 */
#include "talvenor/dialogs/profiellijn/profiellijn_samenstellen.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "framework/kolom_data.h"
#include "platform/ui/dialog_result.h"
#include "platform/ui/message_box_sink.h"
#include "platform/ui/qt_text.h"
#include "talvenor/dialogs/profiellijn/locatie_iconen.h"
#include "talvenor/dialogs/profiellijn/profiellijn_tekst.h"
#include "talvenor/dialogs/profiellijn/vaste_afstanden_dlg.h"
#include "talvenor/document/doc_ini.h"
#include "talvenor/document/locatie.h"
#include "talvenor/document/locatie_kaart.h"
#include "talvenor/document/profiel_locatie.h"
#include "talvenor/document/profiellijn.h"
#include "talvenor/document/profiellijn_wijziging.h"
#include "talvenor/document/talvenor_doc.h"

using platform::ui::fromQString;
using platform::ui::toQString;

namespace {

constexpr const char* geenSysteem = kzlClass_Locatie::geenCoordinaatSysteem;
constexpr std::int32_t eenMeter = 1000;
// Holds an address as an integer: of a profile location in the left list, of a location in the
// right one. The rows own neither.
constexpr int puntRol = Qt::UserRole;
// Holds the number of the row's picture, as an icon can't be asked which one it is.
constexpr int beeldRol = Qt::UserRole + 1;
constexpr int kolomLocatie = 0;
constexpr int kolomCoordinaten = 1;
constexpr int kolomSysteem = 2;

constexpr const char* sorteerOplopend = "&Alfabetische volgorde  (A - Z)";
constexpr const char* sorteerAflopend = "&Alfabetische volgorde (Z - A)";
// Replaces the first caption, which has two spaces, once the list has been sorted both ways.
constexpr const char* sorteerOplopendNaKeer = "&Alfabetische volgorde (A - Z)";
constexpr const char* verwijderVraag =
    "Weet u zeker dat u deze locaties uit het huidige Talvenor bestand wilt verwijderen?\r\n\r\n"
    "Het is in dit scherm dan niet meer mogelijk om op 'annuleren' te klikken.";
constexpr const char* middenMelding =
    "Locatie kon niet loodrecht geprojecteerd worden\nomdat de projectielocatie dan niet op de "
    "lijn valt.\n\nLocatie wordt nu midden tussen de omliggende locaties\ngeprojecteerd.";
constexpr const char* zelfdePlaatsMelding =
    "Locatie kon niet geprojecteerd worden\nomdat de omliggende locaties op dezelfde plaats "
    "liggen.\n\nDe locatie blijft op haar eigen plaats.";
// Starts with a space because OnProjecteer puts "Eerste" or "Laatste" in front.
constexpr const char* randMelding =
    " locatie kan niet automatisch geprojecteerd worden.\n\nProjecteer de locatie handmatig "
    "door de gegevens van de\nprojectie in te vullen.";
// The message box wraps the line itself.
constexpr const char* anderSysteemMelding =
    "Deze locaties zijn niet op de profiellijn gezet, omdat hun coordinatensysteem afwijkt "
    "van dat van de profiellijn (";
constexpr const char* buitenBereikMelding =
    "De locaties kunnen niet op deze vaste afstand geplaatst worden:\nde coordinaten worden "
    "te groot.";

std::string MetKomma(std::string tekst) {
    std::replace(tekst.begin(), tekst.end(), '.', ',');
    return tekst;
}

// The picture a row starts with. "Origineel" needs exactly one location and the same x, y, ground
// level and lower depth; a point with two locations counts as projected even when it lies on one
// of them. GetLocatie counts from 1.
int BeginBeeld(const kzlClass_ProfielLocatie& punt) {
    if (punt.GetAantalLocaties() == 0)
        return dlg_ProfiellijnSamenstellen::beeldZonderLocatie;
    const kzlClass_Locatie& locatie = *punt.GetLocatie(1);
    const bool eigenPlaats = punt.GetAantalLocaties() == 1 && punt.GetX() == locatie.GetX() &&
                             punt.GetY() == locatie.GetY() &&
                             punt.GetMaaiveld() == locatie.GetMaaiveld() &&
                             punt.GetOnderdiepte() == locatie.GetAbsoluteOnderdiepte();
    return eigenPlaats ? dlg_ProfiellijnSamenstellen::beeldOrigineel
                       : dlg_ProfiellijnSamenstellen::beeldGeprojecteerd;
}

// The rows come in ascending order; VerwijderRijen relies on that.
std::vector<int> GeselecteerdeRijen(const QTreeWidget& lijst) {
    std::vector<int> rijen;
    for (int i = 0; i < lijst.topLevelItemCount(); ++i) {
        if (lijst.topLevelItem(i)->isSelected())
            rijen.push_back(i);
    }
    return rijen;
}

// Makes either list. The control number becomes the object name, and several rows can be selected
// at once.
QTreeWidget* MaakLijst(int id) {
    auto* lijst = new QTreeWidget;
    lijst->setObjectName(QString::number(id));
    lijst->setColumnCount(3);
    lijst->setHeaderLabels({"Locatie", "Coordinaten", "Coord. systeem"});
    // At least the widths of the design, and wide enough for the headings.
    const QFontMetrics maten(lijst->header()->font());
    const int marge = 24;
    for (auto [kolom, breedte] :
         {std::pair{kolomLocatie, 100}, {kolomCoordinaten, 135}, {kolomSysteem, 60}})
        lijst->setColumnWidth(
            kolom,
            std::max(breedte, maten.horizontalAdvance(lijst->headerItem()->text(kolom)) + marge));
    lijst->header()->setSectionsClickable(false);
    lijst->setRootIsDecorated(false);
    lijst->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lijst->setSelectionBehavior(QAbstractItemView::SelectRows);
    lijst->setIconSize(QSize(16, 16));
    lijst->setMinimumSize(360, 220);
    return lijst;
}

} // namespace

dlg_ProfiellijnSamenstellen::dlg_ProfiellijnSamenstellen(QWidget* parent) : QDialog(parent) {
    MaakVenster();
}

// m_Punten deletes its profile locations here, where their type is complete.
dlg_ProfiellijnSamenstellen::~dlg_ProfiellijnSamenstellen() = default;

// The map follows from the document; a null document leaves the dialog without a map, and
// VulLijsten then shows empty lists.
void dlg_ProfiellijnSamenstellen::SetDocument(CTalvenorDoc* document) {
    m_pDocument = document;
    m_pKaart = document ? document->GetLocatieKaart() : nullptr;
}

// Works on a map alone. OnOK then fills the map's own line, OnVerwijderUitBestand edits the map
// itself and GetXSchaal answers 1.
void dlg_ProfiellijnSamenstellen::SetLocatiekaart(kzlClass_LocatieKaart* kaart) {
    m_pDocument = nullptr;
    m_pKaart = kaart;
}

// Creates all controls before it connects them: the connections look the buttons up in m_Knoppen,
// which `knop` fills as a side effect.
void dlg_ProfiellijnSamenstellen::MaakVenster() {
    setWindowTitle("Profiellijn samenstellen");
    setObjectName(QString::number(resourceId));
    auto knop = [this](int id, const char* tekst) {
        auto* knop = new QPushButton(tekst);
        knop->setObjectName(QString::number(id));
        // In a QDialog a push button is an auto default, so Enter could press the one that has the
        // focus. Only "&OK" is made the default below.
        knop->setAutoDefault(false);
        m_Knoppen[id] = knop;
        return knop;
    };
    auto statisch = [this](int id) {
        auto* label = new QLabel;
        label->setObjectName(QString::number(id));
        label->setMinimumWidth(140);
        m_Statics[id] = label;
        return label;
    };

    m_pProfielLijst = MaakLijst(profielLijstId);
    m_pOverigeLijst = MaakLijst(overigeLijstId);

    auto* verplaats = new QVBoxLayout;
    verplaats->addStretch();
    for (auto [id, tekst] : {std::pair{naarProfielId, "<"},
                             {naarOverigId, ">"},
                             {allesNaarProfielId, "<<"},
                             {allesNaarOverigId, ">>"}})
        verplaats->addWidget(knop(id, tekst));
    verplaats->addStretch();

    auto* volgorde = new QHBoxLayout;
    volgorde->addWidget(knop(omhoogId, "/\\"));
    volgorde->addWidget(knop(omlaagId, "\\/"));
    volgorde->addStretch();

    auto* lijsten = new QGridLayout;
    lijsten->addWidget(new QLabel("Profiel Locaties:"), 0, 0);
    lijsten->addWidget(new QLabel("Overige Locaties:"), 0, 2);
    lijsten->addWidget(m_pProfielLijst, 1, 0);
    lijsten->addLayout(verplaats, 1, 1);
    lijsten->addWidget(m_pOverigeLijst, 1, 2);
    lijsten->addLayout(volgorde, 2, 0);
    lijsten->addWidget(knop(verwijderId, "Selectie verwijderen uit talvenor bestand"), 2, 2);

    auto* velden = new QGridLayout;
    const std::array<std::pair<int, const char*>, 4> veldTeksten = {
        std::pair{xId, "X:"}, {yId, "Y:"}, {maaiveldId, "Maaiveld:"}, {diepteId, "Diepte:"}};
    // The 0 stands for no label: the coordinates label beside X shows both x and y.
    const std::array<int, 4> staticIds = {locatieCoordinatenId, 0, locatieMaaiveldId,
                                          locatieDiepteId};
    // The index serves as row in the grid, as place in m_Velden and as Veld value, so the order of
    // veldTeksten has to follow that enumeration.
    for (std::size_t i = 0; i < veldTeksten.size(); ++i) {
        auto* veld = new QLineEdit;
        veld->setObjectName(QString::number(veldTeksten[i].first));
        m_Velden[i] = veld;
        const int rij = static_cast<int>(i);
        velden->addWidget(new QLabel(veldTeksten[i].second), rij, 0);
        velden->addWidget(veld, rij, 1);
        velden->addWidget(new QLabel("m"), rij, 2);
        if (staticIds[i] != 0)
            velden->addWidget(statisch(staticIds[i]), rij, 3);
        // Also fires when a field merely loses the focus; CommitVeld skips fields that were not
        // modified.
        connect(veld, &QLineEdit::editingFinished, this,
                [this, i] { CommitVeld(static_cast<Veld>(i)); });
    }
    auto* projectie = new QVBoxLayout;
    projectie->addWidget(knop(projecteerId, "&Projecteer"));
    projectie->addWidget(knop(origineelId, "Originele locatie"));
    projectie->addWidget(knop(vasteAfstandenId, "Projecteer met &vaste afstanden..."));
    projectie->addWidget(knop(sorteerId, sorteerOplopend));
    projectie->addStretch();
    auto* gegevens = new QHBoxLayout;
    gegevens->addLayout(velden);
    gegevens->addLayout(projectie);
    gegevens->addStretch();

    auto* onder = new QHBoxLayout;
    onder->addStretch();
    onder->addWidget(knop(okId, "&OK"));
    onder->addWidget(knop(cancelId, "&Annuleren"));
    m_Knoppen[okId]->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lijsten);
    layout->addLayout(gegevens);
    layout->addLayout(onder);

    connect(m_Knoppen[naarProfielId], &QPushButton::clicked, this, [this] { OnNaarProfiel(); });
    connect(m_Knoppen[allesNaarProfielId], &QPushButton::clicked, this,
            [this] { OnAllesNaarProfiel(); });
    connect(m_Knoppen[naarOverigId], &QPushButton::clicked, this, [this] { OnNaarOverig(); });
    connect(m_Knoppen[allesNaarOverigId], &QPushButton::clicked, this,
            [this] { OnAllesNaarOverig(); });
    connect(m_Knoppen[omhoogId], &QPushButton::clicked, this, [this] { OnOmhoog(); });
    connect(m_Knoppen[omlaagId], &QPushButton::clicked, this, [this] { OnOmlaag(); });
    connect(m_Knoppen[sorteerId], &QPushButton::clicked, this, [this] { OnSorteer(); });
    connect(m_Knoppen[verwijderId], &QPushButton::clicked, this,
            [this] { OnVerwijderUitBestand(); });
    connect(m_Knoppen[projecteerId], &QPushButton::clicked, this, [this] { OnProjecteer(); });
    connect(m_Knoppen[origineelId], &QPushButton::clicked, this, [this] { OnOrigineleLocatie(); });
    connect(m_Knoppen[vasteAfstandenId], &QPushButton::clicked, this,
            [this] { OnVasteAfstanden(); });
    connect(m_Knoppen[okId], &QPushButton::clicked, this, [this] { OnOK(); });
    connect(m_Knoppen[cancelId], &QPushButton::clicked, this, [this] { reject(); });
    connect(m_pProfielLijst, &QTreeWidget::itemSelectionChanged, this,
            [this] { OnProfielItemChanged(); });
    connect(m_pOverigeLijst, &QTreeWidget::itemSelectionChanged, this,
            [this] { OnOverigeItemChanged(); });
}

// Fills the lists anew at each call, so a document or map set after this call is not shown.
int dlg_ProfiellijnSamenstellen::DoModal() {
    OnInitDialog();
    return platform::ui::runModal(*this);
}

void dlg_ProfiellijnSamenstellen::OnInitDialog() {
    // The depth is for display: nothing in the dialog enables this field again.
    GetVeld(Veld::diepte).setEnabled(false);
    VulLijsten();
    // Needs the rows in place, since it measures their names.
    ToonNamenHeel();
    ToonSelectie();
    OnOverigeItemChanged();
}

QPushButton& dlg_ProfiellijnSamenstellen::GetKnop(int id) const {
    return *m_Knoppen.at(id);
}

QLabel& dlg_ProfiellijnSamenstellen::GetStatic(int id) const {
    return *m_Statics.at(id);
}

// Null for a row that doesn't exist. The point belongs to m_Punten until OnOK hands it to the
// line.
kzlClass_ProfielLocatie* dlg_ProfiellijnSamenstellen::GetRijPunt(int rij) const {
    QTreeWidgetItem* item = m_pProfielLijst->topLevelItem(rij);
    return item ? reinterpret_cast<kzlClass_ProfielLocatie*>(
                      item->data(0, puntRol).value<quintptr>())
                : nullptr;
}

int dlg_ProfiellijnSamenstellen::GetRijBeeld(int rij) const {
    QTreeWidgetItem* item = m_pProfielLijst->topLevelItem(rij);
    return item ? item->data(0, beeldRol).toInt() : -1;
}

kzlClass_Locatie* dlg_ProfiellijnSamenstellen::GetOverigeLocatie(int rij) const {
    QTreeWidgetItem* item = m_pOverigeLijst->topLevelItem(rij);
    return item ? reinterpret_cast<kzlClass_Locatie*>(item->data(0, puntRol).value<quintptr>())
                : nullptr;
}

// The first real system in row order wins. Without one the text of the last row is the answer,
// which may be geenSysteem; an empty list gives an empty text.
std::string dlg_ProfiellijnSamenstellen::GetProfielCoordinaatSysteem() const {
    std::string systeem;
    for (int i = 0; i < m_pProfielLijst->topLevelItemCount(); ++i) {
        systeem = fromQString(m_pProfielLijst->topLevelItem(i)->text(kolomSysteem));
        if (!systeem.empty() && systeem != geenSysteem)
            return systeem;
    }
    return systeem;
}

// Without a document or settings, or with a scale of 0, the scale is 1.
std::int32_t dlg_ProfiellijnSamenstellen::GetXSchaal() const {
    std::int32_t schaal = 0;
    if (m_pDocument && m_pDocument->GetDocIni())
        m_pDocument->GetDocIni()->GetParameter(INI_X_AS_SCALE, &schaal);
    return schaal == 0 ? 1 : schaal;
}

// --- filling ---

void dlg_ProfiellijnSamenstellen::VulLijsten() {
    // The old value is kept and put back at the end, so a caller that was already busy stays busy.
    // Clearing the lists can change the selection, and a commit then would write to a point that
    // is about to go.
    const bool bezig = std::exchange(m_bBezig, true);
    // Cleared before m_Punten is, as it points into it.
    m_pHuidig = nullptr;
    m_pHuidigeLocatie = nullptr;
    m_pProfielLijst->clear();
    m_pOverigeLijst->clear();
    m_Punten.clear();
    m_Beginwaarden.clear();
    if (m_pKaart) {
        // Taken before the rows are filled: their copies project onto the locations.
        for (kzlClass_Locatie* locatie : m_pKaart->GetLocaties()) {
            // The column data values are stored by position in the list; reject matches them the
            // same way.
            Projectiewaarden waarden{locatie,
                                     locatie->GetGeprojecteerdMaaiveld(),
                                     locatie->GetZichtbareOnderdiepte(),
                                     {}};
            for (const kzlClass_KolomData* data : locatie->GetKolomDataLijst())
                waarden.kolomData.emplace_back(data->GetGeprojecteerdMaaiveld(),
                                               data->GetZichtbareOnderdiepte());
            m_Beginwaarden.push_back(std::move(waarden));
        }
        // Starts with all locations of the map; those found on the line are struck off below and
        // the rest fill the right list.
        std::vector<kzlClass_Locatie*> overig = m_pKaart->GetLocaties().GetElements();
        if (kzlClass_Profiellijn* lijn = m_pKaart->GetProfiellijn()) {
            const kzlClass_ProfielLocatie* vorige = nullptr;
            std::int64_t vorigeX = 0;
            std::int32_t vorigeY = 0;
            for (kzlClass_ProfielLocatie* punt : lijn->GetProfielLocaties()) {
                const std::int64_t x = punt->GetX();
                const std::int32_t y = punt->GetY();
                // Undoes, on the row's copy, the placement OK gives points
                // without coordinates: Annuleren leaves the line as it was.
                std::unique_ptr<kzlClass_ProfielLocatie> rij = punt->Kloon();
                const kzlClass_Locatie* eerste = punt->GetLocatie(1);
                // Example: the previous point is at x 5000, y 2000. A point at 6000, 2000 whose
                // first location has no coordinates goes back to 0, 0 in its row; at 6001 it keeps
                // its place. vorigeX has 64 bits so that adding a metre can't overflow.
                if (vorige && eerste && IsZonderCoordinaten(*eerste) && x == vorigeX + eenMeter &&
                    y == vorigeY)
                    rij->SetPositie(0, 0, eerste->GetMaaiveld());
                for (kzlClass_Locatie* locatie : punt->GetLocaties())
                    std::erase(overig, locatie);
                VoegProfielRijToe(std::move(rij));
                // Compares with the line's own position, not the one reset in the row. That way a
                // run of such points at 6000 and 7000 after 5000 is undone as a whole.
                vorige = punt;
                vorigeX = x;
                vorigeY = y;
            }
        }
        for (kzlClass_Locatie* locatie : overig)
            VoegOverigeRijToe(locatie);
    }
    m_bBezig = bezig;
}

// Widens the name columns to their contents but never makes them narrower than they were.
void dlg_ProfiellijnSamenstellen::ToonNamenHeel() {
    for (QTreeWidget* lijst : {m_pProfielLijst, m_pOverigeLijst}) {
        const int breedte = lijst->columnWidth(kolomLocatie);
        lijst->resizeColumnToContents(kolomLocatie);
        if (lijst->columnWidth(kolomLocatie) < breedte)
            lijst->setColumnWidth(kolomLocatie, breedte);
    }
}

// Takes over the point. Moving the pointer into m_Punten leaves the object where it is, so the
// address stored in the row stays right.
void dlg_ProfiellijnSamenstellen::VoegProfielRijToe(std::unique_ptr<kzlClass_ProfielLocatie> punt) {
    auto* rij = new QTreeWidgetItem;
    rij->setData(0, puntRol, QVariant::fromValue(reinterpret_cast<quintptr>(punt.get())));
    ZetBeeld(*rij, BeginBeeld(*punt));
    m_Punten.push_back(std::move(punt));
    m_pProfielLijst->addTopLevelItem(rij);
    SchrijfProfielRij(*rij);
}

// The location stays with the map; the row only refers to it.
void dlg_ProfiellijnSamenstellen::VoegOverigeRijToe(kzlClass_Locatie* locatie) {
    auto* rij = new QTreeWidgetItem;
    rij->setData(0, puntRol, QVariant::fromValue(reinterpret_cast<quintptr>(locatie)));
    rij->setIcon(0, LocatieIcoon(locatie_icoon::eigenPlaats));
    rij->setText(kolomLocatie, toQString(locatie->GetId()));
    rij->setText(kolomCoordinaten, toQString(CoordinatenTekst(locatie->GetX(), locatie->GetY())));
    rij->setText(kolomSysteem, toQString(locatie->GetCoordinaatSysteem()));
    m_pOverigeLijst->addTopLevelItem(rij);
}

// Rewrites the texts from the point, to be called after each change to it. A point without
// locations has no names and shows its number, such as "Profiel locatie 3".
void dlg_ProfiellijnSamenstellen::SchrijfProfielRij(QTreeWidgetItem& rij) {
    const kzlClass_ProfielLocatie& punt =
        *reinterpret_cast<kzlClass_ProfielLocatie*>(rij.data(0, puntRol).value<quintptr>());
    const std::string namen = punt.GetAantalLocaties() == 0
                                  ? "Profiel locatie " + GeheelGetal(punt.GetVolgnummer())
                                  : punt.GetLocatieNamen();
    rij.setText(kolomLocatie, toQString(namen));
    rij.setText(kolomCoordinaten, toQString(CoordinatenTekst(punt.GetX(), punt.GetY())));
    rij.setText(kolomSysteem, toQString(punt.GetCoordinaatSysteem()));
}

// `beeld` is the index into this table, so the order of the icons has to match the picture numbers
// of the dialog.
void dlg_ProfiellijnSamenstellen::ZetBeeld(QTreeWidgetItem& rij, int beeld) {
    static const std::array<int, 3> iconen = {
        locatie_icoon::eigenPlaats, locatie_icoon::geprojecteerd, locatie_icoon::zonderLocatie};
    rij.setData(0, beeldRol, beeld);
    rij.setIcon(0, LocatieIcoon(iconen[static_cast<std::size_t>(beeld)]));
}

QTreeWidgetItem* dlg_ProfiellijnSamenstellen::RijVan(const kzlClass_ProfielLocatie* punt) const {
    for (int i = 0; i < m_pProfielLijst->topLevelItemCount(); ++i) {
        if (GetRijPunt(i) == punt)
            return m_pProfielLijst->topLevelItem(i);
    }
    return nullptr;
}

// `rijen` must be ascending. They are removed from the back, because taking out row 1 first would
// turn row 3 into row 2. Only the rows are deleted; the objects they refer to stay.
void dlg_ProfiellijnSamenstellen::VerwijderRijen(QTreeWidget& lijst,
                                                 const std::vector<int>& rijen) {
    const bool bezig = std::exchange(m_bBezig, true);
    for (auto rij = rijen.rbegin(); rij != rijen.rend(); ++rij)
        delete lijst.takeTopLevelItem(*rij);
    m_bBezig = bezig;
}

// --- moving between the lists ---

bool dlg_ProfiellijnSamenstellen::PastOpProfiellijn(const kzlClass_Locatie& locatie) const {
    // A line without a system takes any location, and a location without coordinates fits on any
    // line.
    const std::string profielSysteem = GetProfielCoordinaatSysteem();
    return profielSysteem.empty() || locatie.GetCoordinaatSysteem() == profielSysteem ||
           IsZonderCoordinaten(locatie);
}

void dlg_ProfiellijnSamenstellen::OnNaarProfiel() {
    std::vector<int> verplaatst;
    std::string geweigerd;
    for (int rij : GeselecteerdeRijen(*m_pOverigeLijst)) {
        kzlClass_Locatie* locatie = GetOverigeLocatie(rij);
        // Asked again for each row, because the rows added before it can have fixed the system.
        // With an empty line and two selected locations of different systems, the first goes on
        // the line and the second is refused.
        if (!PastOpProfiellijn(*locatie)) {
            geweigerd += "\n" + locatie->GetId() + " (" + locatie->GetCoordinaatSysteem() + ")";
            continue;
        }
        std::unique_ptr<kzlClass_ProfielLocatie> punt = NieuwProfielpunt(*locatie);
        const bool bezig = std::exchange(m_bBezig, true);
        VoegProfielRijToe(std::move(punt));
        m_bBezig = bezig;
        verplaatst.push_back(rij);
    }
    // Only after the loop, as removing a row earlier would shift the numbers still to come. The
    // refused locations stay in the right list.
    VerwijderRijen(*m_pOverigeLijst, verplaatst);
    ToonNamenHeel();
    WerkKnoppenBij();
    // The new rows may have given the line a system, which changes what "<" can accept.
    OnOverigeItemChanged();
    if (!geweigerd.empty())
        Melding(std::string(anderSysteemMelding) + GetProfielCoordinaatSysteem() + "):\n" +
                    geweigerd,
                platform::Buttons::Ok, platform::Icon::Information);
}

// Locations with another system stay behind and are named in the message.
void dlg_ProfiellijnSamenstellen::OnAllesNaarProfiel() {
    m_pOverigeLijst->selectAll();
    OnNaarProfiel();
}

void dlg_ProfiellijnSamenstellen::OnNaarOverig() {
    const std::vector<int> rijen = GeselecteerdeRijen(*m_pProfielLijst);
    std::vector<const kzlClass_ProfielLocatie*> weg;
    for (int rij : rijen) {
        const kzlClass_ProfielLocatie* punt = GetRijPunt(rij);
        // A point with several locations gives each its own row on the right. The point itself is
        // dropped, with its projected position; one without locations just disappears.
        for (kzlClass_Locatie* locatie : punt->GetLocaties())
            VoegOverigeRijToe(locatie);
        weg.push_back(punt);
    }
    // The selection goes before its profile locations do.
    m_pHuidig = nullptr;
    m_pHuidigeLocatie = nullptr;
    // The rows go before the points they refer to are destroyed.
    VerwijderRijen(*m_pProfielLijst, rijen);
    std::erase_if(m_Punten, [&weg](const auto& punt) {
        return std::find(weg.begin(), weg.end(), punt.get()) != weg.end();
    });
    ToonNamenHeel();
    ToonSelectie();
    OnOverigeItemChanged();
}

void dlg_ProfiellijnSamenstellen::OnAllesNaarOverig() {
    // Keeps the selection of all rows from committing and refilling the fields, which OnNaarOverig
    // refreshes itself.
    const bool bezig = std::exchange(m_bBezig, true);
    m_pProfielLijst->selectAll();
    m_bBezig = bezig;
    OnNaarOverig();
}

// --- order ---

void dlg_ProfiellijnSamenstellen::VerschuifRijen(int richting) {
    // Moves each selected row one place, up for -1 and down for +1. The new order is worked out on
    // a list of pointers first, while the rows are still in the tree and know whether they are
    // selected.
    const int aantal = m_pProfielLijst->topLevelItemCount();
    std::vector<QTreeWidgetItem*> rijen;
    for (int i = 0; i < aantal; ++i)
        rijen.push_back(m_pProfielLijst->topLevelItem(i));
    std::vector<QTreeWidgetItem*> verschoven;
    for (int stap = 1; stap < aantal; ++stap) {
        // Starts at the side the rows move to, so a block stays together. For A B C D with B and C
        // selected and a move down, C passes D first and B follows: A D B C. A selected row at the
        // edge, and those right behind it, stay put.
        const int i = richting < 0 ? stap : aantal - 1 - stap;
        const int buur = i + richting;
        if (rijen[i]->isSelected() && !rijen[buur]->isSelected()) {
            std::swap(rijen[i], rijen[buur]);
            verschoven.push_back(rijen[buur]);
        }
    }
    if (verschoven.empty())
        return;
    const bool bezig = std::exchange(m_bBezig, true);
    // Remembered because a row that is taken out of the tree loses its selection.
    std::vector<QTreeWidgetItem*> geselecteerd;
    for (QTreeWidgetItem* rij : rijen) {
        if (rij->isSelected())
            geselecteerd.push_back(rij);
    }
    while (m_pProfielLijst->topLevelItemCount() > 0)
        m_pProfielLijst->takeTopLevelItem(0);
    for (QTreeWidgetItem* rij : rijen)
        m_pProfielLijst->addTopLevelItem(rij);
    for (QTreeWidgetItem* rij : geselecteerd)
        rij->setSelected(true);
    for (QTreeWidgetItem* rij : verschoven)
        m_pProfielLijst->scrollToItem(rij);
    m_bBezig = bezig;
}

void dlg_ProfiellijnSamenstellen::OnOmhoog() {
    VerschuifRijen(-1);
}

void dlg_ProfiellijnSamenstellen::OnOmlaag() {
    VerschuifRijen(+1);
}

void dlg_ProfiellijnSamenstellen::OnSorteer() {
    // Only the rows are sorted. The order in m_Punten doesn't matter, since OnOK goes by the rows.
    const bool bezig = std::exchange(m_bBezig, true);
    std::vector<QTreeWidgetItem*> rijen;
    while (m_pProfielLijst->topLevelItemCount() > 0)
        rijen.push_back(m_pProfielLijst->takeTopLevelItem(0));
    auto namen = [](const QTreeWidgetItem* rij) {
        return reinterpret_cast<const kzlClass_ProfielLocatie*>(
                   rij->data(0, puntRol).value<quintptr>())
            ->GetLocatieNamen();
    };
    const bool oplopend = m_bOplopend;
    // Rows with the same names keep their order in both directions, which is why the operands are
    // swapped instead of the outcome negated. The names are compared character by character: "10"
    // comes before "9" and "B" before "a".
    std::stable_sort(rijen.begin(), rijen.end(), [&](const auto* a, const auto* b) {
        return oplopend ? namen(a) < namen(b) : namen(b) < namen(a);
    });
    for (QTreeWidgetItem* rij : rijen)
        m_pProfielLijst->addTopLevelItem(rij);
    m_bBezig = bezig;
    // The caption tells what the next click does, not how the list is sorted now.
    m_Knoppen[sorteerId]->setText(oplopend ? sorteerAflopend : sorteerOplopendNaKeer);
    m_bOplopend = !oplopend;
}

// --- removing from the document ---

void dlg_ProfiellijnSamenstellen::OnVerwijderUitBestand() {
    if (!m_pKaart || Melding(verwijderVraag, platform::Buttons::YesNo, platform::Icon::Question) !=
                         platform::AnswerYes)
        return;
    std::vector<int> rijen = GeselecteerdeRijen(*m_pOverigeLijst);
    // From the last row to the first, so that the numbers of the remaining rows keep their
    // meaning.
    std::reverse(rijen.begin(), rijen.end());
    for (int rij : rijen) {
        kzlClass_Locatie* locatie = GetOverigeLocatie(rij);
        // The row goes first, so no row refers to a location that has been removed.
        VerwijderRijen(*m_pOverigeLijst, {rij});
        if (!m_pKaart->GetLocaties().Contains(locatie))
            continue;
        std::erase_if(m_Beginwaarden,
                      [locatie](const Projectiewaarden& w) { return w.locatie == locatie; });
        // Nothing of the dialog may keep it either.
        for (const auto& punt : m_Punten) {
            // Repeats until Remove finds nothing more, in case a point holds the location more
            // than once.
            while (punt->GetLocaties().Remove(locatie)) {
            }
        }
        if (m_pDocument) {
            m_pDocument->VerwijderLocatie(*locatie);
        } else {
            // Without a document the dialog detaches the location from the line itself, before the
            // map lets go of it.
            MaakLosVanProfiellijn(m_pKaart->GetProfiellijn(), *locatie);
            m_pKaart->GetLocaties().Release(locatie);
        }
    }
    WerkKnoppenBij();
    OnOverigeItemChanged();
    // The button alone isn't enough: Escape and closing the window also end in reject, which looks
    // at m_bDefinitief.
    m_Knoppen[cancelId]->setEnabled(false);
    m_bDefinitief = true;
}

void dlg_ProfiellijnSamenstellen::reject() {
    if (m_bDefinitief)
        return;
    // The copies in the left list wrote their projection into the shared locations, so dropping
    // the copies alone would not undo it.
    for (const Projectiewaarden& waarden : m_Beginwaarden) {
        waarden.locatie->SetGeprojecteerdMaaiveld(waarden.maaiveld, true);
        waarden.locatie->SetZichtbareOnderdiepte(waarden.onderdiepte);
        std::size_t i = 0;
        for (kzlClass_KolomData* data : waarden.locatie->GetKolomDataLijst()) {
            // Column data added since the values were saved has no saved pair and is left alone.
            if (i == waarden.kolomData.size())
                break;
            data->SetGeprojecteerdMaaiveld(waarden.kolomData[i].first);
            data->SetZichtbareOnderdiepte(waarden.kolomData[i].second);
            ++i;
        }
    }
    QDialog::reject();
}

// --- selection and fields ---

void dlg_ProfiellijnSamenstellen::OnOverigeItemChanged() {
    // Runs whatever m_bBezig says: it only sets buttons and writes nothing to a location.
    const std::vector<int> rijen = GeselecteerdeRijen(*m_pOverigeLijst);
    // "<" only while it can put every selected location on the line, and
    // there is one.
    const bool geweigerd = std::any_of(rijen.begin(), rijen.end(), [&](int rij) {
        return !PastOpProfiellijn(*GetOverigeLocatie(rij));
    });
    m_Knoppen[naarProfielId]->setEnabled(!rijen.empty() && !geweigerd);
    m_Knoppen[verwijderId]->setEnabled(!rijen.empty());
}

void dlg_ProfiellijnSamenstellen::OnProfielItemChanged() {
    if (m_bBezig)
        return;
    // The fields still belong to the previous selection, which m_pHuidig holds. Calling
    // ToonSelectie first would lose what was typed there.
    for (Veld veld : {Veld::x, Veld::y, Veld::maaiveld, Veld::diepte})
        CommitVeld(veld);
    ToonSelectie();
}

void dlg_ProfiellijnSamenstellen::ToonVeldTekst(Veld veld, const std::string& tekst) {
    const std::size_t i = static_cast<std::size_t>(veld);
    // Kept so that CommitVeld can put it back after unreadable input. setText also clears the
    // modified mark, so a text shown by the code is not taken for input.
    m_Getoond[i] = MetKomma(tekst);
    m_Velden[i]->setText(toQString(m_Getoond[i]));
}

void dlg_ProfiellijnSamenstellen::ToonSelectie() {
    const std::vector<int> rijen = GeselecteerdeRijen(*m_pProfielLijst);
    // Fills the fields only for exactly one selected row; with none or several they are emptied
    // and m_pHuidig stays null, which stops CommitVeld.
    m_pHuidig = nullptr;
    m_pHuidigeLocatie = nullptr;
    std::array<std::string, 4> teksten;
    std::string coordinaten, maaiveld, diepte;
    bool veranderd = false;
    if (rijen.size() == 1) {
        m_pHuidig = GetRijPunt(rijen.front());
        const kzlClass_ProfielLocatie& punt = *m_pHuidig;
        teksten = {HeleMeters(punt.GetX()), HeleMeters(punt.GetY()),
                   MetersDrieDecimalen(punt.GetMaaiveld()),
                   MetersDrieDecimalen(punt.GetOnderdiepte())};
        m_pHuidigeLocatie = punt.GetLocatie(1);
        if (const kzlClass_Locatie* locatie = m_pHuidigeLocatie) {
            const std::array<std::string, 4> eigen = {
                HeleMeters(locatie->GetX()), HeleMeters(locatie->GetY()),
                MetersDrieDecimalen(locatie->GetMaaiveld()),
                MetersDrieDecimalen(locatie->GetAbsoluteOnderdiepte())};
            // An empty field means "as the location itself". The texts are compared, not the
            // values, so a difference too small to show doesn't count. One differing field is
            // enough for `veranderd`.
            for (std::size_t i = 0; i < teksten.size(); ++i) {
                if (teksten[i] == eigen[i])
                    teksten[i].clear();
                else
                    veranderd = true;
            }
            coordinaten = CoordinatenTekst(locatie->GetX(), locatie->GetY()) + " " +
                          locatie->GetCoordinaatSysteem();
            maaiveld = eigen[2] + " m";
            diepte = eigen[3] + " m";
        }
    }
    for (Veld veld : {Veld::x, Veld::y, Veld::maaiveld, Veld::diepte})
        ToonVeldTekst(veld, teksten[static_cast<std::size_t>(veld)]);
    m_Statics[locatieCoordinatenId]->setText(toQString(coordinaten));
    m_Statics[locatieMaaiveldId]->setText(toQString(MetKomma(maaiveld)));
    m_Statics[locatieDiepteId]->setText(toQString(MetKomma(diepte)));

    const bool een = rijen.size() == 1;
    // A point that differs from its location can be edited or put back, one that doesn't can be
    // projected. With several rows only putting back is offered.
    for (Veld veld : {Veld::x, Veld::y, Veld::maaiveld})
        GetVeld(veld).setEnabled(een && veranderd);
    m_Knoppen[projecteerId]->setEnabled(een && !veranderd && m_pHuidigeLocatie);
    m_Knoppen[origineelId]->setEnabled((een && veranderd && m_pHuidigeLocatie) || rijen.size() > 1);
    WerkKnoppenBij();
}

// Depends on the number of rows alone: sorting and fixed distances need at least two.
void dlg_ProfiellijnSamenstellen::WerkKnoppenBij() {
    const int aantal = m_pProfielLijst->topLevelItemCount();
    m_Knoppen[naarOverigId]->setEnabled(aantal > 0);
    m_Knoppen[allesNaarOverigId]->setEnabled(aantal > 0);
    m_Knoppen[vasteAfstandenId]->setEnabled(aantal > 1);
    m_Knoppen[sorteerId]->setEnabled(aantal > 1);
}

// Stores one field in the current point. Does nothing without a single selected row or when the
// text was not modified.
void dlg_ProfiellijnSamenstellen::CommitVeld(Veld veld) {
    QLineEdit& invoer = GetVeld(veld);
    if (!m_pHuidig || !invoer.isModified())
        return;
    // Cleared at once, because the same input can be offered again when the selection changes or
    // OnOK runs.
    invoer.setModified(false);
    kzlClass_ProfielLocatie& punt = *m_pHuidig;
    QTreeWidgetItem* rij = RijVan(&punt);
    const std::string tekst = fromQString(invoer.text().trimmed());
    const kzlClass_Locatie* locatie = punt.GetLocatie(1);

    // Starts from the present values and replaces only one, since SetPositie takes x, y and ground
    // level together.
    std::int32_t x = punt.GetX();
    std::int32_t y = punt.GetY();
    std::int32_t maaiveld = punt.GetMaaiveld();
    std::int32_t diepte = punt.GetOnderdiepte();
    // Emptying a field brings back the value of the first location. Without a location there is
    // nothing to go back to and the point keeps its value.
    if (tekst.empty()) {
        ToonVeldTekst(veld, {});
        if (!locatie)
            return;
        x = veld == Veld::x ? locatie->GetX() : x;
        y = veld == Veld::y ? locatie->GetY() : y;
        maaiveld = veld == Veld::maaiveld ? locatie->GetMaaiveld() : maaiveld;
        diepte = veld == Veld::diepte ? locatie->GetAbsoluteOnderdiepte() : diepte;
    } else {
        const bool heleMeters = veld == Veld::x || veld == Veld::y;
        const std::optional<std::int32_t> waarde =
            heleMeters ? LeesHeleMeters(tekst) : LeesMeters(tekst);
        if (!waarde) {
            // Unreadable input: the last shown text returns and the point is not touched.
            invoer.setText(toQString(m_Getoond[static_cast<std::size_t>(veld)]));
            return;
        }
        (veld == Veld::x          ? x
         : veld == Veld::y        ? y
         : veld == Veld::maaiveld ? maaiveld
                                  : diepte) = *waarde;
        if (rij)
            ZetBeeld(*rij, beeldGeprojecteerd);
    }
    if (veld == Veld::diepte)
        punt.SetOnderdiepte(diepte);
    else
        punt.SetPositie(x, y, maaiveld);
    if (rij)
        SchrijfProfielRij(*rij);
}

// --- projection ---

int dlg_ProfiellijnSamenstellen::Melding(const std::string& tekst, platform::Buttons knoppen,
                                         platform::Icon icoon) {
    // With m_pMeldingen set the message goes there instead of to a message box. Either way the
    // answer comes back, which OnVerwijderUitBestand needs.
    const std::string titel = fromQString(windowTitle());
    if (m_pMeldingen)
        return m_pMeldingen->show(tekst, titel, knoppen, icoon);
    return platform::ui::showMessageBox(this, tekst, titel, knoppen, icoon);
}

void dlg_ProfiellijnSamenstellen::OnProjecteer() {
    // Projects the current location between the points in the rows above and below. The outcome
    // goes to the x and y fields, not yet to the point.
    if (!m_pHuidig || !m_pHuidigeLocatie)
        return;
    for (Veld veld : {Veld::x, Veld::y, Veld::maaiveld})
        GetVeld(veld).setEnabled(true);
    QTreeWidgetItem* rij = RijVan(m_pHuidig);
    const int index = m_pProfielLijst->indexOfTopLevelItem(rij);
    const int laatste = m_pProfielLijst->topLevelItemCount() - 1;
    // Projecting takes a neighbour on both sides, so the first and last row only get a message;
    // their fields are open for input by hand.
    if (index > 0 && index < laatste) {
        const kzlClass_ProfielLocatie& a = *GetRijPunt(index - 1);
        const kzlClass_ProfielLocatie& b = *GetRijPunt(index + 1);
        const kzlClass_Locatie& locatie = *m_pHuidigeLocatie;
        // Uses the neighbours' present positions, which may be projected themselves, but the
        // location's own place and not that of its point.
        const Projectie projectie = ProjecteerTussen(
            {a.GetX(), a.GetY()}, {locatie.GetX(), locatie.GetY()}, {b.GetX(), b.GetY()});
        if (projectie.soort == ProjectieSoort::midden)
            Melding(middenMelding, platform::Buttons::Ok, platform::Icon::Information);
        else if (projectie.soort == ProjectieSoort::zelfdePlaats)
            Melding(zelfdePlaatsMelding, platform::Buttons::Ok, platform::Icon::Information);
        const bool bezig = std::exchange(m_bBezig, true);
        ToonVeldTekst(Veld::x, HeleMeters(projectie.punt.x));
        ToonVeldTekst(Veld::y, HeleMeters(projectie.punt.y));
        // Written for the user: the next commit stores them.
        GetVeld(Veld::x).setModified(true);
        GetVeld(Veld::y).setModified(true);
        ZetBeeld(*rij, beeldGeprojecteerd);
        m_bBezig = bezig;
    } else {
        // With a single row the index is both first and last; the test on index > 0 makes that
        // "Eerste".
        Melding(std::string(index == laatste && index > 0 ? "Laatste" : "Eerste") + randMelding,
                platform::Buttons::Ok, platform::Icon::Information);
    }
    m_Knoppen[projecteerId]->setEnabled(false);
    m_Knoppen[origineelId]->setEnabled(true);
}

void dlg_ProfiellijnSamenstellen::OnOrigineleLocatie() {
    const bool bezig = std::exchange(m_bBezig, true);
    // Handles all selected rows. A point without a location has no original place and keeps its
    // position.
    for (int index : GeselecteerdeRijen(*m_pProfielLijst)) {
        kzlClass_ProfielLocatie& punt = *GetRijPunt(index);
        QTreeWidgetItem& rij = *m_pProfielLijst->topLevelItem(index);
        if (const kzlClass_Locatie* locatie = punt.GetLocatie(1)) {
            punt.SetPositie(locatie->GetX(), locatie->GetY(), locatie->GetMaaiveld());
            punt.SetOnderdiepte(locatie->GetAbsoluteOnderdiepte());
            SchrijfProfielRij(rij);
        }
        ZetBeeld(rij, beeldOrigineel);
    }
    m_bBezig = bezig;
    // Empty fields again mean "as the location itself", just as ToonSelectie shows them.
    for (Veld veld : {Veld::x, Veld::y, Veld::maaiveld, Veld::diepte})
        ToonVeldTekst(veld, {});
    for (Veld veld : {Veld::x, Veld::y, Veld::maaiveld})
        GetVeld(veld).setEnabled(false);
    m_Knoppen[projecteerId]->setEnabled(true);
    m_Knoppen[origineelId]->setEnabled(false);
}

void dlg_ProfiellijnSamenstellen::OnVasteAfstanden() {
    dlg_VasteAfstanden vraag(this);
    if (vraag.DoModal() != platform::ui::DialogOk)
        return;
    const std::optional<std::int32_t> afstand = VasteAfstand(
        vraag.GetModus(), vraag.GetWerkelijkeAfstand(), vraag.GetPapierAfstand(), GetXSchaal());
    // The distance itself can be out of range; PlaatsOpVasteAfstand checks the resulting positions
    // separately.
    if (!afstand) {
        Melding(buitenBereikMelding, platform::Buttons::Ok, platform::Icon::Information);
        return;
    }
    PlaatsOpVasteAfstand(*afstand);
}

void dlg_ProfiellijnSamenstellen::PlaatsOpVasteAfstand(std::int32_t afstand) {
    const int aantal = m_pProfielLijst->topLevelItemCount();
    if (aantal < 2)
        return;
    // The first row keeps its place and is the start for the others, so the row order decides who
    // ends up where.
    const kzlClass_ProfielLocatie& eerste = *GetRijPunt(0);
    const auto posities = VasteAfstandPosities({eerste.GetX(), eerste.GetY()},
                                               static_cast<std::size_t>(aantal), afstand);
    // All positions are known before the first point moves, so a failure here leaves the whole
    // line as it was.
    if (!posities) {
        Melding(buitenBereikMelding, platform::Buttons::Ok, platform::Icon::Information);
        return;
    }
    const bool bezig = std::exchange(m_bBezig, true);
    for (int i = 1; i < aantal; ++i) {
        kzlClass_ProfielLocatie& punt = *GetRijPunt(i);
        const Coordinaat plaats = (*posities)[static_cast<std::size_t>(i)];
        // Only x and y change; the ground level of the point is kept.
        punt.SetPositie(plaats.x, plaats.y, punt.GetMaaiveld());
        QTreeWidgetItem& rij = *m_pProfielLijst->topLevelItem(i);
        SchrijfProfielRij(rij);
        ZetBeeld(rij, beeldGeprojecteerd);
    }
    m_bBezig = bezig;
    // The fields still show the old position of a selected point.
    ToonSelectie();
}

// --- OK ---

void dlg_ProfiellijnSamenstellen::OnOK() {
    // Input that is still in a field has to reach its point before the points are handed over.
    for (Veld veld : {Veld::diepte, Veld::maaiveld, Veld::x, Veld::y})
        CommitVeld(veld);
    const int aantal = m_pProfielLijst->topLevelItemCount();
    // In ascending order, because each point is placed after its predecessor, whose own place must
    // be final by then.
    for (int i = 1; i < aantal; ++i)
        PlaatsNaVorige(*GetRijPunt(i), *GetRijPunt(i - 1));
    std::vector<std::unique_ptr<kzlClass_ProfielLocatie>> punten;
    for (int i = 0; i < aantal; ++i) {
        kzlClass_ProfielLocatie* punt = GetRijPunt(i);
        // The numbers follow the rows and start at 1, whatever the points had before.
        punt->SetVolgnummer(i + 1);
        // Finds the owner of the row's point. Pointers moved out earlier in this loop are null and
        // can't match again.
        auto eigen = std::find_if(m_Punten.begin(), m_Punten.end(),
                                  [punt](const auto& p) { return p.get() == punt; });
        punten.push_back(std::move(*eigen));
    }
    // Holds only emptied pointers by now, as each point had a row.
    m_Punten.clear();
    // The rows stay readable; they now show the line's own points.
    m_pHuidig = nullptr;
    m_pHuidigeLocatie = nullptr;
    // Stays set: from here on no selection change may commit fields, since the points belong to
    // the line.
    m_bBezig = true;
    // With a document the document replaces the points of its line; without one the line of the
    // map is filled directly.
    if (m_pDocument)
        m_pDocument->VervangProfielLocaties(std::move(punten));
    else if (m_pKaart && m_pKaart->GetProfiellijn())
        VulProfiellijn(*m_pKaart->GetProfiellijn(), std::move(punten));
    QDialog::accept();
}
