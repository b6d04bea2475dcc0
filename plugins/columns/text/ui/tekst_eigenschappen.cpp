/*
 * Builds the properties dialog of the text column in code and connects its controls to the logic
 * object, which holds the state and works on the column. A user action goes through Voer: the
 * controls are read into the state, the logic runs, and the state is shown again. The list of
 * layers is filled separately, with m_bBezig keeping its own row changes from being taken for a
 * choice by the user.
 */
#include "plugins/columns/text/ui/tekst_eigenschappen.h"

#include "platform/ui/dialog_result.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/qt_text.h"
#include "plugins/columns/common/ui/named_widget.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

using platform::ui::fromQString;
using platform::ui::toQString;

// Disables the widget and hands it back, so that it can wrap the creation of a control in one
// expression.
template <class Widget> Widget* Uit(Widget* widget) {
    widget->setEnabled(false);
    return widget;
}

// The text can't be edited but, unlike in a disabled field, can still be selected and copied.
QLineEdit* AlleenLezen(QLineEdit* edit) {
    edit->setReadOnly(true);
    return edit;
}

} // namespace

dlg_TekstKolomEigenschappen::dlg_TekstKolomEigenschappen(kzlClass_TekstKolomWeergave& kolom,
                                                         QWidget* parent)
    : QDialog(parent), m_Logica(kolom) {
    setWindowTitle(toQString(caption));

    auto* kolomGroep = new QGroupBox(QStringLiteral("Kolom specifiek"), this);
    // Named ties the control to its id, by which Control finds it later.
    m_Grenslijnen = Named(new QCheckBox(QStringLiteral("Grenslijnen weergeven")), grenslijnenId);
    m_ToonKop = Uit(Named(new QCheckBox(QStringLiteral("Kop gegevens weergeven")), toonKopId));
    m_Verbergen = Named(new QCheckBox(QStringLiteral("Verbergen")), verbergenId);
    auto* kolomWeergave =
        Uit(Named(new QPushButton(QStringLiteral("Weergave aanpassen ...")), kolomWeergaveId));
    auto* kolomLayout = new QVBoxLayout(kolomGroep);
    kolomLayout->addWidget(kolomWeergave);
    for (QCheckBox* check : {m_Grenslijnen, m_ToonKop, m_Verbergen})
        kolomLayout->addWidget(check);

    auto* kopGroep = new QGroupBox(QStringLiteral("Kopgegevens"), this);
    m_KopTekst = Named(AlleenLezen(new QLineEdit), kopTekstId);
    m_KenmerkCodes = Named(AlleenLezen(new QLineEdit), kenmerkCodesId);
    m_EigenTekst = Named(AlleenLezen(new QLineEdit), eigenTekstId);
    auto* kopLayout = new QGridLayout(kopGroep);
    kopLayout->addWidget(m_KopTekst, 0, 0, 1, 2);
    kopLayout->addWidget(new QLabel(QStringLiteral("Kenmerk codes :")), 1, 0);
    kopLayout->addWidget(m_KenmerkCodes, 1, 1);
    kopLayout->addWidget(new QLabel(QStringLiteral("Eigen tekst:")), 2, 0);
    kopLayout->addWidget(m_EigenTekst, 2, 1);

    // Created without a parent; it gets one when it is added to the layout of the layer group
    // below.
    auto* kenmerkGroep = new QGroupBox(QStringLiteral("Laag kenmerken:"));
    m_Dikte = Uit(Named(AlleenLezen(new QLineEdit), dikteId));
    m_Tekst = Named(AlleenLezen(new QLineEdit), tekstId);
    auto* kenmerkLayout = new QGridLayout(kenmerkGroep);
    kenmerkLayout->addWidget(new QLabel(QStringLiteral("Dikte laag (mm):")), 0, 0);
    kenmerkLayout->addWidget(m_Dikte, 0, 1);
    kenmerkLayout->addWidget(new QLabel(QStringLiteral("mm")), 0, 2);
    kenmerkLayout->addWidget(new QLabel(QStringLiteral("Kenmerk codes:")), 1, 0);
    kenmerkLayout->addWidget(m_Tekst, 1, 1, 1, 2);

    auto* laagWeergave =
        Uit(Named(new QPushButton(QStringLiteral("Weergave aanpassen ...")), laagWeergaveId));
    m_LaagRand = Named(new QCheckBox(QStringLiteral("Grenslijnen weergeven")), laagRandId);
    auto* laagPatroon =
        Uit(Named(new QCheckBox(QStringLiteral("Patroon weergeven")), laagPatroonId));
    m_LaagVerbergen = Named(new QCheckBox(QStringLiteral("Verbergen")), laagVerbergenId);
    auto* globaal = Uit(Named(new QRadioButton(QStringLiteral("Globale weergave")), globaalId));
    auto* lokaal = Uit(Named(new QRadioButton(QStringLiteral("Locale weergave")), lokaalId));

    auto* laagGroep = new QGroupBox(QStringLiteral("Lagen specifiek"), this);
    m_Lagen = Named(new QListWidget, lagenId);
    auto* laagLayout = new QGridLayout(laagGroep);
    laagLayout->addWidget(new QLabel(QStringLiteral("Selecteer laag:")), 0, 0);
    // The list spans seven rows so that it stands beside all the controls of the selected layer.
    laagLayout->addWidget(m_Lagen, 1, 0, 7, 1);
    laagLayout->addWidget(kenmerkGroep, 0, 1, 2, 2);
    laagLayout->addWidget(laagWeergave, 2, 1, 1, 2);
    laagLayout->addWidget(m_LaagRand, 3, 1, 1, 2);
    laagLayout->addWidget(laagPatroon, 4, 1, 1, 2);
    laagLayout->addWidget(m_LaagVerbergen, 5, 1, 1, 2);
    laagLayout->addWidget(globaal, 6, 1);
    laagLayout->addWidget(lokaal, 6, 2);
    laagLayout->setColumnStretch(1, 1);

    auto* knoppen = new QDialogButtonBox(this);
    auto* ok = Named(knoppen->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole), okId);
    ok->setDefault(true);
    // Ok runs before the dialog closes and works on freshly read controls. There is no cancel
    // button, and closing the window another way skips Ok.
    connect(knoppen, &QDialogButtonBox::accepted, this, [this] {
        Voer([this] { m_Logica.Ok(); });
        accept();
    });

    auto* boven = new QHBoxLayout;
    boven->addWidget(kolomGroep);
    boven->addWidget(kopGroep, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(boven);
    layout->addWidget(laagGroep, 1);
    layout->addWidget(knoppen);

    // These use clicked rather than toggled, because ToonStaat calls setChecked: that emits
    // toggled but not clicked, so showing the state can't start an action again.
    connect(m_Grenslijnen, &QCheckBox::clicked, this,
            [this] { Voer([this] { m_Logica.Grenslijnen(); }); });
    connect(m_Verbergen, &QCheckBox::clicked, this,
            [this] { Voer([this] { m_Logica.Verbergen(); }); });
    connect(m_LaagVerbergen, &QCheckBox::clicked, this,
            [this] { Voer([this] { m_Logica.LaagVerbergen(); }); });
    connect(m_LaagRand, &QCheckBox::clicked, this,
            [this] { Voer([this] { m_Logica.LaagRand(); }); });
    // Unlike clicked, this signal also comes when the program changes the row, so the flag is
    // needed to ignore the changes VulLijst makes.
    connect(m_Lagen, &QListWidget::currentRowChanged, this, [this](int rij) {
        if (m_bBezig)
            return;
        // The checks still belong to the entry being left when Voer reads them, which lets
        // KiesLaag store them there before it loads the new one.
        Voer([this, rij] { m_Logica.KiesLaag(rij); });
        VulLijst();
    });

    // The signals are already connected here. Without the guard in VulLijst, selecting the first
    // row would run Voer and copy the still unset checks over the state before ToonStaat has shown
    // it.
    VulLijst();
    ToonStaat();
    const platform::ui::DialogUnits units(font());
    // The size in dialog units follows the font and gives way to the layout's own hint where that
    // is larger.
    setMinimumSize(units.toPixels(QSize(widthUnits, heightUnits)).expandedTo(sizeHint()));
}

