/*
 * Builds and runs the dialog that adds or changes one profile template, with pages that share one
 * settings object. The setters must be called before DoModal, because OnInitDialog reads the mode,
 * database and settings to fill the fields. The chosen report row lives in m_Rapport and
 * m_nRapportId, which OnOK hands to ProfielTemplateOpslag together with the settings and
 * description. The settings stay the caller's and are changed in place, so a caller that must be
 * able to cancel passes a copy.
 */
#include "talvenor/dialogs/templates/profiel_template_dlg.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "framework/helpers/text_helpers.h"
#include "platform/ui/dialog_result.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/qt_text.h"
#include "talvenor/dialogs/templates/kolom_specifieke_parameters_dlg.h"
#include "talvenor/dialogs/templates/profiel_template_opslag.h"
#include "talvenor/dialogs/templates/template_parameters_dlg.h"
#include "talvenor/document/boorstaat_template.h"
#include "talvenor/document/definities.h"
#include "talvenor/document/doc_ini.h"
#include "talvenor/shell/programma_database.h"
#include "velto/empty_recordset.h"

namespace {

const char* const naamVerplicht = "De naam voor de nieuwe template moet verplicht ingevuld worden";
const char* const templateNaamBestaat =
    "Er bestaat al een template met deze naam! Kies een nieuwe naam.";
constexpr QSize templateLijstMaat{220, 90};

} // namespace

