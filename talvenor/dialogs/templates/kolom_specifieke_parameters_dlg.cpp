/*
 * Lets the user set the parameters of each column display component in a template. Choosing a
 * component merges its settings table into the template and fills the parameter list; choosing a
 * parameter loads it into m_Parameter, from which both edit routes write back through Bewaar. The
 * template, the definitions and the message sink have to be set before OnInitDialog, which fills
 * the component list. Changes reach the template as they are made, not on OK.
 */
#include "talvenor/dialogs/templates/kolom_specifieke_parameters_dlg.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ui/dialog_result.h"
#include "platform/ui/qt_text.h"
#include "talvenor/dialogs/templates/kolom_parameter.h"
#include "talvenor/dialogs/templates/kolom_parameter_lijst.h"
#include "talvenor/dialogs/templates/property_dialog.h"
#include "talvenor/document/definities.h"
#include "talvenor/document/doc_ini.h"
#include "talvenor/document/kolom_weergave.h"

namespace {

const char* const kolomParametersCaption = "Talvenor";

} // namespace

dlg_KolomSpecifiekeParameters::dlg_KolomSpecifiekeParameters(QWidget* parent)
    : QDialog(parent), m_EigenMeldingen(this) {
    // Inside the profile-template dialog it is a page, not a window.
    if (parent)
        setWindowFlags(Qt::Widget);
    setWindowTitle(platform::ui::toQString("Kolomspecifieke instellingen"));
    m_pComponenten = new QListWidget(this);
    m_pComponenten->setObjectName(QString::number(componentenId));
    m_pParameters = new QListWidget(this);
    m_pParameters->setObjectName(QString::number(parametersId));
    m_pWaarde = new QLineEdit(this);
    m_pWaarde->setObjectName(QString::number(waardeId));
    m_pOmschrijving = new QLineEdit(this);
    m_pOmschrijving->setObjectName(QString::number(omschrijvingId));
    m_pOmschrijving->setReadOnly(true);
    m_pAanpassen = new QPushButton(platform::ui::toQString("&Aanpassen"), this);
    m_pAanpassen->setObjectName(QString::number(aanpassenId));
    m_pOk = new QPushButton(platform::ui::toQString("&OK"), this);
    m_pOk->setObjectName(QString::number(okId));
    m_pAnnuleren = new QPushButton(platform::ui::toQString("&Annuleren"), this);
    m_pAnnuleren->setObjectName(QString::number(annulerenId));

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(platform::ui::toQString("Kolomweergave Component:"), this), 0, 0);
    grid->addWidget(new QLabel(platform::ui::toQString("Parameters:"), this), 0, 1);
    grid->addWidget(m_pComponenten, 1, 0);
    grid->addWidget(m_pParameters, 1, 1);
    auto* waarde = new QHBoxLayout;
    waarde->addWidget(new QLabel(platform::ui::toQString("Waarde:"), this));
    waarde->addWidget(m_pWaarde, 1);
    waarde->addWidget(m_pAanpassen);
    auto* omschrijving = new QHBoxLayout;
    omschrijving->addWidget(new QLabel(platform::ui::toQString("Gewenste invoertype:"), this));
    omschrijving->addWidget(m_pOmschrijving, 1);
    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch(1);
    knoppen->addWidget(m_pOk);
    knoppen->addWidget(m_pAnnuleren);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid, 1);
    layout->addLayout(waarde);
    layout->addLayout(omschrijving);
    layout->addLayout(knoppen);

    connect(m_pComponenten, &QListWidget::currentRowChanged, this,
            [this] { OnComponentGekozen(); });
    connect(m_pParameters, &QListWidget::currentRowChanged, this, [this] { OnParameterGekozen(); });
    // editingFinished comes on Enter as well as on loss of focus, so one edit can report twice;
    // OnWaardeVerlaten filters out the second by comparing texts.
    connect(m_pWaarde, &QLineEdit::editingFinished, this, [this] { OnWaardeVerlaten(); });
    connect(m_pAanpassen, &QPushButton::clicked, this, [this] { OnAanpassen(); });
    // Both buttons only set the dialog result; the values have already been written by then.
    connect(m_pOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_pAnnuleren, &QPushButton::clicked, this, &QDialog::reject);
}

int dlg_KolomSpecifiekeParameters::DoModal() {
    // Must be set before OnInitDialog, which shows the OK and Annuleren buttons by it. A page
    // leaves it false and has no buttons of its own.
    m_bZelfstandig = true;
    // Replaces the Qt::Widget flag that the constructor sets when there is a parent; with that
    // flag the dialog would not be a window.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    OnInitDialog();
    return platform::ui::runModal(*this);
}

void dlg_KolomSpecifiekeParameters::Melding(const std::string& tekst) {
    Meldingen().show(tekst, kolomParametersCaption, platform::Buttons::Ok, platform::Icon::None);
}

void dlg_KolomSpecifiekeParameters::OnInitDialog() {
    m_pOk->setVisible(m_bZelfstandig);
    m_pAnnuleren->setVisible(m_bZelfstandig);
    m_pComponenten->clear();
    if (m_pDefinities)
        for (const kzlClass_KolomWeergave* kolom : m_pDefinities->GetKolomWeergaven())
            m_pComponenten->addItem(platform::ui::toQString(kolom->GetNaam()));
    // Nothing is selected yet, so there is no parameter that an edit could go to.
    // OnParameterGekozen enables what fits the selection.
    m_pWaarde->setEnabled(false);
    m_pAanpassen->setEnabled(false);
}

