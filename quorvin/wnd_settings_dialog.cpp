/*
 * Joins a tree, a title label and a stack of pages, with each page's pointer kept in its tree
 * item. The tree's current item drives the display: SetActivePage and DoModal only select an item,
 * and the currentItemChanged signal then makes showItem switch the stack and the title. adoptPage
 * enters a page in both the stack and the tree, and the page's destroyed signal takes its item out
 * again. On closing, done passes the outcome to the pages before the sheet itself ends.
 */
#include "quorvin/wnd_settings_dialog.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "platform/ui/dialog_result.h"
#include "platform/ui/embedded_dialog.h"
#include "platform/ui/qt_text.h"
#include "quorvin/prompt_buttons.h"

namespace {

constexpr int pageRole = Qt::UserRole;

// The root item carries no page, so it gives null, as does a null item.
QDialog* pageOf(const QTreeWidgetItem* item) {
    return item ? qobject_cast<QDialog*>(item->data(0, pageRole).value<QObject*>()) : nullptr;
}

// Every item of the tree below `item`, depth first in tree order.
void collectItems(QTreeWidgetItem* item, std::vector<QTreeWidgetItem*>& items) {
    for (int i = 0; i < item->childCount(); ++i) {
        items.push_back(item->child(i));
        collectItems(item->child(i), items);
    }
}

} // namespace

// root_ is built inside tree_, so tree_ must stay declared before root_ in the class.
WndSettingsDialog::WndSettingsDialog(QWidget* parent)
    : QDialog(parent), outerLayout_(new QVBoxLayout(this)), bodyLayout_(new QHBoxLayout),
      pageLayout_(new QVBoxLayout), tree_(new QTreeWidget(this)), root_(new QTreeWidgetItem(tree_)),
      pageTitle_(new QLabel(this)), pages_(new QStackedWidget(this)),
      buttons_(new PromptButtons(*this)) {
    tree_->setObjectName("tree");
    tree_->header()->hide();
    // Page names are never cut short: the column takes its text's width and
    // the tree grows to show it (fitTree).
    tree_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tree_->header()->setStretchLastSection(false);
    tree_->setTextElideMode(Qt::ElideNone);
    root_->setExpanded(true);
    pageTitle_->setObjectName("pageTitle");
    QFont titleFont = pageTitle_->font();
    titleFont.setBold(true);
    pageTitle_->setFont(titleFont);
    pages_->setObjectName("pages");

    pageLayout_->addWidget(pageTitle_);
    pageLayout_->addWidget(pages_, 1);
    bodyLayout_->addWidget(tree_);
    bodyLayout_->addLayout(pageLayout_, 1);
    outerLayout_->addLayout(bodyLayout_, 1);
    outerLayout_->addWidget(buttons_);

    connect(tree_, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item) { showItem(item); });
}

// The pages go with their stack, after the tree: they must not reach back
// into it as they go.
WndSettingsDialog::~WndSettingsDialog() {
    // The handler that adoptPage ties to destroyed has this sheet as its receiver, so this call
    // removes it. Child widgets are deleted in the base destructor, when connections to the sheet
    // would still fire.
    for (QDialog* page : GetPages())
        disconnect(page, nullptr, this, nullptr);
}

void WndSettingsDialog::SetValues(const std::string& title, const std::string& rootText,
                                  const std::string& okCaption, const std::string& cancelCaption) {
    setWindowTitle(platform::ui::toQString(title));
    root_->setText(0, platform::ui::toQString(rootText));
    buttons_->setCaptions(okCaption, cancelCaption);
    // The root's text counts for the column width too, so the tree is fitted again.
    fitTree();
}

void WndSettingsDialog::SetDimensions(QSize size, int treeWidth, int buttonHeight, int marginLeft,
                                      int marginTop, int marginRight, int marginBottom, int treeGap,
                                      int buttonRowGap, int buttonGap, int titleGap) {
    resize(size);
    treeWidth_ = treeWidth;
    fitTree();
    for (QAbstractButton* button : buttons_->buttons())
        button->setFixedHeight(buttonHeight);
    outerLayout_->setContentsMargins(marginLeft, marginTop, marginRight, marginBottom);
    outerLayout_->setSpacing(buttonRowGap);
    bodyLayout_->setSpacing(treeGap);
    pageLayout_->setSpacing(titleGap);
    if (auto* buttonLayout = buttons_->layout())
        buttonLayout->setSpacing(buttonGap);
}

