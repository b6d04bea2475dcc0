/*
 * Browses a location map in three lists, from profile locations to their locations to the column
 * data, and hands the profile line with the current selection to the drawing. The state that
 * counts is m_pHuidigPunt and m_pHuidigeLocatie: a choice in one of the first two lists updates
 * its pointer, refills what depends on it and asks for a repaint. The drawing surface holds no
 * data itself but fetches a LocatiekaartOverzicht from the dialog at each paint. The fill methods
 * silence their own list while they work, so a refresh runs from top to bottom once.
 */
#include "talvenor/dialogs/profiellijn/locatiekaart_overzicht_dlg.h"

#include <QBuffer>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

#include "framework/kolom_data.h"
#include "platform/painter/painter_device_context.h"
#include "platform/ui/dialog_result.h"
#include "platform/ui/qt_text.h"
#include "talvenor/dialogs/profiellijn/locatie_eigenschappen.h"
#include "talvenor/dialogs/profiellijn/locatie_iconen.h"
#include "talvenor/dialogs/profiellijn/profiellijn_tekst.h"
#include "talvenor/document/locatie.h"
#include "talvenor/document/locatie_kaart.h"
#include "talvenor/document/profiel_locatie.h"
#include "talvenor/document/profiellijn.h"

using platform::ui::toQString;

namespace {

constexpr const char* waarschuwing =
    "LET OP: bij de schaling van bovenstaand overzicht zijn verschillende schalingen gebruikt "
    "voor X- en Y-as. De verhoudingen geven dus een vertekend beeld.";

// Starts with a blank, as it is put directly behind a number or an ID.
std::string Coordinaten(std::int32_t x, std::int32_t y) {
    return " (" + HeleMeters(x) + " , " + HeleMeters(y) + ")";
}

// Converts an icon to a platform picture by way of a PNG in memory, drawn at 32 pixels, twice the
// default icon size.
std::optional<platform::Picture> Markering(int icoon) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    LocatieIcoonBeeld(icoon, 32).save(&buffer, "PNG");
    return platform::pictureFromBytes(bytes.toStdString());
}

// The sunken static the overview is drawn into.
class OverzichtVlak : public QFrame {
public:
    // The dialog is kept by reference and first used when painting, so it may still be under
    // construction here.
    explicit OverzichtVlak(const dlg_LocatiekaartOverzicht& dialoog) : m_Dialoog(dialoog) {
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setMinimumSize(420, 220);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QFrame::paintEvent(event);
        QPainter painter(this);
        platform::PainterDeviceContext dc(painter);
        TekenOverzicht(dc, {width(), height()}, m_Dialoog.GetOverzicht());
    }

private:
    const dlg_LocatiekaartOverzicht& m_Dialoog;
};

QListWidget* Lijst(int id) {
    auto* lijst = new QListWidget;
    lijst->setObjectName(QString::number(id));
    lijst->setMinimumHeight(90);
    return lijst;
}

// A group with its list and the three editing buttons, which stay disabled.
QGroupBox* Groep(const char* titel, QListWidget* lijst, int eersteKnop) {
    auto* groep = new QGroupBox(titel);
    auto* layout = new QVBoxLayout(groep);
    layout->addWidget(lijst);
    auto* knoppen = new QHBoxLayout;
    int id = eersteKnop;
    for (const char* tekst : {"Voegtoe", "Verwijder", "Bewerk"}) {
        auto* knop = new QPushButton(tekst);
        // The ids run on from eersteKnop: Voegtoe gets it, Verwijder the next and Bewerk the one
        // after.
        knop->setObjectName(QString::number(id++));
        knop->setEnabled(false);
        knop->setAutoDefault(false);
        knoppen->addWidget(knop);
    }
    layout->addLayout(knoppen);
    return groep;
}

QSpinBox* Spin(int id) {
    auto* spin = new QSpinBox;
    spin->setObjectName(QString::number(id));
    spin->setEnabled(false);
    return spin;
}

} // namespace

