/*
 * Shows the stored templates and handles adding, copying, changing and deleting them. VulLijst
 * fills the list, and OnSelchangeTemplates records the selected name in m_Geselecteerd, which the
 * copy, change and delete handlers work on. Adding and changing run dlg_ProfielTemplate on a
 * separate kzlClass_DocIni; the settings registered in m_pDefinities follow only after that dialog
 * has written to the database and closed with OK. Each completed change ends by refilling the
 * list.
 */
#include "talvenor/dialogs/templates/profiel_templates_dlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

#include "framework/helpers/text_helpers.h"
#include "platform/ui/dialog_result.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/qt_text.h"
#include "talvenor/dialogs/templates/huidige_template_opslag.h"
#include "talvenor/dialogs/templates/profiel_template_dlg.h"
#include "talvenor/dialogs/templates/profiel_template_opslag.h"
#include "talvenor/dialogs/templates/template_naam_dlg.h"
#include "talvenor/document/definities.h"
#include "talvenor/document/doc_ini.h"
#include "talvenor/shell/programma_database.h"
#include "velto/empty_recordset.h"

namespace {

const char* const templatesCaption = "Profiel template instellen";
const char* const beschermd =
    "Het is niet toegestaan om de \"standaard\" of \"standaard lite\" template te verwijderen";
constexpr QSize templatesLijstMaat{160, 100};
// Each row remembers the database its name came from, because the name alone does not tell which
// database to search.
constexpr int itemDatabase = Qt::UserRole;

QPushButton* Knop(const char* tekst, int id, QWidget* parent) {
    auto* knop = new QPushButton(platform::ui::toQString(tekst), parent);
    knop->setObjectName(QString::number(id));
    return knop;
}

// Used for comparing only, the list shows the name as stored: "Standaard" and "STANDAARD" share
// one key and count as the same template.
std::string Sleutel(const std::string& naam) {
    return ToUpper(TrimStr(naam));
}

} // namespace

