#include "talvenor/dialogs/templates/profiel_template_dlg.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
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
#include "talvenor/dialogs/templates/profiel_template_opslag.h"
#include "talvenor/document/boorstaat_template.h"
#include "talvenor/document/definities.h"
#include "talvenor/document/doc_ini.h"

namespace {

const char* const naamVerplicht = "De naam voor de nieuwe template moet verplicht ingevuld worden";
const char* const naamBestaat = "Er bestaat al een template met deze naam! Kies een nieuwe naam.";
constexpr QSize lijstMaat{220, 90};

} // namespace

dlg_ProfielTemplate::dlg_ProfielTemplate(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      m_EigenMeldingen(this) {
    const platform::ui::DialogUnits units(font());
    auto* groep = new QGroupBox(platform::ui::toQString("Template"), this);
    m_pNaam = new QLineEdit(groep);
    m_pNaam->setObjectName(QString::number(naamId));
    m_pOmschrijving = new QPlainTextEdit(groep);
    m_pOmschrijving->setObjectName(QString::number(omschrijvingId));
    m_pOmschrijving->setFixedHeight(units.vertical(30));
    auto* form = new QFormLayout(groep);
    form->addRow(platform::ui::toQString("Naam:"), m_pNaam);
    form->addRow(platform::ui::toQString("Omschrijving:"), m_pOmschrijving);

    m_pTabs = new QTabWidget(this);
    m_pTabs->setObjectName(QString::number(tabsId));
    m_pRapporten = new QListWidget;
    m_pRapporten->setObjectName(QString::number(rapportLijstId));
    m_pRapporten->setMinimumSize(units.toPixels(lijstMaat));
    m_pTabs->addTab(m_pRapporten, platform::ui::toQString("Rapport template"));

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
    connect(m_pOk, &QPushButton::clicked, this, [this] {
        if (OnOK())
            accept();
    });
    connect(annuleren, &QPushButton::clicked, this, &QDialog::reject);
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
        m_nTemplateId = opslag.ZoekTemplateId(naam, m_nDatabase);
        m_pOmschrijving->setPlainText(
            platform::ui::toQString(TrimStr(opslag.GetOmschrijving(m_nTemplateId, m_nDatabase))));
        if (const std::string rapport = opslag.GetBoorstaatTemplateNaam(m_nTemplateId, m_nDatabase);
            !rapport.empty())
            m_Rapport = rapport;
        setWindowTitle(platform::ui::toQString("Wijzig template"));
        m_pOk->setText(platform::ui::toQString("Wijzig"));
    } else {
        m_pNaam->setEnabled(false);
        setWindowTitle(platform::ui::toQString("Voeg nieuwe template toe"));
        m_pOk->setText(platform::ui::toQString("Voegtoe"));
    }
    m_pRapporten->clear();
    if (m_pDefinities)
        for (const kzlClass_BoorstaatTemplate* rapport : m_pDefinities->GetBoorstaatTemplates())
            m_pRapporten->addItem(platform::ui::toQString(rapport->GetNaam()));
    const QList<QListWidgetItem*> gevonden =
        m_pRapporten->findItems(platform::ui::toQString(m_Rapport), Qt::MatchFixedString);
    m_pRapporten->setCurrentItem(gevonden.isEmpty() ? nullptr : gevonden.front());
    OnRapportGekozen();
}

void dlg_ProfielTemplate::OnRapportGekozen() {
    QListWidgetItem* gekozen = m_pRapporten->currentItem();
    m_pOk->setEnabled(gekozen != nullptr);
    if (gekozen)
        m_Rapport = platform::ui::fromQString(gekozen->text());
}

bool dlg_ProfielTemplate::OnOK() {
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
        const long anders = opslag.ZoekTemplateId(naam);
        if (anders != 0 && anders != m_nTemplateId) {
            Meldingen().show(naamBestaat, "Talvenor", platform::Buttons::Ok, platform::Icon::None);
            return false;
        }
    }
    if (m_pDefinities)
        m_pInstellingen->SetBoorstaatTemplate(m_pDefinities->ZoekBoorstaatTemplate(m_Rapport));
    const long rapportId = opslag.ZoekBoorstaatTemplateId(m_Rapport);
    if (m_nMode != wijzig) {
        m_nTemplateId = opslag.Toevoegen(*m_pInstellingen, omschrijving, rapportId);
        return m_nTemplateId != 0;
    }
    const std::string oudeNaam = m_pInstellingen->GetNaam();
    m_pInstellingen->SetTekstParameter(INI_NAME, naam);
    if (opslag.Bijwerken(m_nTemplateId, *m_pInstellingen, omschrijving, rapportId))
        return true;
    m_pInstellingen->SetTekstParameter(INI_NAME, oudeNaam);
    return false;
}