dlg_LocatiekaartOverzicht::dlg_LocatiekaartOverzicht(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Locatiekaart (overzicht)");
    setObjectName(QString::number(resourceId));
    m_pProfielLocaties = Lijst(profielLocatiesId);
    m_pLocaties = Lijst(locatiesId);
    m_pKolomData = Lijst(kolomDataId);
    m_pKolomData->setSortingEnabled(true);
    m_pTekening = new OverzichtVlak(*this);
    m_pTekening->setObjectName(QString::number(tekeningId));
    m_LocatieMarkering = Markering(locatie_icoon::zonderLocatie);
    m_PuntMarkering = Markering(locatie_icoon::profielLocatie);

    auto* lijsten = new QHBoxLayout;
    lijsten->addWidget(Groep("Profiel locaties", m_pProfielLocaties, profielKnoppenId));
    lijsten->addWidget(Spin(spin1Id));
    lijsten->addWidget(Groep("Locaties", m_pLocaties, locatieKnoppenId));
    lijsten->addWidget(Spin(spin2Id));
    lijsten->addWidget(Groep("Kolomdata", m_pKolomData, kolomKnoppenId));

    auto* update = new QPushButton("&Update");
    update->setObjectName(QString::number(updateId));
    update->setVisible(false);
    auto* sluiten = new QPushButton("&Sluiten");
    sluiten->setObjectName(QString::number(sluitenId));
    sluiten->setDefault(true);
    auto* tekst = new QLabel(waarschuwing);
    tekst->setWordWrap(true);

    auto* onder = new QHBoxLayout;
    onder->addWidget(update);
    onder->addStretch();
    onder->addWidget(sluiten);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lijsten);
    layout->addWidget(new QLabel("Grafisch overzicht locatiekaart (X,Y):"));
    layout->addWidget(m_pTekening, 1);
    layout->addWidget(tekst);
    layout->addLayout(onder);

    connect(m_pProfielLocaties, &QListWidget::currentRowChanged, this,
            [this] { OnKiesProfielLocatie(); });
    connect(m_pLocaties, &QListWidget::currentRowChanged, this, [this] { OnKiesLocatie(); });
    connect(m_pLocaties, &QListWidget::itemDoubleClicked, this, [this] { OnLocatieDubbelklik(); });
    connect(update, &QPushButton::clicked, this, [this] { Teken(); });
    connect(sluiten, &QPushButton::clicked, this, &QDialog::accept);
}

int dlg_LocatiekaartOverzicht::DoModal() {
    OnInitDialog();
    // Fires once the event loop of the modal dialog runs and repaints the overview; with this as
    // context the timer is dropped if the dialog is gone first.
    QTimer::singleShot(10, this, [this] { Teken(); });
    return platform::ui::runModal(*this);
}

LocatiekaartOverzicht dlg_LocatiekaartOverzicht::GetOverzicht() const {
    // Without a map the line is null; the two selection pointers can be null as well.
    return {m_pKaart ? m_pKaart->GetProfiellijn() : nullptr, m_pHuidigPunt, m_pHuidigeLocatie,
            m_LocatieMarkering, m_PuntMarkering};
}

void dlg_LocatiekaartOverzicht::OnInitDialog() {
    VulProfielLocaties();
    // Selecting row 0 emits currentRowChanged and so fills the other lists through
    // OnKiesProfielLocatie. An empty list emits nothing, so VulLocaties is called directly.
    if (m_pProfielLocaties->count() > 0)
        m_pProfielLocaties->setCurrentRow(0);
    else
        VulLocaties();
    Teken();
}