// Showing the whole state afterwards matters because one action can affect other controls:
// unchecking the column's border lines enables the border check of the layer.
template <class Action> void dlg_TekstKolomEigenschappen::Voer(Action action) {
    LeesControls();
    action();
    ToonStaat();
}

// Writes straight into the logic's state through the reference. The header text, the thickness and
// the layer text are left out, since they only travel from the state to the screen.
void dlg_TekstKolomEigenschappen::LeesControls() {
    tekst_dialoog::Eigenschappen::Staat& staat = m_Logica.GetStaat();
    staat.grenslijnen = m_Grenslijnen->isChecked();
    staat.toonKop = m_ToonKop->isChecked();
    staat.verbergen = m_Verbergen->isChecked();
    staat.kenmerkCodes = fromQString(m_KenmerkCodes->text());
    staat.eigenTekst = fromQString(m_EigenTekst->text());
    staat.laagRand = m_LaagRand->isChecked();
    staat.laagVerbergen = m_LaagVerbergen->isChecked();
}

void dlg_TekstKolomEigenschappen::ToonStaat() {
    const tekst_dialoog::Eigenschappen::Staat& staat = m_Logica.GetStaat();
    m_Grenslijnen->setChecked(staat.grenslijnen);
    m_ToonKop->setChecked(staat.toonKop);
    m_Verbergen->setChecked(staat.verbergen);
    m_KopTekst->setText(toQString(staat.kopTekst));
    m_KenmerkCodes->setText(toQString(staat.kenmerkCodes));
    m_EigenTekst->setText(toQString(staat.eigenTekst));
    m_Dikte->setText(toQString(staat.dikte));
    m_Tekst->setText(toQString(staat.tekst));
    m_LaagRand->setChecked(staat.laagRand);
    m_LaagVerbergen->setChecked(staat.laagVerbergen);
    // Whether these checks can be used depends on the state, so it is asked again after each
    // action.
    m_LaagRand->setEnabled(m_Logica.LaagRandActief());
    m_LaagVerbergen->setEnabled(m_Logica.LaagVerbergenActief());
}

// Clearing, filling and selecting can each change the current row. The flag stays set until the
// last of them, so that none of these reaches KiesLaag.
void dlg_TekstKolomEigenschappen::VulLijst() {
    m_bBezig = true;
    m_Lagen->clear();
    for (const std::string& regel : m_Logica.Regels())
        m_Lagen->addItem(toQString(regel));
    // A selection of -1, as in a column without entries, leaves no row selected.
    m_Lagen->setCurrentRow(m_Logica.GetStaat().selectie);
    m_bBezig = false;
}

// Searches nested widgets too and returns null for an unknown id.
QWidget* dlg_TekstKolomEigenschappen::Control(int id) const {
    return findChild<QWidget*>(QString::number(id));
}

void ToonTekstKolomEigenschappen(kzlClass_TekstKolomWeergave& kolom) {
    // The cast gives null both without an application object and with one that has no widgets; the
    // column then stays as it is.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    // The dialog keeps working on the caller's column, which must exist until the modal call
    // returns.
    dlg_TekstKolomEigenschappen dialog(kolom);
    platform::ui::runModal(dialog);
}
