/*
 * Builds the settings dialog as a tree beside a stack of pages and collects one write-back
 * function per page. VoegToe ties the three together: a tree item stores its page's index in the
 * stack, and m_OK gets the function that saves that page. Selecting an item leads through Toon to
 * the stored index. The pages work on the template passed in, so the template and the definitions
 * must outlive the dialog.
 */
#include "talvenor/dialogs/report/rapport_instellingen.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "talvenor/dialogs/report/dlg_rapport_kolomvolgorde.h"
#include "talvenor/dialogs/report/dlg_rapport_weergavelijst.h"
#include "talvenor/dialogs/wizard/wiz_setup_header.h"
#include "talvenor/document/boorstaat_template.h"
#include "talvenor/document/definities.h"

namespace {

// Holds the index of the item's page in the stack, not a title. An item without this value, such
// as the root, has no page.
constexpr int titelRol = Qt::UserRole;

// A tab page: the display lists of one data definition, by kind.
struct TabPagina {
    const char* titel;
    // Title of the tree item the page hangs under; it must equal one of the names in the
    // constructor's loop, or the page is not made.
    const char* ouder;
    // Name under which the data definition is looked up.
    const char* definitie;
    // Key of the display lists in the template. It can differ from the definition's name: "Sbb5
    // lithostratigrafie 1975" uses the lists of "Sbb5 lithostratigrafie", and "Sbb5
    // lithostratigrafie" those of "Sbb5 nieuwe lithostratigrafie".
    const char* sleutel;
    // One tab per kind, in this order; the values are the WeergaveLijstPagina constants that Lijst
    // switches on.
    std::vector<int> soorten;
};

const std::vector<TabPagina> tabPaginas = {
    {"Lithologie", "Boring", "Sbb5 lithologie", "Sbb5 lithologie", {1, 0}},
    {"Lithostratigrafie 1975",
     "Boring",
     "Sbb5 lithostratigrafie 1975",
     "Sbb5 lithostratigrafie",
     {1, 0}},
    {"Lithostratigrafie",
     "Boring",
     "Sbb5 lithostratigrafie",
     "Sbb5 nieuwe lithostratigrafie",
     {1, 0}},
    {"Filterstellingen", "Boring", "Filterstellingen", "Filterstellingen", {1, 2, 0}},
    {"Omstorting", "Boring", "Omstorting", "Omstorting", {1, 0}},
    {"Monsters", "Boring", "Monsters", "Monsters", {1, 0}},
    {"Boorgatmeting", "Boring", "Boorgatmeting", "Boorgatmeting", {1, 0}},
    {"Boormethode", "Boring", "Boormethode", "Boormethode", {1, 0}},
    {"Sonderingcurve", "Sondering", "SDS 3.2 Sonderingcurve", "SDS 3.2 Sonderingcurve", {0}},
};

// A kind without its own case falls to the point list, which is how WeergaveLijstPagina::punt is
// served.
kzlClass_BoorstaatItemLijst* Lijst(kzlClass_BoorstaatTemplate& templ, const std::string& sleutel,
                                   int soort) {
    switch (soort) {
    case WeergaveLijstPagina::laag:
        return templ.ZoekLaagLijst(sleutel);
    case WeergaveLijstPagina::kolomkop:
        return templ.ZoekKolomkopLijst(sleutel);
    case WeergaveLijstPagina::kolomgroepkop:
        return templ.ZoekKolomgroepkopLijst(sleutel);
    default:
        return templ.ZoekPuntLijst(sleutel);
    }
}

const char* TabTitel(int soort) {
    return soort == WeergaveLijstPagina::kolomkop        ? "Kolomkop"
           : soort == WeergaveLijstPagina::kolomgroepkop ? "Kolomgroep"
                                                         : "Laag";
}

} // namespace