void dlg_LocatiekaartOverzicht::VulProfielLocaties() {
    // clear() would otherwise emit currentRowChanged and run OnKiesProfielLocatie halfway through
    // the refill.
    const QSignalBlocker stil(m_pProfielLocaties);
    m_pProfielLocaties->clear();
    const kzlClass_Profiellijn* lijn = m_pKaart ? m_pKaart->GetProfiellijn() : nullptr;
    if (!lijn)
        return;
    for (const kzlClass_ProfielLocatie* punt : lijn->GetProfielLocaties())
        m_pProfielLocaties->addItem(toQString(GeheelGetal(punt->GetVolgnummer()) +
                                              Coordinaten(punt->GetX(), punt->GetY())));
}

void dlg_LocatiekaartOverzicht::OnKiesProfielLocatie() {
    const int rij = m_pProfielLocaties->currentRow();
    const kzlClass_Profiellijn* lijn = m_pKaart ? m_pKaart->GetProfiellijn() : nullptr;
    // Rows follow the order of the profile line's list and count from 0 like GetAt; row -1 means
    // no selection.
    m_pHuidigPunt = lijn && rij >= 0 ? lijn->GetProfielLocaties().GetAt(std::size_t(rij)) : nullptr;
    VulLocaties();
    Teken();
}

void dlg_LocatiekaartOverzicht::VulLocaties() {
    {
        // Silent until the end of this block: neither clear() nor setCurrentRow(0) reaches
        // OnKiesLocatie, so the pointer is set by hand and the column list is filled just once,
        // after the block.
        const QSignalBlocker stil(m_pLocaties);
        m_pLocaties->clear();
        m_pHuidigeLocatie = nullptr;
        if (m_pHuidigPunt) {
            for (const kzlClass_Locatie* locatie : m_pHuidigPunt->GetLocaties())
                m_pLocaties->addItem(
                    toQString(locatie->GetId() + Coordinaten(locatie->GetX(), locatie->GetY())));
        }
        if (m_pLocaties->count() > 0) {
            m_pLocaties->setCurrentRow(0);
            // GetLocatie counts from 1, so row 0 belongs to location 1; the list has rows only
            // when m_pHuidigPunt is set.
            m_pHuidigeLocatie = m_pHuidigPunt->GetLocatie(1);
        }
    }
    VulKolomData();
}

void dlg_LocatiekaartOverzicht::OnKiesLocatie() {
    const int rij = m_pLocaties->currentRow();
    // Row 2 is GetLocatie(3), as that method counts from 1.
    m_pHuidigeLocatie = m_pHuidigPunt && rij >= 0 ? m_pHuidigPunt->GetLocatie(rij + 1) : nullptr;
    VulKolomData();
    Teken();
}

void dlg_LocatiekaartOverzicht::VulKolomData() {
    const QSignalBlocker stil(m_pKolomData);
    m_pKolomData->clear();
    m_pHuidigeKolom = nullptr;
    if (!m_pHuidigeLocatie)
        return;
    // The suffix " (*)" marks column data that holds no attributes.
    for (kzlClass_KolomData* kolom : m_pHuidigeLocatie->GetKolomDataLijst())
        m_pKolomData->addItem(
            toQString(kolom->GetNaam() + (kolom->GetAantalAttributen() == 0 ? " (*)" : "")));
    if (m_pKolomData->count() > 0) {
        m_pKolomData->setCurrentRow(0);
        m_pHuidigeKolom = m_pHuidigeLocatie->GetKolomDataLijst().GetAt(0);
    }
}

void dlg_LocatiekaartOverzicht::OnLocatieDubbelklik() {
    // A double-click makes its row current first, so the current location is the one clicked.
    if (!m_pHuidigeLocatie)
        return;
    dlg_LocatieEigenschappen eigenschappen(this);
    eigenschappen.SetLocatie(m_pHuidigeLocatie);
    eigenschappen.DoModal();
}

void dlg_LocatiekaartOverzicht::Teken() {
    // update() only schedules a paint event, so several calls during one refresh normally end in a
    // single repaint.
    m_pTekening->update();
}
