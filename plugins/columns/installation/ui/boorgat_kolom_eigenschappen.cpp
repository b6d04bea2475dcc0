/*
 * Builds the dialog's widgets and keeps them in step with a BoorgatKolomDialoog, which holds the
 * values and carries out the changes. A user action first stores the typed unit name, then calls
 * one method of that model, and then Toon() refills the widgets from it. m_bVullen is set during
 * the refill so that the signals it causes are not taken for user actions. OK stores the unit name
 * a last time and calls the model's Ok().
 */
#include "plugins/columns/installation/ui/boorgat_kolom_eigenschappen.h"

#include "platform/ui/dialog_result.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/qt_text.h"
#include "plugins/columns/common/ui/named_widget.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

using platform::ui::fromQString;
using platform::ui::toQString;

QCheckBox* Vak(const char* tekst, int id, QWidget* ouder) {
    return Named(new QCheckBox(QString::fromUtf8(tekst), ouder), id);
}

QLineEdit* AlleenLezen(int id, QWidget* ouder) {
    auto* edit = Named(new QLineEdit(ouder), id);
    edit->setReadOnly(true);
    return edit;
}

// Refilling changes the current row and so emits currentRowChanged. Once the signals are
// connected, call this only while m_bVullen is set, or the handlers would refill the lists again
// from within.
void Vul(QListWidget* lijst, const std::vector<std::string>& regels, int gekozen) {
    lijst->clear();
    for (const std::string& regel : regels)
        lijst->addItem(toQString(regel));
    lijst->setCurrentRow(gekozen);
}

} // namespace