void dlg_KolomSpecifiekeParameters::OnComponentGekozen() {
    // When an entry was selected, clearing reports a change of row and OnParameterGekozen runs
    // without a selection. That resets the code to 0 before m_Component changes.
    m_pParameters->clear();
    const QListWidgetItem* gekozen = m_pComponenten->currentItem();
    if (!gekozen || !m_pInstellingen)
        return;
    m_Component = platform::ui::fromQString(gekozen->text());
    const ComponentParameterRegels* bestaand =
        m_pInstellingen->ZoekComponentParameterLijst(m_Component);
    // Works on a copy, so the merge does not touch the template's own list, and a component
    // without stored lines starts empty.
    ComponentParameterRegels regels = bestaand ? *bestaand : ComponentParameterRegels{};
    kzlClass_KolomWeergave* kolom =
        m_pDefinities ? m_pDefinities->ZoekKolomWeergave(m_Component) : nullptr;
    // A component that is not registered only gets a message; its stored lines are still shown and
    // can be edited.
    if (!kolom)
        Melding("Kolomweergave component " + m_Component + " is niet aangemaakt!!!");
    else
        regels = VoegSamen(m_Component, std::move(regels), kolom->GetInstellingenTabel());
    // Has to come before the list is filled: selecting the first entry runs OnParameterGekozen,
    // which looks the code up in the template. A parameter that the merge has just added would
    // otherwise be reported as not found.
    m_pInstellingen->SetComponentParameterLijst(m_Component, regels);
    VulParameterLijst(*m_pParameters, &regels, &KolomParameter::WeergaveNaam, *m_pWaarde,
                      *m_pOmschrijving);
    // Called once more because an empty list gives no change of row; the fields then still have to
    // be disabled.
    OnParameterGekozen();
}

void dlg_KolomSpecifiekeParameters::OnParameterGekozen() {
    const GekozenParameter gekozen = KiesParameter(
        *m_pParameters,
        m_pInstellingen ? m_pInstellingen->ZoekComponentParameterLijst(m_Component) : nullptr,
        Meldingen());
    // Taken over even when no line is found. m_Parameter then keeps the former selection, but the
    // value field and the button are disabled below, so it is not stored under the new code.
    m_nCode = gekozen.code;
    const std::optional<KolomParameter>& parameter = gekozen.parameter;
    if (parameter) {
        m_Parameter = *parameter;
        // Both edits show their texts from the start, however long.
        m_pWaarde->setText(platform::ui::toQString(m_Parameter.waarde));
        m_pWaarde->setCursorPosition(0);
        // An unchanged value is not written back: the edit may not show every
        // character of it (the tabs and line breaks of an older template).
        m_GetoondeWaarde = m_pWaarde->text();
        m_pOmschrijving->setText(platform::ui::toQString(m_Parameter.omschrijving));
        m_pOmschrijving->setCursorPosition(0);
        m_pOmschrijving->setToolTip(m_pOmschrijving->text());
    }
    // A table shows its raw value but can be changed only through the button; other parameters
    // only through the field.
    const bool tabel = parameter && parameter->IsTabel();
    m_pWaarde->setEnabled(parameter && !tabel);
    m_pAanpassen->setEnabled(tabel);
}

// Does not test m_pInstellingen, so callers must do that first. The insert is what separates a
// changed component from one that was merely chosen, whose merged lines are in the template as
// well.
void dlg_KolomSpecifiekeParameters::Bewaar() {
    m_pInstellingen->SetComponentParameter(m_Component, static_cast<int>(m_nCode), m_Parameter.type,
                                           m_Parameter.waarde, m_Parameter.naam,
                                           m_Parameter.omschrijving);
    m_BewerkteComponenten.insert(m_Component);
}

void dlg_KolomSpecifiekeParameters::OnWaardeVerlaten() {
    // Codes of 0 or less are not stored, as 0 stands for no selection. A disabled field is skipped
    // because a table's value must not come back from the edit.
    if (!m_pInstellingen || m_pParameters->count() == 0 || m_Component.empty() || m_nCode <= 0 ||
        !m_pWaarde->isEnabled() || m_pWaarde->text() == m_GetoondeWaarde)
        return;
    m_Parameter.waarde = platform::ui::fromQString(m_pWaarde->text());
    // Moves the comparison along with the stored text, so the next editingFinished without a
    // change writes nothing.
    m_GetoondeWaarde = m_pWaarde->text();
    Bewaar();
}

void dlg_KolomSpecifiekeParameters::OnAanpassen() {
    if (!m_pInstellingen || m_nCode <= 0 || !m_Parameter.IsTabel())
        return;
    CPropertyDialog editor(this);
    editor.SetColumnHeaders(m_Parameter.Kolomkoppen());
    // The editor takes tabs and line breaks, so a stored "1\r2\f3\r4" goes in as two rows of two
    // cells and is converted back after DoModal.
    editor.SetValue(NaarTabelEditor(m_Parameter.waarde));
    editor.DoModal();
    m_Parameter.waarde = VanTabelEditor(editor.GetValue());
    // Both fields are rebuilt with their "\r" even when nothing follows it. A bare "LIST" thus
    // becomes "LIST\r", the form that VoegSamen recognises when it compares column types.
    m_Parameter.type = "LIST\r" + m_Parameter.KolomTypen();
    m_Parameter.naam = m_Parameter.WeergaveNaam() + "\r" + m_Parameter.Kolomkoppen();
    // Only updates the display. The field is disabled for a table, so OnWaardeVerlaten does not
    // write this text back.
    m_pWaarde->setText(platform::ui::toQString(m_Parameter.waarde));
    Bewaar();
}