dlg_ProfielTemplates::dlg_ProfielTemplates(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      m_EigenMeldingen(this) {
    setWindowTitle(platform::ui::toQString(templatesCaption));
    const platform::ui::DialogUnits units(font());
    m_pLijst = new QListWidget(this);
    m_pLijst->setObjectName(QString::number(lijstId));
    m_pLijst->setMinimumSize(units.toPixels(templatesLijstMaat));
    m_pOmschrijving = new QPlainTextEdit(this);
    m_pOmschrijving->setObjectName(QString::number(omschrijvingId));
    m_pOmschrijving->setReadOnly(true);
    m_pOmschrijving->setFixedHeight(units.vertical(30));
    auto* nieuw = Knop("&Nieuw", nieuwId, this);
    auto* kopieer = Knop("&Kopieer", kopieerId, this);
    m_pWijzig = Knop("&Wijzig", wijzigId, this);
    m_pVerwijder = Knop("&Verwijder", verwijderId, this);
    auto* ok = Knop("&OK", okId, this);
    ok->setDefault(true);

    auto* links = new QVBoxLayout;
    links->addWidget(new QLabel(platform::ui::toQString("Templates:"), this));
    links->addWidget(m_pLijst, 1);
    links->addWidget(m_pOmschrijving);
    auto* knoppen = new QVBoxLayout;
    for (QPushButton* knop : {nieuw, kopieer, m_pWijzig, m_pVerwijder})
        knoppen->addWidget(knop);
    knoppen->addStretch(1);
    knoppen->addWidget(ok);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(links, 1);
    layout->addLayout(knoppen);

    connect(m_pLijst, &QListWidget::currentRowChanged, this, [this] { OnSelchangeTemplates(); });
    connect(nieuw, &QPushButton::clicked, this, [this] { OnNieuw(); });
    connect(kopieer, &QPushButton::clicked, this, [this] { OnKopieer(); });
    connect(m_pWijzig, &QPushButton::clicked, this, [this] { OnWijzig(); });
    connect(m_pVerwijder, &QPushButton::clicked, this, [this] { OnVerwijder(); });
    // OK merely closes the dialog; each handler has already saved its own change, so there is
    // nothing left to write or undo.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

int dlg_ProfielTemplates::DoModal() {
    OnInitDialog();
    return platform::ui::runModal(*this);
}

void dlg_ProfielTemplates::OnInitDialog() {
    VulLijst();
}

void dlg_ProfielTemplates::VulLijst(const std::string& selectie) {
    m_pLijst->clear();
    if (m_pDatabase) {
        kzlClass_EmptyRecordset* rijen = m_pDatabase->Query(
            "SELECT naam, templateID FROM template ORDER BY templateID ASC", 1, nullptr, 0);
        std::vector<std::string> gezien;
        // The first row met for a name wins, and its database index is the one kept; later rows
        // with the same key are skipped. A failed query gives null and simply leaves the list
        // empty.
        for (; rijen && !rijen->IsEOF(); rijen->MoveNext()) {
            const std::string naam = rijen->sGetNextMember();
            if (std::find(gezien.begin(), gezien.end(), Sleutel(naam)) != gezien.end())
                continue;
            gezien.push_back(Sleutel(naam));
            auto* item = new QListWidgetItem(platform::ui::toQString(naam), m_pLijst);
            item->setData(itemDatabase, static_cast<qlonglong>(rijen->GetDatabaseIndex()));
        }
        if (rijen)
            m_pDatabase->CloseQuery(rijen);
    }
    // Both buttons start disabled and are enabled only by OnSelchangeTemplates, which returns
    // early when the list is empty or the template is not found.
    m_pWijzig->setEnabled(false);
    m_pVerwijder->setEnabled(false);
    // Falls back to the first row, or to -1 for an empty list. Keys are unique in the list, so at
    // most one row can match selectie, and its case does not matter.
    int rij = m_pLijst->count() > 0 ? 0 : -1;
    for (int i = 0; i < m_pLijst->count(); ++i)
        if (!selectie.empty() &&
            Sleutel(platform::ui::fromQString(m_pLijst->item(i)->text())) == Sleutel(selectie))
            rij = i;
    m_pLijst->setCurrentRow(rij);
    // Called directly as well, because setCurrentRow gives no signal when the row number stays the
    // same. Running it twice does no harm, as it only reads and shows.
    OnSelchangeTemplates();
}

long dlg_ProfielTemplates::GeselecteerdeDatabase() const {
    const QListWidgetItem* item = m_pLijst->currentItem();
    return item ? static_cast<long>(item->data(itemDatabase).toLongLong()) : 1;
}

void dlg_ProfielTemplates::OnSelchangeTemplates() {
    const QListWidgetItem* item = m_pLijst->currentItem();
    if (!item || !m_pDatabase)
        return;
    m_Geselecteerd = platform::ui::fromQString(item->text());
    const long database = GeselecteerdeDatabase();
    ProfielTemplateOpslag opslag(m_pDatabase, Meldingen());
    const long templateId = opslag.ZoekTemplateId(m_Geselecteerd, database);
    if (templateId == 0)
        return;
    // A negative id still shows its description below but cannot be changed or deleted: id -4
    // leaves both buttons disabled even in a writable database.
    const bool magWijzigen = m_pDatabase->AreStatementsAllowed(database) && templateId > 0;
    m_pWijzig->setEnabled(magWijzigen);
    m_pVerwijder->setEnabled(magWijzigen);
    m_pOmschrijving->setPlainText(
        platform::ui::toQString(TrimStr(opslag.GetOmschrijving(templateId, database))));
}

void dlg_ProfielTemplates::OnNieuw() {
    // A new template is a copy of "standaard", so it takes the same route as OnKopieer with a
    // fixed source.
    NieuweTemplate("standaard");
}

void dlg_ProfielTemplates::OnKopieer() {
    NieuweTemplate(m_Geselecteerd);
}

void dlg_ProfielTemplates::NieuweTemplate(const std::string& bron) {
    // Write access is checked before any question is asked, so the user does not fill in dialogs
    // whose result could not be saved.
    if (!m_pDefinities || !ProfielTemplateOpslag(m_pDatabase, Meldingen()).MagWijzigen())
        return;
    // The lambda asks for a name and returns nullopt on cancel. Without a resulting name the
    // method stops before any settings are made.
    const std::optional<std::string> naam =
        VraagNieuweNaam(*m_pDefinities, Meldingen(), [this]() -> std::optional<std::string> {
            dlg_TemplateNaam naamDialoog(this);
            naamDialoog.SetMeldingen(m_pMeldingen);
            if (naamDialoog.DoModal() != platform::ui::DialogOk)
                return std::nullopt;
            return naamDialoog.GetNaam();
        });
    if (!naam)
        return;
    // The unique_ptr owns the new settings until they are registered, so a cancelled dialog frees
    // them. If the source is not registered, the template starts with just its name.
    auto nieuw = std::make_unique<kzlClass_DocIni>(*naam);
    if (const kzlClass_DocIni* origineel = m_pDefinities->ZoekDocIni(bron))
        nieuw->Kopieer(*origineel);
    // Set after Kopieer, so the new name stands even if the copy brought the source's name along.
    nieuw->SetTekstParameter(INI_NAME, *naam);
    dlg_ProfielTemplate definitie(this);
    definitie.SetDatabase(m_pDatabase);
    definitie.SetMode(dlg_ProfielTemplate::nieuw);
    definitie.SetDefinities(m_pDefinities);
    definitie.SetTemplate(nieuw.get());
    definitie.SetMeldingen(m_pMeldingen);
    if (definitie.DoModal() != platform::ui::DialogOk)
        return;
    // The name is taken before the move, because nieuw is null afterwards and VulLijst still needs
    // the name to select the row.
    const std::string gemaakt = nieuw->GetNaam();
    m_pDefinities->GetDocInis().push_back(std::move(nieuw));
    VulLijst(gemaakt);
}

void dlg_ProfielTemplates::OnWijzig() {
    if (!m_pDefinities || !ProfielTemplateOpslag(m_pDatabase, Meldingen()).MagWijzigen())
        return;
    const std::string naam = m_Geselecteerd;
    // The dialog changes its settings before the write has succeeded, so it works on this copy and
    // a cancel leaves the registered settings as they were.
    kzlClass_DocIni werkkopie(naam);
    kzlClass_DocIni* geregistreerd = m_pDefinities->ZoekDocIni(naam);
    if (geregistreerd)
        werkkopie.Kopieer(*geregistreerd);
    werkkopie.SetTekstParameter(INI_NAME, naam);
    dlg_ProfielTemplate definitie(this);
    definitie.SetDatabase(m_pDatabase);
    definitie.SetMode(dlg_ProfielTemplate::wijzig);
    definitie.SetDefinities(m_pDefinities);
    definitie.SetTemplate(&werkkopie);
    // Makes the dialog look up the template in the database of the selected row, not in another
    // one holding the same name.
    definitie.SetSecondaryDatabase(GeselecteerdeDatabase());
    definitie.SetMeldingen(m_pMeldingen);
    if (definitie.DoModal() != platform::ui::DialogOk)
        return;
    // The registered object is overwritten in place, so its address stays the same for code that
    // points to it. If there was none, a new object is registered, since werkkopie itself ends
    // with this method.
    if (geregistreerd) {
        geregistreerd->Kopieer(werkkopie);
    } else {
        auto nieuw = std::make_unique<kzlClass_DocIni>(werkkopie.GetNaam());
        nieuw->Kopieer(werkkopie);
        m_pDefinities->GetDocInis().push_back(std::move(nieuw));
    }
    // Uses the name from the working copy, which the dialog may have changed, so a renamed
    // template stays selected.
    VulLijst(werkkopie.GetNaam());
}

void dlg_ProfielTemplates::OnVerwijder() {
    ProfielTemplateOpslag opslag(m_pDatabase, Meldingen());
    if (!m_pDefinities || !opslag.MagWijzigen())
        return;
    const std::string naam = m_Geselecteerd;
    // "standaard" is also the source for OnNieuw; if it were gone, new templates would start
    // without its settings.
    if (naam == "standaard" || naam == "standaard lite") {
        Meldingen().show(beschermd, templatesCaption, platform::Buttons::Ok,
                         platform::Icon::Warning);
        return;
    }
    if (Meldingen().show("Weet u zeker dat u de template '" + naam +
                             "' permanent wilt verwijderen?",
                         templatesCaption, platform::Buttons::YesNo,
                         platform::Icon::Question) != platform::AnswerYes)
        return;
    // The database goes first, and the settings in memory are dropped only if that worked. A name
    // that is not found gives id 0, which Verwijderen reports and refuses.
    if (!opslag.Verwijderen(opslag.ZoekTemplateId(naam, GeselecteerdeDatabase())))
        return;
    auto& lijst = m_pDefinities->GetDocInis();
    // remove_if moves the settings to keep to the front and erase cuts off the rest, so all
    // entries with this exact name disappear.
    lijst.erase(std::remove_if(
                    lijst.begin(), lijst.end(),
                    [&naam](const auto& instellingen) { return instellingen->GetNaam() == naam; }),
                lijst.end());
    VulLijst();
}