// The order matters: first all widgets, then Toon(), which uses every member pointer, then the
// connections, and last the minimum size, which needs the finished layouts.
dlg_BoorgatKolomEigenschappen::dlg_BoorgatKolomEigenschappen(
    kzlClass_BoorgatInrichtingKolomWeergave& kolom, QWidget* parent)
    : QDialog(parent), m_Dialoog(kolom) {
    setWindowTitle(toQString(caption));

    auto* inrichting = new QGroupBox(QStringLiteral("BoorgatInrichting"), this);
    m_Verbergen = Vak("Verbergen", verbergenId, inrichting);
    m_Grenslijnen = Vak("Grenslijnen weergeven", grenslijnenId, inrichting);
    m_KopGegevens = Vak("Kop gegevens weergeven", kopGegevensId, inrichting);
    auto* inrichtingLayout = new QVBoxLayout(inrichting);
    for (QCheckBox* vak : {m_Verbergen, m_Grenslijnen, m_KopGegevens})
        inrichtingLayout->addWidget(vak);

    auto* kolommen = new QGroupBox(QStringLiteral("Kolommen"), this);
    m_Kolommen = Named(new QListWidget(kolommen), kolommenId);
    m_Omhoog = Named(new QPushButton(QStringLiteral("/\\"), kolommen), omhoogId);
    m_Omlaag = Named(new QPushButton(QStringLiteral("\\/"), kolommen), omlaagId);
    m_Kopgegevens = AlleenLezen(kopgegevensId, kolommen);
    m_BuisVerbergen = Vak("Verbergen", buisVerbergenId, kolommen);
    m_BuisGrenslijn = Vak("Grenslijnen weergeven", buisGrenslijnId, kolommen);
    auto* knoppen = new QVBoxLayout;
    knoppen->addWidget(m_Omhoog);
    knoppen->addWidget(m_Omlaag);
    knoppen->addStretch();
    auto* kolommenLayout = new QGridLayout(kolommen);
    kolommenLayout->addWidget(m_Kolommen, 0, 0, 1, 2);
    kolommenLayout->addLayout(knoppen, 0, 2);
    kolommenLayout->addWidget(new QLabel(QStringLiteral("Kopgegevens:"), kolommen), 1, 0);
    kolommenLayout->addWidget(m_Kopgegevens, 1, 1, 1, 2);
    kolommenLayout->addWidget(m_BuisVerbergen, 2, 0, 1, 3);
    kolommenLayout->addWidget(m_BuisGrenslijn, 3, 0, 1, 3);

    auto* lagen = new QGroupBox(QStringLiteral("Lagen specifiek"), this);
    m_Lagen = Named(new QListWidget(lagen), lagenId);

    auto* meet = new QGroupBox(QStringLiteral("Meet waarden:"), lagen);
    m_Kenmerken = AlleenLezen(kenmerkenId, meet);
    m_GemetenDikte = Named(new QLineEdit(meet), gemetenDikteId);
    m_GemetenDikte->setEnabled(false);
    auto* meetLayout = new QGridLayout(meet);
    meetLayout->addWidget(new QLabel(QStringLiteral("Kenmerk codes:"), meet), 0, 0);
    meetLayout->addWidget(m_Kenmerken, 0, 1, 1, 2);
    meetLayout->addWidget(new QLabel(QStringLiteral("Dikte laag (mm):"), meet), 1, 0);
    meetLayout->addWidget(m_GemetenDikte, 1, 1);
    meetLayout->addWidget(new QLabel(QStringLiteral("mm"), meet), 1, 2);

    auto* weergave = new QGroupBox(QStringLiteral("Weergave instellingen:"), lagen);
    m_Eenheid = Named(new QLineEdit(weergave), eenheidId);
    m_Zet = Named(new QPushButton(QStringLiteral("&Zet"), weergave), zetId);
    m_Dikte = Named(new QSpinBox(weergave), dikteId);
    // setValue() clamps to this range. With the default maximum of 99 of a QSpinBox, a layer of
    // 5000 mm would be shown as 99.
    m_Dikte->setRange(0, 1000000);
    m_Dikte->setEnabled(false);
    auto* aanpassen =
        Named(new QPushButton(QStringLiteral("Weergave aanpassen ..."), weergave), aanpassenId);
    aanpassen->setEnabled(false);
    m_LaagGrenslijn = Vak("Grenslijnen weergeven", laagGrenslijnId, weergave);
    m_LaagPatroon = Vak("Patroon weergeven", laagPatroonId, weergave);
    m_LaagPatroon->setEnabled(false);
    m_LaagVerbergen = Vak("Verbergen", laagVerbergenId, weergave);
    auto* globaal =
        Named(new QRadioButton(QStringLiteral("Globale weergave"), weergave), globaalId);
    auto* lokaal = Named(new QRadioButton(QStringLiteral("Locale weergave"), weergave), lokaalId);
    globaal->setEnabled(false);
    lokaal->setEnabled(false);
    auto* weergaveLayout = new QGridLayout(weergave);
    weergaveLayout->addWidget(new QLabel(QStringLiteral("Criterium eenheid:"), weergave), 0, 0);
    weergaveLayout->addWidget(m_Eenheid, 0, 1);
    weergaveLayout->addWidget(m_Zet, 0, 2);
    weergaveLayout->addWidget(new QLabel(QStringLiteral("Dikte laag (mm):"), weergave), 1, 0);
    weergaveLayout->addWidget(m_Dikte, 1, 1);
    weergaveLayout->addWidget(new QLabel(QStringLiteral("mm"), weergave), 1, 2);
    weergaveLayout->addWidget(aanpassen, 2, 0, 1, 3);
    weergaveLayout->addWidget(m_LaagGrenslijn, 3, 0, 1, 3);
    weergaveLayout->addWidget(m_LaagPatroon, 4, 0, 1, 3);
    weergaveLayout->addWidget(m_LaagVerbergen, 5, 0, 1, 3);
    weergaveLayout->addWidget(globaal, 6, 0);
    weergaveLayout->addWidget(lokaal, 6, 1, 1, 2);

    auto* lagenLayout = new QVBoxLayout(lagen);
    lagenLayout->addWidget(new QLabel(QStringLiteral("Selecteer laag:"), lagen));
    lagenLayout->addWidget(m_Lagen, 1);
    lagenLayout->addWidget(meet);
    lagenLayout->addWidget(weergave);

    auto* ok = Named(new QPushButton(QStringLiteral("OK"), this), 1);
    // Enter in the unit name field presses this button, so the text may not have been stored by
    // any other action yet; accept() takes care of that.
    ok->setDefault(true);
    // accept() is virtual, so this connection reaches the override below and not just the base
    // class.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* links = new QVBoxLayout;
    links->addWidget(inrichting);
    links->addWidget(kolommen, 1);
    auto* rechts = new QVBoxLayout;
    rechts->addWidget(lagen, 1);
    rechts->addWidget(ok, 0, Qt::AlignRight);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(links, 1);
    layout->addLayout(rechts, 1);

    Toon();

    // Ties a check box to one setter of the model. The member pointer is captured by value, as the
    // handler runs long after the constructor has returned.
    const auto vak = [this](QCheckBox* box, void (BoorgatKolomDialoog::*zet)(bool)) {
        // toggled is also emitted when Toon() calls setChecked(), hence the test on m_bVullen.
        connect(box, &QCheckBox::toggled, this, [this, zet](bool aan) {
            if (m_bVullen)
                return;
            // Toon() below overwrites the unit name field with the model's value, so text typed
            // but not yet stored would be lost without this.
            LeesEenheid();
            (m_Dialoog.*zet)(aan);
            Toon();
        });
    };
    vak(m_Verbergen, &BoorgatKolomDialoog::ZetVerbergen);
    vak(m_Grenslijnen, &BoorgatKolomDialoog::ZetGrenslijnen);
    vak(m_KopGegevens, &BoorgatKolomDialoog::ZetKopGegevens);
    vak(m_BuisVerbergen, &BoorgatKolomDialoog::ZetBuisVerborgen);
    vak(m_BuisGrenslijn, &BoorgatKolomDialoog::ZetBuisGrenslijn);
    vak(m_LaagGrenslijn, &BoorgatKolomDialoog::ZetLaagGrenslijn);
    vak(m_LaagPatroon, &BoorgatKolomDialoog::ZetLaagPatroon);
    vak(m_LaagVerbergen, &BoorgatKolomDialoog::ZetLaagVerbergen);
    // Choosing another column also replaces the list of layers, so the whole dialog is refilled
    // and not only the tube controls.
    connect(m_Kolommen, &QListWidget::currentRowChanged, this, [this](int rij) {
        if (m_bVullen)
            return;
        // Must precede KiesKolom(): until then GetLaag() stands for the layer the name was typed
        // for.
        LeesEenheid();
        m_Dialoog.KiesKolom(rij);
        Toon();
    });
    connect(m_Lagen, &QListWidget::currentRowChanged, this, [this](int rij) {
        if (m_bVullen)
            return;
        // Same order as for the columns. After KiesLaag() the text typed for the former layer
        // would end up with the newly chosen one.
        LeesEenheid();
        m_Dialoog.KiesLaag(rij);
        Toon();
    });
    // The buttons need no test on m_bVullen, because refilling does not emit clicked. The refill
    // after the move shows the new order and the row that the model now reports as chosen.
    connect(m_Omhoog, &QPushButton::clicked, this, [this] {
        LeesEenheid();
        m_Dialoog.Omhoog();
        Toon();
    });
    connect(m_Omlaag, &QPushButton::clicked, this, [this] {
        LeesEenheid();
        m_Dialoog.Omlaag();
        Toon();
    });
    connect(m_Zet, &QPushButton::clicked, this, [this] {
        // Zet() takes no argument, so the typed name has to be in the model before it is called.
        LeesEenheid();
        m_Dialoog.Zet();
        Toon();
    });

    // Dialog units depend on the font, so they are converted with the dialog's own font.
    // expandedTo() takes the larger value per direction: 660 x 630 from the units and a size hint
    // of 700 x 600 give a minimum of 700 x 630, which keeps the contents unclipped.
    const platform::ui::DialogUnits units(font());
    setMinimumSize(units.toPixels(QSize(widthUnits, heightUnits)).expandedTo(sizeHint()));
}

