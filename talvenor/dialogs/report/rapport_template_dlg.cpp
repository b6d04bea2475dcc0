/*
 * Shows the report templates as a list and passes each button click to the template manager
 * m_Beheer, which does the database work. The constructor builds the widgets, connects them and
 * only then has the manager read its rows. The list mirrors the manager's rows one to one, so the
 * current list row doubles as the index into GetRijen(). After a creation, a copy or a deletion
 * the list must therefore be refilled through VulLijst, which also sets the buttons for the new
 * selection.
 */
#include "talvenor/dialogs/report/rapport_template_dlg.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ui/qt_text.h"
#include "talvenor/dialogs/report/rapport_instellingen.h"
#include "talvenor/document/definities.h"

using platform::ui::fromQString;
using platform::ui::toQString;

CRapportTemplateDlg::CRapportTemplateDlg(kzlClass_SetManager& database,
                                         kzlClass_Definities& definities, int modus,
                                         QWidget* parent)
    : QDialog(parent), m_Definities(definities), m_Meldingen(this),
      m_Beheer(database, definities, m_Meldingen) {
    setWindowTitle(QStringLiteral("Rapport template instellen"));
    auto* groep = new QGroupBox(QStringLiteral("Gebruiker templates:"), this);
    m_pLijst = new QListWidget(groep);
    auto* knoppen = new QVBoxLayout;
    // The buttons are made in page mode too, only hidden, because Selecteer looks them up by text
    // in either mode.
    for (const char* tekst : {"&Nieuw", "&Kopieer", "&Wijzig", "&Verwijder"}) {
        m_Knoppen.push_back(new QPushButton(QString::fromLatin1(tekst), groep));
        knoppen->addWidget(m_Knoppen.back());
        m_Knoppen.back()->setVisible(modus == beheren);
    }
    knoppen->addStretch();
    auto* groepLayout = new QHBoxLayout(groep);
    groepLayout->addWidget(m_pLijst, 1);
    groepLayout->addLayout(knoppen);
    // OK goes in last: the layout below takes it with back(), and GetKnop falls back on it.
    m_Knoppen.push_back(new QPushButton(QStringLiteral("&OK"), this));
    m_Knoppen.back()->setVisible(modus == beheren);
    m_Knoppen.back()->setDefault(true);
    auto* onder = new QHBoxLayout;
    onder->addStretch();
    onder->addWidget(m_Knoppen.back());
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(groep, 1);
    layout->addLayout(onder);
    // A QDialog is a window of its own by default; the plain widget flag lets it sit inside its
    // parent as a page.
    if (modus == pagina) {
        setWindowFlags(Qt::Widget);
        setWindowTitle({});
    }
    resize(420, 300);

    // The manager receives the name prompt and the settings dialog as callbacks, so both open with
    // this dialog as their parent.
    const auto naam = [this] { return VraagNaam(); };
    const auto bewerk = [this](kzlClass_BoorstaatTemplate& templ) { return Bewerk(templ); };
    connect(&GetKnop("&Nieuw"), &QPushButton::clicked, this, [this, naam, bewerk] {
        const int rij = m_Beheer.Nieuw(naam, bewerk);
        // -1 means that nothing was made; the list and its selection then stay as they are.
        if (rij >= 0)
            VulLijst(rij);
    });
    connect(&GetKnop("&Kopieer"), &QPushButton::clicked, this, [this, naam, bewerk] {
        if (m_pLijst->currentRow() < 0)
            return;
        const int rij = m_Beheer.Kopieer(std::size_t(m_pLijst->currentRow()), naam, bewerk);
        if (rij >= 0)
            VulLijst(rij);
    });
    connect(&GetKnop("&Wijzig"), &QPushButton::clicked, this, [this, bewerk] {
        if (m_pLijst->currentRow() >= 0)
            m_Beheer.Wijzig(std::size_t(m_pLijst->currentRow()), bewerk);
    });
    connect(&GetKnop("&Verwijder"), &QPushButton::clicked, this, [this] {
        // After a deletion the first row is selected. If no row is left, Selecteer(0) finds 0 < 0
        // false and disables the buttons.
        if (m_pLijst->currentRow() >= 0 && m_Beheer.Verwijder(std::size_t(m_pLijst->currentRow())))
            VulLijst(0);
    });
    connect(&GetKnop("&OK"), &QPushButton::clicked, this, &QDialog::accept);
    connect(m_pLijst, &QListWidget::currentRowChanged, this, [this](int rij) { Selecteer(rij); });

    m_Beheer.Vul();
    // Without a match ZoekRij gives -1: no row is selected, and edit, delete and copy are
    // disabled.
    VulLijst(m_Beheer.ZoekRij("standaard"));
}