void WndSettingsDialog::adoptPage(QDialog* page, const std::string& title, int dialogResource,
                                  QDialog* parentPage) {
    platform::ui::embedDialog(*page, *pages_);
    // A name the page already has is kept; otherwise dialog resource 102, for example, gives
    // "page102".
    if (page->objectName().isEmpty())
        page->setObjectName(QStringLiteral("page%1").arg(dialogResource));
    pages_->addWidget(page);
    // No parent page, or one that is not in the tree, puts the new item directly under the root.
    QTreeWidgetItem* parentItem = itemOf(parentPage);
    auto* item = new QTreeWidgetItem(parentItem ? parentItem : root_);
    item->setText(0, platform::ui::toQString(title));
    item->setData(0, pageRole, QVariant::fromValue(static_cast<QObject*>(page)));
    item->parent()->setExpanded(true);
    fitTree();
    // A page deleted by its caller leaves the tree with it.
    connect(page, &QObject::destroyed, this, [this, item] {
        // Selecting the root first settles where the selection goes; removing the current row
        // would leave that choice to the view.
        if (tree_->currentItem() == item)
            tree_->setCurrentItem(root_);
        delete item;
    });
}

// The width asked for, or more when the widest page name needs it.
void WndSettingsDialog::fitTree() {
    // QTreeView makes sizeHintForColumn protected, while it is public in QAbstractItemView, hence
    // the reference to the base class.
    const QAbstractItemView& view = *tree_;
    const int needed = view.sizeHintForColumn(0) + 2 * tree_->frameWidth();
    // With 150 asked and 180 needed the tree is fixed at 180. Without a width asked for, the
    // needed width is only a lower bound and the layout may give more.
    if (treeWidth_ > 0)
        tree_->setFixedWidth(std::max(treeWidth_, needed));
    else
        tree_->setMinimumWidth(needed);
}

// Searches the whole tree on each call, so no separate map has to be kept in step. The root itself
// is never a result.
QTreeWidgetItem* WndSettingsDialog::itemOf(const QDialog* page) const {
    if (!page)
        return nullptr;
    std::vector<QTreeWidgetItem*> items;
    collectItems(root_, items);
    for (QTreeWidgetItem* item : items) {
        if (pageOf(item) == page)
            return item;
    }
    return nullptr;
}

std::vector<QDialog*> WndSettingsDialog::GetPages() const {
    std::vector<QDialog*> pages;
    // The cast is unchecked and holds because adoptPage, which takes a QDialog, is what fills the
    // stack.
    for (int i = 0; i < pages_->count(); ++i)
        pages.push_back(static_cast<QDialog*>(pages_->widget(i)));
    return pages;
}

// The top of the tree shows the first page below it.
void WndSettingsDialog::showItem(QTreeWidgetItem* item) {
    QDialog* page = pageOf(item);
    if (!page && item == root_ && root_->childCount() > 0)
        page = pageOf(root_->child(0));
    // With nothing selected, or the root selected and no pages below it, the display stays as it
    // is.
    if (!page)
        return;
    pages_->setCurrentWidget(page);
    page->show();
    // The title comes from the page's own item, because `item` may be the root while its first
    // page is shown.
    pageTitle_->setText(itemOf(page)->text(0));
}

// A page that is not in the tree leaves the selection unchanged.
void WndSettingsDialog::SetActivePage(QDialog* page) {
    if (QTreeWidgetItem* item = itemOf(page))
        tree_->setCurrentItem(item);
}

QDialog* WndSettingsDialog::GetActivePage() const {
    return pages_->count() > 0 ? static_cast<QDialog*>(pages_->currentWidget()) : nullptr;
}

int WndSettingsDialog::DoModal() {
    // An earlier SetActivePage has already set a current item, and that choice is kept.
    if (!tree_->currentItem())
        tree_->setCurrentItem(root_->childCount() > 0 ? root_->child(0) : root_);
    return platform::ui::runModal(*this);
}

// OK, Cancel and the window's close button all end here, the last through QDialog's reject(). The
// pages are told first, while the sheet is still open, and every result other than Accepted counts
// as a cancel for them.
void WndSettingsDialog::done(int result) {
    for (QDialog* page : GetPages()) {
        if (result == QDialog::Accepted)
            page->accept();
        else
            page->reject();
    }
    QDialog::done(result);
}
