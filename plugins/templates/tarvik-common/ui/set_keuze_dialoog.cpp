/*
 * Lets the user narrow down from owner to project to set and keeps the chosen set for the caller.
 * Each list depends on the one to its left: a new owner refills the projects, which in turn
 * refills the sets, and a new project refills the sets alone. m_Sets holds the records behind the
 * tree in the same order, and Ok() relies on that to get from the selected row back to its record.
 * GetKeuze() has the choice only after the dialog was accepted.
 */
#include "plugins/templates/tarvik-common/ui/set_keuze_dialoog.h"

#include "platform/ui/qt_text.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>

using platform::ui::fromQString;
using platform::ui::toQString;

namespace {

// Column widths of the sets, in pixels.
constexpr int setBreedte = 220;
constexpr int inhoudBreedte = 75;
constexpr int idBreedte = 50;

// Gives the text of the current row, or an empty string without one. The queries take this text as
// their key, so the rows must show names exactly as they were read.
std::string Gekozen(const QListWidget& lijst) {
    const QListWidgetItem* regel = lijst.currentItem();
    return regel ? fromQString(regel->text()) : std::string();
}

} // namespace

dlg_KiesSet::dlg_KiesSet(kzlClass_SetManager& verbinding, QWidget* parent)
    : QDialog(parent), m_Verbinding(verbinding), m_pEigenaren(new QListWidget(this)),
      m_pProjecten(new QListWidget(this)), m_pSets(new QTreeWidget(this)) {
    setWindowTitle(QStringLiteral("Kies sectie/selectie-set"));
    // The control numbers serve as object names, for instance "201" for the owners, so that a
    // control can be found by its number.
    m_pEigenaren->setObjectName(QString::number(eigenaarId));
    m_pProjecten->setObjectName(QString::number(projectId));
    m_pSets->setObjectName(QString::number(setsId));
    m_pSets->setRootIsDecorated(false);
    m_pSets->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pSets->setHeaderLabels(
        {QStringLiteral("Set"), QStringLiteral("Inhoud"), QStringLiteral("ID")});
    m_pSets->header()->resizeSection(0, setBreedte);
    m_pSets->header()->resizeSection(1, inhoudBreedte);
    m_pSets->header()->resizeSection(2, idBreedte);
    // The columns take 220 + 75 + 50 = 345 pixels; with the 30 added here the tree is at least 375
    // wide.
    m_pSets->setMinimumWidth(setBreedte + inhoudBreedte + idBreedte + 30);

    auto* knoppen = new QDialogButtonBox(this);
    QPushButton* ok = knoppen->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QString::number(okId));
    ok->setDefault(true);
    knoppen->addButton(QStringLiteral("&Annuleer"), QDialogButtonBox::RejectRole);
    connect(knoppen, &QDialogButtonBox::accepted, this, [this] { Ok(); });
    connect(knoppen, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Eigenaar"), this), 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("Project naam"), this), 0, 1);
    layout->addWidget(new QLabel(QStringLiteral("Set naam / aantal objecten"), this), 0, 2);
    layout->addWidget(m_pEigenaren, 1, 0);
    layout->addWidget(m_pProjecten, 1, 1);
    layout->addWidget(m_pSets, 1, 2);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(1, 1);
    layout->setColumnStretch(2, 3);
    layout->addWidget(knoppen, 2, 0, 1, 3);
    resize(820, 360);

    for (const std::string& eigenaar : TarvikEigenaren(m_Verbinding))
        m_pEigenaren->addItem(toQString(eigenaar));
    m_pEigenaren->setCurrentRow(0);
    // The first fill is called directly because the signals are connected only after it.
    // Connecting earlier would run the same queries again when row 0 is selected above.
    VulProjecten();
    connect(m_pEigenaren, &QListWidget::currentRowChanged, this, [this] { VulProjecten(); });
    connect(m_pProjecten, &QListWidget::currentRowChanged, this, [this] { VulSets(); });
}

void dlg_KiesSet::VulProjecten() {
    // Clearing, filling and selecting would each be able to emit currentRowChanged and start
    // VulSets() on a half-filled list. With the signals blocked the sets are read once, by the
    // call at the end.
    const QSignalBlocker stil(m_pProjecten);
    m_pProjecten->clear();
    if (m_pEigenaren->currentItem())
        for (const std::string& project : TarvikProjecten(m_Verbinding, Gekozen(*m_pEigenaren)))
            m_pProjecten->addItem(toQString(project));
    // On an empty list this selects nothing, and VulSets() then leaves the tree empty as well.
    m_pProjecten->setCurrentRow(0);
    VulSets();
}

void dlg_KiesSet::VulSets() {
    m_pSets->clear();
    // Tree and vector are emptied together, so that no row of an earlier project can point at a
    // record of the new one.
    m_Sets.clear();
    if (m_pEigenaren->currentItem() && m_pProjecten->currentItem())
        m_Sets = TarvikSets(m_Verbinding, Gekozen(*m_pEigenaren), Gekozen(*m_pProjecten));
    const QIcon sectie = style()->standardIcon(QStyle::SP_FileDialogDetailedView);
    const QIcon selectie = style()->standardIcon(QStyle::SP_FileDialogListView);
    for (const TarvikSetRegel& set : m_Sets) {
        // The constructor appends the item to the tree, which owns it from then on. Row n
        // therefore belongs to m_Sets[n]; sorting the tree would break that link.
        auto* regel = new QTreeWidgetItem(
            m_pSets, {toQString(set.naam), toQString(set.inhoud), toQString(set.id)});
        regel->setIcon(0, set.IsSectieSet() ? sectie : selectie);
    }
    if (m_pSets->topLevelItemCount() > 0)
        m_pSets->setCurrentItem(m_pSets->topLevelItem(0));
}

void dlg_KiesSet::Ok() {
    // Without a current item the index is -1 and the choice is made from a null pointer instead of
    // a record. The choice is stored before accept(), since the caller reads it as soon as the
    // modal run ends.
    const int regel = m_pSets->indexOfTopLevelItem(m_pSets->currentItem());
    m_Keuze = TarvikSetKeuzeVan(regel >= 0 ? &m_Sets[static_cast<std::size_t>(regel)] : nullptr);
    accept();
}
