/*
 * Shows the properties of one layer and writes them back when the user presses OK. The constructor
 * copies the state of m_Logica into the controls once, and Ok copies the editable values back and
 * lets m_Logica process them. Nothing is written in between, so a dialog closed in another way
 * leaves the state as it was loaded.
 */
#include "plugins/columns/layers/ui/laag_eigenschappen.h"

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
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

using platform::ui::fromQString;
using platform::ui::toQString;
using Logica = lagen_dialoog::LaagEigenschappen;

} // namespace

// The text and thickness widgets stay local variables because they are read-only and Ok does not
// need them again. The controls that Ok reads back are kept as members.
dlg_LaagEigenschappen::dlg_LaagEigenschappen(kzlClass_LaagWeergave& laag,
                                             kzlClass_LaagWeergave* volgende, QWidget* parent)
    : QDialog(parent), m_Logica(laag, volgende) {
    const Logica::Staat& staat = m_Logica.GetStaat();
    setWindowTitle(toQString(caption));

    auto* meetGroep = new QGroupBox(QStringLiteral("Meet waarden"), this);
    auto* tekst = Named(new QPlainTextEdit(toQString(staat.tekst)), tekstId);
    tekst->setReadOnly(true);
    auto* dikte = Named(new QLineEdit(toQString(staat.dikte)), dikteId);
    dikte->setReadOnly(true);
    auto* meetLayout = new QGridLayout(meetGroep);
    meetLayout->addWidget(new QLabel(QStringLiteral("Kenmerk codes:")), 0, 0, 1, 2);
    meetLayout->addWidget(tekst, 1, 0, 1, 2);
    meetLayout->addWidget(new QLabel(QStringLiteral("Dikte laag (mm):")), 2, 0);
    meetLayout->addWidget(dikte, 2, 1);

    auto* weergaveGroep = new QGroupBox(QStringLiteral("Weergave instellingen"), this);
    m_Sleutel = Named(new QLineEdit(toQString(staat.sleutel)), sleutelId);
    m_Hoogte = Named(new QSpinBox, spinId);
    // The range has to be set before the value. A new QSpinBox runs from 0 to 99 and would turn a
    // height of 250 into 99. A height outside the range set here is likewise moved to the nearest
    // limit, and Ok then stores that limit.
    m_Hoogte->setRange(Logica::kleinsteHoogte, Logica::grootsteHoogte);
    m_Hoogte->setValue(staat.hoogte);
    auto* aanpassen = Named(new QPushButton(QStringLiteral("Weergave aanpassen ...")), weergaveId);
    aanpassen->setEnabled(false);
    m_Grens = Named(new QCheckBox(QStringLiteral("Grenslijnen weergeven")), grensId);
    m_Grens->setChecked(staat.grens);
    m_Patroon = Named(new QCheckBox(QStringLiteral("Patroon weergeven")), patroonId);
    m_Patroon->setChecked(staat.patroon);
    // Disabled, as is m_Verbergen below, so Ok writes back the value loaded here unchanged.
    m_Patroon->setEnabled(false);
    m_Verbergen = Named(new QCheckBox(QStringLiteral("Verbergen")), verbergenId);
    m_Verbergen->setChecked(staat.verbergen);
    m_Verbergen->setEnabled(false);
    auto* weergaveLayout = new QGridLayout(weergaveGroep);
    weergaveLayout->addWidget(new QLabel(QStringLiteral("Sleutel Code:")), 0, 0);
    weergaveLayout->addWidget(m_Sleutel, 0, 1);
    weergaveLayout->addWidget(new QLabel(QStringLiteral("Dikte laag (mm):")), 1, 0);
    weergaveLayout->addWidget(m_Hoogte, 1, 1);
    weergaveLayout->addWidget(aanpassen, 2, 0, 1, 2);
    weergaveLayout->addWidget(m_Grens, 3, 0, 1, 2);
    weergaveLayout->addWidget(m_Patroon, 4, 0, 1, 2);
    weergaveLayout->addWidget(m_Verbergen, 5, 0, 1, 2);

    auto* knoppen = new QDialogButtonBox(this);
    auto* ok = Named(knoppen->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole), okId);
    ok->setDefault(true);
    connect(knoppen, &QDialogButtonBox::accepted, this, [this] {
        // Ok of this class runs while the controls still hold the input; accept then closes the
        // dialog.
        Ok();
        accept();
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(meetGroep, 1);
    layout->addWidget(weergaveGroep);
    layout->addWidget(knoppen);

    const platform::ui::DialogUnits units(font());
    // Needs the finished layout for sizeHint; the minimum is the larger of the converted dialog
    // size and that hint, per direction.
    setMinimumSize(units.toPixels(QSize(widthUnits, heightUnits)).expandedTo(sizeHint()));
}

// The complete state has to be filled before m_Logica.Ok() is called, because that call gets no
// arguments and can see the input only through the state.
void dlg_LaagEigenschappen::Ok() {
    Logica::Staat& staat = m_Logica.GetStaat();
    staat.sleutel = fromQString(m_Sleutel->text());
    staat.hoogte = m_Hoogte->value();
    staat.grens = m_Grens->isChecked();
    staat.patroon = m_Patroon->isChecked();
    staat.verbergen = m_Verbergen->isChecked();
    m_Logica.Ok();
}

// Looks up the decimal id as object name, at any depth, and gives null when there is no match.
QWidget* dlg_LaagEigenschappen::Control(int id) const {
    return findChild<QWidget*>(QString::number(id));
}

void ToonLaagEigenschappen(kzlClass_LaagWeergave& laag, kzlClass_LaagWeergave* volgende) {
    // Without a QApplication no widget can be made, so a process without a user interface returns
    // here.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    dlg_LaagEigenschappen dialog(laag, volgende);
    platform::ui::runModal(dialog);
}