// Searches all descendants, so controls inside the group boxes are found as well. The object name
// must be the id in decimal, such as "278" for kolommenId; an id without a control gives a null
// pointer.
QWidget* dlg_BoorgatKolomEigenschappen::Control(int id) const {
    return findChild<QWidget*>(QString::number(id));
}

// The unit name is the one input without a change signal of its own. Each handler that ends in
// Toon(), and accept(), must therefore call this before anything else touches the model.
void dlg_BoorgatKolomEigenschappen::LeesEenheid() {
    m_Dialoog.GetLaag().eenheid = fromQString(m_Eenheid->text());
}

// Refills everything from the model, since one change can affect the lists, the tube controls and
// the layer fields together. The flag is a plain bool and not a counter: a nested call would clear
// it too early, and a return halfway would leave the handlers for check boxes and lists ignoring
// the user.
void dlg_BoorgatKolomEigenschappen::Toon() {
    m_bVullen = true;
    m_Verbergen->setChecked(m_Dialoog.GetVerbergen());
    m_Grenslijnen->setChecked(m_Dialoog.GetGrenslijnen());
    m_KopGegevens->setChecked(m_Dialoog.GetKopGegevens());
    Vul(m_Kolommen, m_Dialoog.GetKolommen(), m_Dialoog.GetGekozenKolom());
    m_Kopgegevens->setText(toQString(m_Dialoog.GetKopgegevens()));
    // Moving, hiding and the boundary line in this group apply to a tube, so with the backfill
    // chosen these four are disabled. Their check marks are still refreshed below.
    const bool buis = m_Dialoog.IsBuisGekozen();
    for (QWidget* control :
         std::initializer_list<QWidget*>{m_Omhoog, m_Omlaag, m_BuisVerbergen, m_BuisGrenslijn})
        control->setEnabled(buis);
    m_BuisVerbergen->setChecked(m_Dialoog.GetBuisVerborgen());
    m_BuisGrenslijn->setChecked(m_Dialoog.GetBuisGrenslijn());
    Vul(m_Lagen, m_Dialoog.GetLagen(), m_Dialoog.GetGekozenLaag());
    ToonLaag();
    m_bVullen = false;
}

