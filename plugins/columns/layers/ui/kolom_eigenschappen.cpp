/*
 * Builds the column properties dialog and runs its control flow. The constructor creates the
 * widgets, connects them and then fills the layer list and the fields from m_Logica, whose state
 * is the shared data of the dialog. A click then goes through Voer: the controls are copied into
 * the state, one action of m_Logica runs on it, and the result is shown again. The list is filled
 * apart from that, by VulLijst, with m_bBezig set so that filling it does not count as a choice by
 * the user.
 */
#include "plugins/columns/layers/ui/kolom_eigenschappen.h"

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
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using platform::ui::fromQString;
using platform::ui::toQString;

// Hands back the same pointer so that the call can be nested inside Named. Read-only, unlike
// disabled, still lets the user select and copy the text.
QLineEdit* AlleenLezen(QLineEdit* edit) {
    edit->setReadOnly(true);
    return edit;
}

} // namespace

// The order at the end matters: the signals are connected first, then VulLijst and ToonStaat fill
// the controls. Until ToonStaat has run the controls are still empty, so a Voer before that moment
// would overwrite the state of m_Logica with blanks.
dlg_LagenKolomEigenschappen::dlg_LagenKolomEigenschappen(kzlClass_LagenKolomWeergave& kolom,
                                                         QWidget* parent)
    : QDialog(parent), m_Logica(kolom) {
    setWindowTitle(toQString(caption));

    auto* kolomGroep = new QGroupBox(QStringLiteral("Kolom specifiek"), this);
    m_GrensElkeLaag =
        Named(new QCheckBox(QStringLiteral("Laagscheiding elke laag weergeven")), grensElkeLaagId);
    m_ToonKop = Named(new QCheckBox(QStringLiteral("Kop gegevens weergeven")), toonKopId);
    m_ToonKop->setEnabled(false);
    m_Verbergen = Named(new QCheckBox(QStringLiteral("Verbergen")), verbergenId);
    m_Volgnummers = Named(new QCheckBox(QStringLiteral("Laagnummers weergeven")), volgnummersId);
    // The check boxes are created without a parent; a layout constructed on the group box makes
    // that box their parent, and so their owner, when they are added.
    auto* kolomLayout = new QVBoxLayout(kolomGroep);
    for (QCheckBox* check : {m_GrensElkeLaag, m_ToonKop, m_Verbergen, m_Volgnummers})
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

    // This group and the next start without a parent and get laagGroep as theirs when laagLayout
    // takes them in below.
    auto* kenmerkGroep = new QGroupBox(QStringLiteral("Laag kenmerken:"));
    m_Data = Named(new QPlainTextEdit, dataId);
    m_Data->setReadOnly(true);
    m_GemetenDikte = Named(new QLineEdit, gemetenDikteId);
    m_GemetenDikte->setEnabled(false);
    auto* kenmerkLayout = new QGridLayout(kenmerkGroep);
    kenmerkLayout->addWidget(new QLabel(QStringLiteral("Data:")), 0, 0, Qt::AlignTop);
    kenmerkLayout->addWidget(m_Data, 0, 1, 1, 2);
    kenmerkLayout->addWidget(new QLabel(QStringLiteral("Dikte laag:")), 1, 0);
    kenmerkLayout->addWidget(m_GemetenDikte, 1, 1);
    kenmerkLayout->addWidget(new QLabel(QStringLiteral("mm")), 1, 2);

    auto* weergaveGroep = new QGroupBox(QStringLiteral("Weergave instellingen:"));
    m_Eenheid = Named(new QLineEdit, eenheidId);
    m_ZetEenheid = Named(new QPushButton(QStringLiteral("Nieuwe waarde &zetten")), zetEenheidId);
    m_Dikte = Named(new QLineEdit, dikteId);
    m_Dikte->setEnabled(false);
    m_LaagGrens = Named(new QCheckBox(QStringLiteral("Laagscheiding weergeven")), laagGrensId);
    m_LaagPatroon = Named(new QCheckBox(QStringLiteral("Patroon weergeven")), laagPatroonId);
    m_LaagPatroon->setEnabled(false);
    m_LaagVerbergen = Named(new QCheckBox(QStringLiteral("Verbergen")), laagVerbergenId);
    auto* weergaveLayout = new QGridLayout(weergaveGroep);
    weergaveLayout->addWidget(new QLabel(QStringLiteral("Eenheid:")), 0, 0);
    weergaveLayout->addWidget(m_Eenheid, 0, 1);
    weergaveLayout->addWidget(m_ZetEenheid, 0, 2);
    weergaveLayout->addWidget(new QLabel(QStringLiteral("Dikte laag:")), 1, 0);
    weergaveLayout->addWidget(m_Dikte, 1, 1);
    weergaveLayout->addWidget(new QLabel(QStringLiteral("mm")), 1, 2);
    weergaveLayout->addWidget(m_LaagGrens, 2, 0, 1, 3);
    weergaveLayout->addWidget(m_LaagPatroon, 3, 0, 1, 3);
    weergaveLayout->addWidget(m_LaagVerbergen, 4, 0, 1, 3);

    auto* laagGroep = new QGroupBox(QStringLiteral("Laag specifiek"), this);
    m_Lagen = Named(new QListWidget, lagenId);
    auto* laagLayout = new QGridLayout(laagGroep);
    // The list spans both rows, so it stands to the left of the two groups, which share column 1.
    // The column stretch then gives extra width to the groups and not to the list.
    laagLayout->addWidget(m_Lagen, 0, 0, 2, 1);
    laagLayout->addWidget(kenmerkGroep, 0, 1);
    laagLayout->addWidget(weergaveGroep, 1, 1);
    laagLayout->setColumnStretch(1, 1);

    auto* knoppen = new QDialogButtonBox(this);
    auto* ok = Named(knoppen->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole), okId);
    ok->setDefault(true);
    Named(knoppen->addButton(QStringLiteral("Annuleren"), QDialogButtonBox::RejectRole),
          annulerenId);
    // Goes to the override in this class, so the button takes the same path as Escape.
    connect(knoppen, &QDialogButtonBox::rejected, this, &dlg_LagenKolomEigenschappen::reject);
    connect(knoppen, &QDialogButtonBox::accepted, this, [this] {
        // Runs through Voer so that text typed in a field is in the state before Ok of m_Logica
        // sees it. Calling Ok directly would work on the values of the last action.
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

    // The check boxes use clicked, which Qt sends for user actions and not for setChecked.
    // ToonStaat can therefore set them without starting another Voer.
    connect(m_GrensElkeLaag, &QCheckBox::clicked, this,
            [this] { Voer([this] { m_Logica.GrensElkeLaag(); }); });
    for (QCheckBox* check : {m_ToonKop, m_Verbergen, m_Volgnummers})
        connect(check, &QCheckBox::clicked, this,
                [this] { Voer([this] { m_Logica.KolomVlag(); }); });
    connect(m_LaagVerbergen, &QCheckBox::clicked, this,
            [this] { Voer([this] { m_Logica.LaagVerbergen(); }); });
    connect(m_LaagGrens, &QCheckBox::clicked, this,
            [this] { Voer([this] { m_Logica.LaagGrens(); }); });
    connect(m_LaagPatroon, &QCheckBox::clicked, this,
            [this] { Voer([this] { m_Logica.LaagPatroon(); }); });
    // The list is filled again after the action because its lines come from Regels() and are not
    // touched by ToonStaat.
    connect(m_ZetEenheid, &QPushButton::clicked, this, [this] {
        Voer([this] { m_Logica.ZetEenheid(); });
        VulLijst();
    });
    // currentRowChanged is also sent when code changes the row, hence the test of m_bBezig. During
    // Voer the state is first filled from the fields as they stood before the new row, and
    // KiesLaag gets that row as its argument.
    connect(m_Lagen, &QListWidget::currentRowChanged, this, [this](int rij) {
        if (!m_bBezig)
            Voer([this, rij] { m_Logica.KiesLaag(rij); });
    });

    VulLijst();
    ToonStaat();
    // Comes after the layouts are complete, since sizeHint depends on them. The larger value wins
    // per direction: a converted size of 600 by 500 and a hint of 640 by 480 give a minimum of 640
    // by 500.
    const platform::ui::DialogUnits units(font());
    setMinimumSize(units.toPixels(QSize(widthUnits, heightUnits)).expandedTo(sizeHint()));
}

// Annuleer runs before the base class ends the dialog, so m_Logica has finished by the time the
// modal call returns.
void dlg_LagenKolomEigenschappen::reject() {
    m_Logica.Annuleer();
    QDialog::reject();
}

// The order is fixed: without LeesControls first, the ToonStaat at the end would put old state
// values over what the user has just changed.
template <class Action> void dlg_LagenKolomEigenschappen::Voer(Action action) {
    LeesControls();
    action();
    ToonStaat();
}

// Leaves out kopTekst, data, gemetenDikte and dikte, which go from state to screen only. The
// read-only and disabled controls that are read here give back what ToonStaat last put in them.
void dlg_LagenKolomEigenschappen::LeesControls() {
    lagen_dialoog::KolomEigenschappen::Staat& staat = m_Logica.GetStaat();
    staat.grensElkeLaag = m_GrensElkeLaag->isChecked();
    staat.toonKop = m_ToonKop->isChecked();
    staat.verbergen = m_Verbergen->isChecked();
    staat.volgnummers = m_Volgnummers->isChecked();
    staat.kenmerkCodes = fromQString(m_KenmerkCodes->text());
    staat.eigenTekst = fromQString(m_EigenTekst->text());
    staat.eenheid = fromQString(m_Eenheid->text());
    staat.laagGrens = m_LaagGrens->isChecked();
    staat.laagPatroon = m_LaagPatroon->isChecked();
    staat.laagVerbergen = m_LaagVerbergen->isChecked();
}

// A state field that can be edited needs a line both here and in LeesControls; with one of the two
// missing, an edit is lost or never shown. The enabled flags are asked of m_Logica last, so they
// follow the action that has just run.
void dlg_LagenKolomEigenschappen::ToonStaat() {
    const lagen_dialoog::KolomEigenschappen::Staat& staat = m_Logica.GetStaat();
    m_GrensElkeLaag->setChecked(staat.grensElkeLaag);
    m_ToonKop->setChecked(staat.toonKop);
    m_Verbergen->setChecked(staat.verbergen);
    m_Volgnummers->setChecked(staat.volgnummers);
    m_KopTekst->setText(toQString(staat.kopTekst));
    m_KenmerkCodes->setText(toQString(staat.kenmerkCodes));
    m_EigenTekst->setText(toQString(staat.eigenTekst));
    m_Data->setPlainText(toQString(staat.data));
    m_GemetenDikte->setText(toQString(staat.gemetenDikte));
    m_Eenheid->setText(toQString(staat.eenheid));
    m_Dikte->setText(toQString(staat.dikte));
    m_LaagGrens->setChecked(staat.laagGrens);
    m_LaagPatroon->setChecked(staat.laagPatroon);
    m_LaagVerbergen->setChecked(staat.laagVerbergen);
    m_ZetEenheid->setEnabled(m_Logica.LaagKnoppenActief());
    m_LaagVerbergen->setEnabled(m_Logica.LaagKnoppenActief());
    m_LaagGrens->setEnabled(m_Logica.LaagGrensActief());
}

// Both clear and setCurrentRow can send currentRowChanged. Without m_bBezig those signals would
// run KiesLaag halfway through the filling, and at the first call would read controls that are
// still empty.
void dlg_LagenKolomEigenschappen::VulLijst() {
    m_bBezig = true;
    m_Lagen->clear();
    for (const std::string& regel : m_Logica.Regels())
        m_Lagen->addItem(toQString(regel));
    m_Lagen->setCurrentRow(m_Logica.GetStaat().selectie);
    m_bBezig = false;
}

// Searches nested children too, by object name: id 253 looks for a widget named "253". The result
// is null when no widget has that name.
QWidget* dlg_LagenKolomEigenschappen::Control(int id) const {
    return findChild<QWidget*>(QString::number(id));
}

void ToonKolomEigenschappen(kzlClass_LagenKolomWeergave& kolom) {
    // The cast gives null without an application object and also for a plain QCoreApplication.
    // Widgets need a QApplication, so the call then returns without doing anything.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    dlg_LagenKolomEigenschappen dialog(kolom);
    platform::ui::runModal(dialog);
}
