/*
 * Lets the user pick a column display component from the program database and edit its parameters'
 * default values one at a time. A choice flows down from component to parameter list to value
 * field, with m_Component, m_nCode and m_Parameter holding what is selected. Edits go through
 * Bewaar, which changes the registry directly and sets m_bGewijzigd; that flag decides whether
 * OnOK writes to the database and whether reject puts back the copy taken in SetDefinities.
 */
#include "talvenor/dialogs/templates/activex_settings_dlg.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

#include "platform/ui/dialog_result.h"
#include "platform/ui/qt_text.h"
#include "talvenor/dialogs/templates/component_instellingen.h"
#include "talvenor/dialogs/templates/datadefinitie_string_dlg.h"
#include "talvenor/dialogs/templates/kolom_parameter.h"
#include "talvenor/dialogs/templates/kolom_parameter_lijst.h"
#include "talvenor/document/definities.h"
#include "talvenor/document/kolom_weergave.h"
#include "talvenor/shell/programma_database.h"
#include "velto/empty_recordset.h"

namespace {

const char* const activexCaption = "Talvenor";

} // namespace

dlg_ActiveXSettings::dlg_ActiveXSettings(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      m_EigenMeldingen(this) {
    setWindowTitle(platform::ui::toQString("Kolomweergave Specifieke Instellingen"));
    m_pComponent = new QComboBox(this);
    m_pComponent->setObjectName(QString::number(componentId));
    m_pParameters = new QListWidget(this);
    m_pParameters->setObjectName(QString::number(parametersId));
    m_pWaarde = new QLineEdit(this);
    m_pWaarde->setObjectName(QString::number(waardeId));
    m_pOmschrijving = new QLineEdit(this);
    m_pOmschrijving->setObjectName(QString::number(omschrijvingId));
    m_pOmschrijving->setReadOnly(true);
    m_pAanpassen = new QPushButton(platform::ui::toQString("Aan&passen"), this);
    m_pAanpassen->setObjectName(QString::number(aanpassenId));
    auto* ok = new QPushButton(platform::ui::toQString("OK"), this);
    ok->setObjectName(QString::number(okId));
    ok->setDefault(true);
    auto* annuleren = new QPushButton(platform::ui::toQString("&Annuleren"), this);
    annuleren->setObjectName(QString::number(annulerenId));

    auto* waarde = new QHBoxLayout;
    waarde->addWidget(m_pWaarde, 1);
    waarde->addWidget(m_pAanpassen);
    auto* keuze = new QFormLayout;
    keuze->addRow(platform::ui::toQString("Kolomweergave component:"), m_pComponent);
    auto* form = new QFormLayout;
    form->addRow(platform::ui::toQString("Waarde :"), waarde);
    form->addRow(platform::ui::toQString("Gewenst invoertype :"), m_pOmschrijving);
    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch(1);
    knoppen->addWidget(ok);
    knoppen->addWidget(annuleren);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(keuze);
    layout->addWidget(new QLabel(platform::ui::toQString("Parameters"), this));
    layout->addWidget(m_pParameters, 1);
    layout->addLayout(form);
    layout->addLayout(knoppen);

    connect(m_pComponent, &QComboBox::currentIndexChanged, this, [this] { OnComponentGekozen(); });
    connect(m_pParameters, &QListWidget::currentRowChanged, this, [this] { OnParameterGekozen(); });
    // Fires when the field loses focus, so clicking another parameter stores the text first, while
    // m_nCode and m_Parameter still describe the old one.
    connect(m_pWaarde, &QLineEdit::editingFinished, this, [this] { OnWaardeVerlaten(); });
    connect(m_pAanpassen, &QPushButton::clicked, this, [this] { OnAanpassen(); });
    connect(ok, &QPushButton::clicked, this, [this] {
        if (OnOK())
            accept();
    });
    // QDialog::reject is virtual, so the button reaches the override below, as do Escape and the
    // window's close button; edits are undone on these ways out too.
    connect(annuleren, &QPushButton::clicked, this, &QDialog::reject);
}

void dlg_ActiveXSettings::SetDefinities(kzlClass_Definities* definities) {
    m_pDefinities = definities;
    m_Reserve =
        definities ? definities->GetComponentParameterLijsten() : ComponentParameterLijsten{};
}

int dlg_ActiveXSettings::DoModal() {
    OnInitDialog();
    return platform::ui::runModal(*this);
}

void dlg_ActiveXSettings::OnInitDialog() {
    m_pWaarde->setEnabled(false);
    m_pAanpassen->setEnabled(false);
    // Filling an empty combo box makes its first item current; without the blocker that would run
    // OnComponentGekozen halfway through the fill.
    const QSignalBlocker stil(m_pComponent);
    m_pComponent->clear();
    if (m_pDatabase)
        if (kzlClass_EmptyRecordset* rijen = m_pDatabase->EasyQuery(
                "SELECT activex.naam, activex.activexID WHERE type_cd = 'KOLOM_WEERGAVE'", 1,
                nullptr, 1)) {
            for (; !rijen->IsEOF(); rijen->MoveNext()) {
                // The members come in the order of the SELECT, name before id. They are not both
                // read inside the addItem call, because C++ does not fix the order in which
                // arguments are evaluated.
                const QString naam = platform::ui::toQString(rijen->sGetNextMember());
                m_pComponent->addItem(naam, static_cast<qlonglong>(rijen->lGetNextMember()));
            }
            m_pDatabase->CloseQuery(rijen);
        }
    m_pComponent->model()->sort(0);
    m_pComponent->setCurrentIndex(-1);
    m_bGewijzigd = false;
}

// Shows the chosen component's parameter list. A component without one in the registry first gets
// a list made from its column display's extra settings; that alone does not set m_bGewijzigd, so
// it causes no database write.
void dlg_ActiveXSettings::OnComponentGekozen() {
    m_pParameters->clear();
    m_Component = platform::ui::fromQString(m_pComponent->currentText());
    if (!m_pDefinities || m_Component.empty())
        return;
    const ComponentParameterRegels* regels =
        m_pDefinities->ZoekComponentParameterLijst(m_Component);
    if (!regels) {
        kzlClass_KolomWeergave* kolom = m_pDefinities->ZoekKolomWeergave(m_Component);
        if (!kolom) {
            Meldingen().show("Kolomweergave component " + m_Component + " is niet aangemaakt!!!",
                             activexCaption, platform::Buttons::Ok, platform::Icon::None);
            return;
        }
        ComponentParameterRegels nieuw;
        // The added line break closes the last line, as the loop takes text up to a break. For
        // component K the settings "a\n\nb" give "K\ta" and "K\tb"; the blank line is dropped,
        // since einde is 0 there.
        std::string tekst = kolom->GetExtraInstellingen() + "\n";
        for (std::string::size_type einde; (einde = tekst.find('\n')) != std::string::npos;) {
            if (einde > 0)
                nieuw.push_back(m_Component + "\t" + tekst.substr(0, einde));
            tekst.erase(0, einde + 1);
        }
        m_pDefinities->SetComponentParameterLijst(m_Component, nieuw);
        // Looked up again so that regels points at the registry's list and not at nieuw, which
        // goes out of scope here.
        regels = m_pDefinities->ZoekComponentParameterLijst(m_Component);
    }
    VulParameterLijst(
        *m_pParameters, regels, [](const KolomParameter& parameter) { return parameter.naam; },
        *m_pWaarde, *m_pOmschrijving);
    OnParameterGekozen();
}

// Takes the selected parameter over into m_nCode and m_Parameter and shows it. Once one is found,
// exactly one way of editing is open: the field for plain values, the button for DD_STRING and
// DD_FILE.
void dlg_ActiveXSettings::OnParameterGekozen() {
    const GekozenParameter gekozen = KiesParameter(
        *m_pParameters,
        m_pDefinities ? m_pDefinities->ZoekComponentParameterLijst(m_Component) : nullptr,
        Meldingen());
    m_nCode = gekozen.code;
    if (!gekozen.parameter)
        return;
    m_Parameter = *gekozen.parameter;
    const bool perDefinitie = IsDatadefinitieType(m_Parameter.type);
    m_pWaarde->setText(platform::ui::toQString(perDefinitie ? UitgevouwenWaarde(m_Parameter.waarde)
                                                            : m_Parameter.waarde));
    m_pOmschrijving->setText(platform::ui::toQString(m_Parameter.omschrijving));
    m_pWaarde->setEnabled(!perDefinitie);
    m_pAanpassen->setEnabled(perDefinitie);
}

// Keeps m_Parameter equal to the registry, because the callers compare with it to see whether a
// value changed. The callers also make sure that m_pDefinities is set.
void dlg_ActiveXSettings::Bewaar(const std::string& waarde) {
    m_Parameter.waarde = waarde;
    m_pDefinities->SetComponentParameter(m_Component, static_cast<int>(m_nCode), m_Parameter.type,
                                         waarde, m_Parameter.naam, m_Parameter.omschrijving);
    m_bGewijzigd = true;
}

void dlg_ActiveXSettings::OnWaardeVerlaten() {
    // The isEnabled test keeps out the data definition types: a stored "A#TAB#1" is on show with a
    // real tab, so it would look changed and be saved in the unfolded form.
    if (!m_pDefinities || m_pParameters->count() == 0 || m_Component.empty() || m_nCode <= 0 ||
        !m_pWaarde->isEnabled())
        return;
    const std::string waarde = platform::ui::fromQString(m_pWaarde->text());
    if (waarde != m_Parameter.waarde)
        Bewaar(waarde);
}

void dlg_ActiveXSettings::OnAanpassen() {
    if (!m_pDefinities || m_nCode <= 0 || !IsDatadefinitieType(m_Parameter.type))
        return;
    std::string waarde = UitgevouwenWaarde(m_Parameter.waarde);
    bool ok = false;
    if (m_DatadefinitieBewerker) {
        ok = m_DatadefinitieBewerker(m_Parameter.type, m_Parameter.naam, waarde);
    } else {
        dlg_DatadefinitieString dialoog(this);
        dialoog.SetType(m_Parameter.type);
        dialoog.SetTitel(m_Parameter.naam);
        dialoog.SetDefinities(m_pDefinities);
        dialoog.SetValue(waarde);
        ok = dialoog.DoModal() == platform::ui::DialogOk;
        waarde = dialoog.GetValue();
    }
    // Compared in folded form, as m_Parameter holds it. OK in dialog 212 can count as a change
    // with nothing typed, because that dialog adds an empty line for each data definition the
    // value lacked.
    if (!ok || IngevouwenWaarde(waarde) == m_Parameter.waarde)
        return;
    Bewaar(IngevouwenWaarde(waarde));
    m_pWaarde->setText(platform::ui::toQString(waarde));
}

// Stores text still pending in the field, then saves if anything was changed. After a failed save
// m_bGewijzigd stays set, so OK can be tried again and Cancel still restores the lists.
bool dlg_ActiveXSettings::OnOK() {
    OnWaardeVerlaten();
    if (!m_bGewijzigd || !m_pDefinities)
        return true;
    return BewaarComponentInstellingen(m_pDatabase, m_pDefinities->GetComponentParameterLijsten(),
                                       Meldingen());
}

void dlg_ActiveXSettings::reject() {
    if (m_bGewijzigd && m_pDefinities)
        m_pDefinities->SetComponentParameterLijsten(
            std::make_unique<ComponentParameterLijsten>(m_Reserve));
    QDialog::reject();
}