// Sets check boxes without guarding them itself, so it relies on Toon() having set m_bVullen.
void dlg_BoorgatKolomEigenschappen::ToonLaag() {
    const BoorgatKolomDialoog::Laag& laag = m_Dialoog.GetLaag();
    m_Kenmerken->setText(toQString(laag.kenmerken));
    // setText() leaves the cursor at the end, which would scroll a long text so that its start is
    // out of view.
    m_Kenmerken->setCursorPosition(0);
    m_GemetenDikte->setText(QString::number(laag.gemetenDikte));
    m_Eenheid->setText(toQString(laag.eenheid));
    m_Dikte->setValue(laag.dikte);
    m_LaagGrenslijn->setChecked(laag.grenslijn);
    m_LaagPatroon->setChecked(laag.toonPatroon);
    m_LaagVerbergen->setChecked(laag.verbergen);
    // The boundary line has its own condition, apart from the one for Zet and hiding: a layer may
    // allow one and not the other.
    m_LaagGrenslijn->setEnabled(m_Dialoog.IsGrenslijnBewerkbaar());
    m_Zet->setEnabled(m_Dialoog.IsLaagBewerkbaar());
    m_LaagVerbergen->setEnabled(m_Dialoog.IsLaagBewerkbaar());
}

// Closing with Escape goes through reject() and so does not reach the model's Ok().
void dlg_BoorgatKolomEigenschappen::accept() {
    LeesEenheid();
    m_Dialoog.Ok();
    QDialog::accept();
}

void ToonBoorgatKolomEigenschappen(kzlClass_BoorgatInrichtingKolomWeergave& kolom) {
    // Widgets need a QApplication. Without an application object, or with just a QGuiApplication,
    // the cast gives null and the call returns without showing anything.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    // The dialog's model works on the caller's column, which must stay alive until the modal run
    // ends.
    dlg_BoorgatKolomEigenschappen dialog(kolom);
    platform::ui::runModal(dialog);
}
