/*
 * Builds the settings dialog of the y scale and applies its result. The constructor fills the
 * controls from a state made by y_schaal_dialoog::Open; after OK, GetStaat reads them back into
 * such a state and Toepassen turns it into settings. Step numbers are not parsed or checked here,
 * only passed on as text. The settings passed in stay at hand to refill the step field when the
 * kind of step changes, so typed text counts only when OK is chosen.
 */
#include "plugins/columns/depthscale/ui/y_schaal_eigenschappen.h"

#include "platform/ui/dialog_result.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/qt_text.h"
#include "plugins/columns/common/ui/named_widget.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

using platform::ui::toQString;

// Two radio buttons that exclude each other, the first checked when asked.
void Paar(QRadioButton* eerste, QRadioButton* tweede, bool eersteGekozen) {
    // Hoogte and Diepte have the same parent as Links and Rechts; without a group for each pair,
    // Qt would let just one of the four be checked. The group belongs to the buttons' parent,
    // which deletes it.
    auto* groep = new QButtonGroup(eerste->parent());
    groep->addButton(eerste);
    groep->addButton(tweede);
    (eersteGekozen ? eerste : tweede)->setChecked(true);
}

} // namespace

dlg_YSchaalEigenschappen::dlg_YSchaalEigenschappen(
    const kzlClass_YSchaalWeergave::Instellingen& instellingen, QWidget* parent)
    : QDialog(parent), m_Instellingen(instellingen) {
    const y_schaal_dialoog::Staat staat = y_schaal_dialoog::Open(instellingen);
    setWindowTitle(toQString(caption));

    auto* weergave = new QGroupBox(QStringLiteral("Weergave:"), this);
    m_Verbergen = Named(new QCheckBox(QStringLiteral("Verbergen"), weergave), verbergenId);
    m_Hoogte = Named(new QRadioButton(QStringLiteral("Hoogte weergeven"), weergave), hoogteId);
    m_Diepte = Named(new QRadioButton(QStringLiteral("Diepte weergeven"), weergave), diepteId);
    m_Links = Named(new QRadioButton(QStringLiteral("Links uitlijnen"), weergave), linksId);
    m_Rechts = Named(new QRadioButton(QStringLiteral("Rechts uitlijnen"), weergave), rechtsId);
    m_BeideZijden =
        Named(new QCheckBox(QStringLiteral("Zowel links als rechts schaal weergeven"), weergave),
              beideZijdenId);
    m_Dwarslijnen =
        Named(new QCheckBox(QStringLiteral("Dwarslijnen weergeven"), weergave), dwarslijnenId);
    auto* aanpassen =
        Named(new QPushButton(QStringLiteral("Weergave aanpassen ..."), weergave), weergaveId);
    auto* weergaveLayout = new QGridLayout(weergave);
    weergaveLayout->addWidget(m_Verbergen, 0, 0);
    weergaveLayout->addWidget(aanpassen, 0, 1);
    weergaveLayout->addWidget(m_Hoogte, 1, 0);
    weergaveLayout->addWidget(m_Diepte, 1, 1);
    weergaveLayout->addWidget(m_Links, 2, 0);
    weergaveLayout->addWidget(m_Rechts, 2, 1);
    weergaveLayout->addWidget(m_BeideZijden, 3, 0, 1, 2);
    weergaveLayout->addWidget(m_Dwarslijnen, 4, 0, 1, 2);

    auto* eenheid = new QGroupBox(QStringLiteral("Eenheid:"), this);
    m_EenheidVerbergen =
        Named(new QCheckBox(QStringLiteral("Eenheid verbergen"), eenheid), eenheidVerbergenId);
    m_Eenheid = Named(new QComboBox(eenheid), eenheidId);
    // The list follows the order of eenheden, so the index in the state is also the index in the
    // box; -1 leaves the box without a selection.
    for (const char* naam : y_schaal_dialoog::eenheden)
        m_Eenheid->addItem(toQString(naam));
    auto* eenheidLayout = new QHBoxLayout(eenheid);
    eenheidLayout->addWidget(m_EenheidVerbergen);
    eenheidLayout->addWidget(m_Eenheid);

    auto* indeling = new QGroupBox(QStringLiteral("Indeling:"), this);
    m_WareStap = Named(new QRadioButton(QStringLiteral("Ware stap grootte"), indeling), wareStapId);
    m_PapierenStap =
        Named(new QRadioButton(QStringLiteral("Papieren stap grootte"), indeling), papierenStapId);
    m_StapLabel = Named(new QLabel(indeling), stapLabelId);
    m_Stap = Named(new QLineEdit(indeling), stapEditId);
    auto* indelingLayout = new QGridLayout(indeling);
    indelingLayout->addWidget(m_WareStap, 0, 0);
    indelingLayout->addWidget(m_PapierenStap, 0, 1);
    indelingLayout->addWidget(m_StapLabel, 1, 0);
    indelingLayout->addWidget(m_Stap, 1, 1);

    auto* knoppen = new QDialogButtonBox(this);
    auto* ok = knoppen->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    knoppen->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    ok->setDefault(true);
    connect(knoppen, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoppen, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(weergave);
    layout->addWidget(eenheid);
    layout->addWidget(indeling);
    layout->addWidget(knoppen);

    m_Verbergen->setChecked(staat.verbergen);
    Paar(m_Hoogte, m_Diepte, staat.hoogte);
    Paar(m_Links, m_Rechts, staat.linksUitlijnen);
    m_BeideZijden->setChecked(staat.beideZijden);
    m_Dwarslijnen->setChecked(staat.dwarslijnen);
    m_EenheidVerbergen->setChecked(staat.eenheidVerbergen);
    m_Eenheid->setCurrentIndex(staat.eenheidIndex);
    Paar(m_WareStap, m_PapierenStap, staat.wareStap);
    // Fills the label and the edit for the first time; clicks do it from then on. The clicked
    // signal, unlike toggled, is not sent by setChecked, so checking a button in code does not
    // replace the text.
    KiesStap(staat.wareStap);
    connect(m_WareStap, &QRadioButton::clicked, this, [this] { KiesStap(true); });
    connect(m_PapierenStap, &QRadioButton::clicked, this, [this] { KiesStap(false); });

    const platform::ui::DialogUnits units(font());
    // The size hint is asked for last, with the controls placed and their texts set; the larger of
    // the two sizes is taken for width and height apart, so that the texts fit.
    setMinimumSize(units.toPixels(QSize(widthUnits, heightUnits)).expandedTo(sizeHint()));
}

// Shows the stored step of the given kind, not what the edit holds, so an entry typed before the
// switch is lost: a typed 77 gives way to 900 for a stored 90000.
void dlg_YSchaalEigenschappen::KiesStap(bool ware) {
    m_StapLabel->setText(toQString(y_schaal_dialoog::StapLabel(ware)));
    m_Stap->setText(toQString(y_schaal_dialoog::StapTekst(m_Instellingen, ware)));
}

// Of each radio pair only the first button is read, as the second is its opposite. The step text
// goes out as typed, for Toepassen to parse.
y_schaal_dialoog::Staat dlg_YSchaalEigenschappen::GetStaat() const {
    y_schaal_dialoog::Staat staat;
    staat.verbergen = m_Verbergen->isChecked();
    staat.hoogte = m_Hoogte->isChecked();
    staat.linksUitlijnen = m_Links->isChecked();
    staat.beideZijden = m_BeideZijden->isChecked();
    staat.dwarslijnen = m_Dwarslijnen->isChecked();
    staat.eenheidVerbergen = m_EenheidVerbergen->isChecked();
    staat.eenheidIndex = m_Eenheid->currentIndex();
    staat.wareStap = m_WareStap->isChecked();
    staat.stapTekst = platform::ui::fromQString(m_Stap->text());
    return staat;
}

// Named gave the controls their id as object name; the search also goes through the group boxes
// and gives null for an id that no widget has.
QWidget* dlg_YSchaalEigenschappen::Control(int id) const {
    return findChild<QWidget*>(QString::number(id));
}

void ToonYSchaalEigenschappen(kzlClass_YSchaalWeergave& schaal) {
    // Qt widgets need a QApplication; without one the settings stay as they are.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    dlg_YSchaalEigenschappen dialog(schaal.GetInstellingen());
    // Toepassen starts from the present settings, so what the state does not replace, such as the
    // step not chosen, is kept.
    if (platform::ui::runModal(dialog) == platform::ui::DialogOk)
        schaal.SetInstellingen(
            y_schaal_dialoog::Toepassen(dialog.GetStaat(), schaal.GetInstellingen()));
}