dlg_ProfielTemplate::dlg_ProfielTemplate(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      m_EigenMeldingen(this) {
    const platform::ui::DialogUnits units(font());
    auto* groep = new QGroupBox(platform::ui::toQString("Template"), this);
    m_pNaam = new QLineEdit(groep);
    // Object names carry the control ids as text, so a widget can be looked up by number, this one
    // as "1234".
    m_pNaam->setObjectName(QString::number(naamId));
    m_pOmschrijving = new QPlainTextEdit(groep);
    m_pOmschrijving->setObjectName(QString::number(omschrijvingId));
    m_pOmschrijving->setFixedHeight(units.vertical(30));
    auto* form = new QFormLayout(groep);
    form->addRow(platform::ui::toQString("Naam:"), m_pNaam);
    form->addRow(platform::ui::toQString("Omschrijving:"), m_pOmschrijving);

    m_pTabs = new QTabWidget(this);
    m_pTabs->setObjectName(QString::number(tabsId));
    m_pParameters = new dlg_TemplateParameters(m_pTabs);
    m_pKolommen = new dlg_KolomSpecifiekeParameters(m_pTabs);
    auto* rapport = new QWidget(m_pTabs);
    m_pRapporten = new QListWidget(rapport);
    m_pRapporten->setObjectName(QString::number(rapportLijstId));
    m_pRapporten->setMinimumSize(units.toPixels(templateLijstMaat));
    auto* rapportLayout = new QVBoxLayout(rapport);
    rapportLayout->addWidget(new QLabel(platform::ui::toQString("Gebruiker templates:"), rapport));
    rapportLayout->addWidget(m_pRapporten, 1);
    m_pTabs->addTab(m_pParameters, platform::ui::toQString("Parameters"));
    m_pTabs->addTab(m_pKolommen, platform::ui::toQString("Kolom Specifieke Parameters"));
    m_pTabs->addTab(rapport, platform::ui::toQString("Rapport template"));

    // The button has no text yet, since its caption depends on the mode; OnInitDialog sets it.
    m_pOk = new QPushButton(this);
    m_pOk->setObjectName(QString::number(okId));
    m_pOk->setDefault(true);
    auto* annuleren = new QPushButton(platform::ui::toQString("Annuleer"), this);
    annuleren->setObjectName(QString::number(annulerenId));
    auto* knoppen = new QHBoxLayout;
    knoppen->addStretch(1);
    knoppen->addWidget(m_pOk);
    knoppen->addWidget(annuleren);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(groep);
    layout->addWidget(m_pTabs, 1);
    layout->addLayout(knoppen);

    connect(m_pRapporten, &QListWidget::currentRowChanged, this, [this] { OnRapportGekozen(); });
    // A false from OnOK skips accept(), so the dialog stays open with the user's input intact for
    // another try.
    connect(m_pOk, &QPushButton::clicked, this, [this] {
        if (OnOK())
            accept();
    });
    connect(annuleren, &QPushButton::clicked, this, &QDialog::reject);
}

void dlg_ProfielTemplate::SetDefinities(kzlClass_Definities* definities) {
    m_pDefinities = definities;
    m_pKolommen->SetDefinities(definities);
}

// The pages receive the same object that OnOK later saves, not copies of their own.
void dlg_ProfielTemplate::SetTemplate(kzlClass_DocIni* instellingen) {
    m_pInstellingen = instellingen;
    m_pParameters->SetTemplate(instellingen);
    m_pKolommen->SetTemplate(instellingen);
}

void dlg_ProfielTemplate::SetSecondaryDatabase(long database) {
    m_nDatabase = database;
    m_pParameters->SetSecondaryDatabase(database);
}

void dlg_ProfielTemplate::SetMeldingen(platform::MessageSink* meldingen) {
    m_pMeldingen = meldingen;
    m_pParameters->SetMeldingen(meldingen);
    m_pKolommen->SetMeldingen(meldingen);
}

int dlg_ProfielTemplate::DoModal() {
    OnInitDialog();
    return platform::ui::runModal(*this);
}

void dlg_ProfielTemplate::OnInitDialog() {
    ProfielTemplateOpslag opslag(m_pDatabase, Meldingen());
    const std::string naam = m_pInstellingen ? m_pInstellingen->GetNaam() : std::string();
    m_pNaam->setText(platform::ui::toQString(naam));
    if (m_nMode == wijzig) {
        // The id is looked up under the name the settings have on opening, before the user can
        // edit it. OnOK needs it to tell this template's own row from another one with the same
        // name.
        m_nTemplateId = opslag.ZoekTemplateId(naam, m_nDatabase);
        m_pOmschrijving->setPlainText(
            platform::ui::toQString(TrimStr(opslag.GetOmschrijving(m_nTemplateId, m_nDatabase))));
        // An empty answer, as for a template without a report template, leaves m_Rapport at its
        // earlier value, "standaard" on a first opening.
        if (const std::string rapport = opslag.GetBoorstaatTemplateNaam(m_nTemplateId, m_nDatabase);
            !rapport.empty())
            m_Rapport = rapport;
        setWindowTitle(platform::ui::toQString("Wijzig template"));
        m_pOk->setText(platform::ui::toQString("Wijzig"));
    } else {
        // A new template is a copy of its source, description included.
        std::string omschrijving;
        if (m_pInstellingen)
            m_pInstellingen->GetTekstParameter(INI_DESCRIPTION, omschrijving);
        m_pOmschrijving->setPlainText(platform::ui::toQString(TrimStr(omschrijving)));
        // The name is fixed in this mode: it was settled before the dialog opened, and OnOK checks
        // for empty or duplicate names only in mode wijzig.
        m_pNaam->setEnabled(false);
        setWindowTitle(platform::ui::toQString("Voeg nieuwe template toe"));
        m_pOk->setText(platform::ui::toQString("Voegtoe"));
    }
    // The parameter page gets its database only here, as SetDatabase merely stores the pointer, so
    // this has to precede the page's OnInitDialog.
    m_pParameters->SetDatabase(m_pDatabase);
    m_pParameters->OnInitDialog();
    m_pKolommen->OnInitDialog();
    VulRapporten();
}

void dlg_ProfielTemplate::VulRapporten() {
    m_pRapporten->clear();
    if (m_pDatabase)
        if (kzlClass_EmptyRecordset* rijen = m_pDatabase->Query(
                "SELECT boorstaattemplateID, naam  FROM boorstaattemplate  ORDER BY naam ASC", 1,
                nullptr, 0)) {
            for (; !rijen->IsEOF(); rijen->MoveNext()) {
                // The two reads follow the column order of the SELECT: first the id, then the
                // name.
                const long id = rijen->lGetNextMember();
                auto* item = new QListWidgetItem(platform::ui::toQString(rijen->sGetNextMember()));
                item->setData(Qt::UserRole, static_cast<qlonglong>(id));
                m_pRapporten->addItem(item);
            }
            m_pDatabase->CloseQuery(rijen);
        }
    // The match ignores case and the first hit in list order wins: for "standaard", a row
    // "Standaard A" standing above "standaard lite" is chosen. No hit clears the selection.
    const QList<QListWidgetItem*> gevonden =
        m_pRapporten->findItems(platform::ui::toQString(m_Rapport), Qt::MatchStartsWith);
    m_pRapporten->setCurrentItem(gevonden.isEmpty() ? nullptr : gevonden.front());
    // Called directly because currentRowChanged fires only when the row really changes. With an
    // empty list or no match there may be no signal, and OK would stay enabled.
    OnRapportGekozen();
}

void dlg_ProfielTemplate::OnRapportGekozen() {
    QListWidgetItem* gekozen = m_pRapporten->currentItem();
    m_pOk->setEnabled(gekozen != nullptr);
    // Without a current row the last name and id are kept, so the name VulRapporten searches for
    // survives while the list is empty.
    if (!gekozen)
        return;
    m_Rapport = platform::ui::fromQString(gekozen->text());
    m_nRapportId = static_cast<long>(gekozen->data(Qt::UserRole).toLongLong());
}

bool dlg_ProfielTemplate::OnOK() {
    // OnOK is public and can be called without the button, so it tests for a chosen report itself
    // instead of relying on the disabled OK.
    if (!m_pInstellingen || !m_pRapporten->currentItem())
        return false;
    ProfielTemplateOpslag opslag(m_pDatabase, Meldingen());
    const std::string naam = platform::ui::fromQString(m_pNaam->text());
    const std::string omschrijving = platform::ui::fromQString(m_pOmschrijving->toPlainText());
    if (m_nMode == wijzig) {
        if (TrimStr(naam).empty()) {
            Meldingen().show(naamVerplicht, "Talvenor", platform::Buttons::Ok,
                             platform::Icon::Information);
            return false;
        }
        // No database index is passed, so the search covers every database. A hit on the template
        // itself is fine, which lets the user keep the name or change only its case: with
        // m_nTemplateId 12, a result of 12 or 0 passes and 7 is refused.
        const long anders = opslag.ZoekTemplateId(naam);
        if (anders != 0 && anders != m_nTemplateId) {
            Meldingen().show(templateNaamBestaat, "Talvenor", platform::Buttons::Ok,
                             platform::Icon::None);
            return false;
        }
    }
    // The settings get what the definitions find for the name, while the database row gets
    // m_nRapportId. OnRapportGekozen takes both from one list row, so they belong together.
    if (m_pDefinities)
        m_pInstellingen->SetBoorstaatTemplate(m_pDefinities->ZoekBoorstaatTemplate(m_Rapport));
    if (m_nMode != wijzig) {
        m_nTemplateId = opslag.Toevoegen(*m_pInstellingen, omschrijving, m_nRapportId);
        // The description reaches the settings only once the rows exist; id 0 means nothing was
        // written and the dialog stays open.
        if (m_nTemplateId != 0)
            m_pInstellingen->SetTekstParameter(INI_DESCRIPTION, omschrijving);
        return m_nTemplateId != 0;
    }
    // Bijwerken reads the name from the settings and not from an argument, so the new name must be
    // in place before the call. If the write fails the old one is put back: a failed rename from
    // "A" to "B" leaves "A" in the settings, while the edit field still shows "B".
    const std::string oudeNaam = m_pInstellingen->GetNaam();
    m_pInstellingen->SetTekstParameter(INI_NAME, naam);
    if (opslag.Bijwerken(m_nTemplateId, *m_pInstellingen, omschrijving, m_nRapportId)) {
        m_pInstellingen->SetTekstParameter(INI_DESCRIPTION, omschrijving);
        return true;
    }
    m_pInstellingen->SetTekstParameter(INI_NAME, oudeNaam);
    return false;
}