RapportInstellingenDialoog::RapportInstellingenDialoog(kzlClass_BoorstaatTemplate& templ,
                                                       kzlClass_Definities& definities,
                                                       QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(QStringLiteral("Rapport instellingen"));
    m_pBoom = new QTreeWidget(this);
    m_pBoom->setHeaderHidden(true);
    m_pPaginas = new QStackedWidget(this);
    auto* wortel = new QTreeWidgetItem(m_pBoom, {QStringLiteral("Rapport")});
    wortel->setExpanded(true);

    // Pages are created without a parent; the stacked widget takes ownership when VoegToe adds
    // them.
    auto* kop = new wiz_SetupHeader;
    kop->SetRapportLayout(&templ);
    VoegToe("Algemene instellingen", kop, {}, [kop] { kop->OnOK(); });
    auto* volgorde = new dlg_rapport_kolomvolgorde;
    volgorde->SetData(&definities, &templ.GetRapporteren());
    VoegToe("Zichtbaarheid en volgorde", volgorde, {}, [volgorde] { volgorde->OnOK(); });
    // The point's own page is added before its tab pages, because VoegToe can only hang them under
    // an item that already exists.
    for (const char* punt : {"Boring", "Sondering"}) {
        auto* pagina = new dlg_rapport_weergavelijst;
        pagina->SetData(definities.ZoekDatadefinitie(punt, ""),
                        Lijst(templ, punt, WeergaveLijstPagina::punt), WeergaveLijstPagina::punt);
        VoegToe(punt, pagina, {}, [pagina] { pagina->OnOK(); });
        for (const TabPagina& tab : tabPaginas) {
            if (std::string(tab.ouder) != punt)
                continue;
            auto* tabs = new QTabWidget;
            std::vector<dlg_rapport_weergavelijst*> lijsten;
            for (int soort : tab.soorten) {
                auto* lijst = new dlg_rapport_weergavelijst;
                lijst->SetData(definities.ZoekDatadefinitie(tab.definitie, ""),
                               Lijst(templ, tab.sleutel, soort), soort);
                tabs->addTab(lijst, QString::fromLatin1(TabTitel(soort)));
                lijsten.push_back(lijst);
            }
            // Captures the vector by value, since the local one is gone when OK runs the function.
            VoegToe(QString::fromLatin1(tab.titel), tabs, punt, [lijsten] {
                for (dlg_rapport_weergavelijst* lijst : lijsten)
                    lijst->OnOK();
            });
        }
    }
    m_pBoom->expandAll();
    m_pBoom->resizeColumnToContents(0);
    // At least 200 wide: a column of 150 gives 174 and so 200, a column of 190 gives 214.
    m_pBoom->setFixedWidth(std::max(200, m_pBoom->columnWidth(0) + 24));
    connect(m_pBoom, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        // The root carries no index, so selecting it leaves the current page in place.
        if (item && item->data(0, titelRol).isValid())
            Toon(item->text(0));
    });

    auto* knoppen = new QDialogButtonBox(this);
    knoppen->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    knoppen->addButton(QStringLiteral("&Annuleren"), QDialogButtonBox::RejectRole);
    connect(knoppen, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoppen, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* midden = new QHBoxLayout;
    midden->addWidget(m_pBoom);
    midden->addWidget(m_pPaginas, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(midden, 1);
    layout->addWidget(knoppen);
    resize(800, 520);
    Toon("Algemene instellingen");
}

// Adds the page under the child of the root titled ouder, or under the root itself when ouder is
// empty or not found.
QWidget* RapportInstellingenDialoog::VoegToe(const QString& titel, QWidget* pagina,
                                             const QString& ouder, std::function<void()> ok) {
    QTreeWidgetItem* wortel = m_pBoom->topLevelItem(0);
    QTreeWidgetItem* onder = wortel;
    if (!ouder.isEmpty()) {
        for (int i = 0; i < wortel->childCount(); ++i)
            if (wortel->child(i)->text(0) == ouder)
                onder = wortel->child(i);
    }
    auto* item = new QTreeWidgetItem(onder, {titel});
    // The count before adding is the index the page is about to get, so this must precede
    // addWidget: the first page gets 0.
    item->setData(0, titelRol, m_pPaginas->count());
    m_pPaginas->addWidget(pagina);
    m_OK.push_back(std::move(ok));
    return pagina;
}

QWidget* RapportInstellingenDialoog::GetPagina(const QString& titel) const {
    const QList<QTreeWidgetItem*> gevonden =
        m_pBoom->findItems(titel, Qt::MatchExactly | Qt::MatchRecursive);
    for (const QTreeWidgetItem* item : gevonden)
        if (item->data(0, titelRol).isValid())
            return m_pPaginas->widget(item->data(0, titelRol).toInt());
    return nullptr;
}

// Setting the current item fires currentItemChanged, which calls this again with the same title.
// The item is then already current, so no further signal follows. Titles therefore have to be
// unique in the tree; an unknown title changes nothing.
void RapportInstellingenDialoog::Toon(const QString& titel) {
    for (QTreeWidgetItem* item : m_pBoom->findItems(titel, Qt::MatchExactly | Qt::MatchRecursive))
        if (item->data(0, titelRol).isValid()) {
            m_pPaginas->setCurrentIndex(item->data(0, titelRol).toInt());
            m_pBoom->setCurrentItem(item);
        }
}

// Accept and reject both end here. The pages save before the base class closes the dialog, so the
// template is up to date when exec returns.
void RapportInstellingenDialoog::done(int resultaat) {
    if (resultaat == Accepted)
        for (const auto& ok : m_OK)
            ok();
    QDialog::done(resultaat);
}

bool WijzigRapportInstellingen(kzlClass_BoorstaatTemplate& templ, kzlClass_Definities& definities,
                               QWidget* parent) {
    RapportInstellingenDialoog dialoog(templ, definities, parent);
    return dialoog.exec() == QDialog::Accepted;
}