CRapportTemplateDlg::~CRapportTemplateDlg() = default;

// Compares the full caption, ampersand included, so "&Wijzig" matches and "Wijzig" does not. A
// text that matches none gives the last button, OK.
QPushButton& CRapportTemplateDlg::GetKnop(const char* tekst) const {
    for (QPushButton* knop : m_Knoppen)
        if (knop->text() == QString::fromLatin1(tekst))
            return *knop;
    return *m_Knoppen.back();
}

void CRapportTemplateDlg::SetVoorkeur(const std::string& naam) {
    VulLijst(m_Beheer.ZoekRij(naam));
}

// Signals are blocked because clearing and reselecting would call Selecteer for rows in between.
// The direct call at the end then sets the buttons once, also when the row number is the same as
// before but stands for another template.
void CRapportTemplateDlg::VulLijst(int selectie) {
    m_pLijst->blockSignals(true);
    m_pLijst->clear();
    for (const auto& rij : m_Beheer.GetRijen())
        m_pLijst->addItem(toQString(rij.naam));
    m_pLijst->setCurrentRow(selectie);
    m_pLijst->blockSignals(false);
    Selecteer(selectie);
}

void CRapportTemplateDlg::Selecteer(int rij) {
    const bool gekozen = rij >= 0 && rij < static_cast<int>(m_Beheer.GetRijen().size());
    // Templates copied from the central database (id 0 or below) are its own:
    // changed and deleted there, copied here.
    const bool eigen = gekozen && m_Beheer.GetRijen()[std::size_t(rij)].id > 0;
    GetKnop("&Wijzig").setEnabled(eigen);
    GetKnop("&Verwijder").setEnabled(eigen);
    GetKnop("&Kopieer").setEnabled(gekozen);
}

// A row holds only an id and a name, so the template is looked up in the registry by name. The
// result is null as well when the registry has no template of that name.
kzlClass_BoorstaatTemplate* CRapportTemplateDlg::GetGeselecteerdeTemplate() const {
    const int rij = m_pLijst->currentRow();
    if (rij < 0 || rij >= static_cast<int>(m_Beheer.GetRijen().size()))
        return nullptr;
    return m_Definities.ZoekBoorstaatTemplate(m_Beheer.GetRijen()[std::size_t(rij)].naam);
}

long CRapportTemplateDlg::GetGeselecteerdId() const {
    const int rij = m_pLijst->currentRow();
    if (rij < 0 || rij >= static_cast<int>(m_Beheer.GetRijen().size()))
        return -1;
    return m_Beheer.GetRijen()[std::size_t(rij)].id;
}

// Cancel gives no value, while OK on an empty field gives an empty string: the caller can ask
// again after the second and must stop after the first.
std::optional<std::string> CRapportTemplateDlg::VraagNaam() {
    bool ok = false;
    const QString naam =
        QInputDialog::getText(this, QStringLiteral("Kopieer rapport template"),
                              QStringLiteral("Nieuwe naam"), QLineEdit::Normal, QString(), &ok);
    if (!ok)
        return std::nullopt;
    return fromQString(naam);
}

bool CRapportTemplateDlg::Bewerk(kzlClass_BoorstaatTemplate& templ) {
    return WijzigRapportInstellingen(templ, m_Definities, this);
}
