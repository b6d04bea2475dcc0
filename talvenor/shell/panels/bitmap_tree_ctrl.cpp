/*
 * Paints a tiled picture under a tree and moves items to another root by drag and drop. startDrag
 * keeps the dragged item in m_pSleep while Qt runs the drag, dragMoveEvent and dropEvent read it
 * there, and Verplaats makes the move by adding a copy and deleting the old item.
 */
#include "talvenor/shell/panels/bitmap_tree_ctrl.h"

#include <QDropEvent>
#include <QPainter>
#include <QScrollBar>

CBitmapTreeCtrl::CBitmapTreeCtrl(QWidget* parent) : QTreeWidget(parent) {
    setHeaderHidden(true);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(false);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
}

bool CBitmapTreeCtrl::SetBackgroundBitmap(const QPixmap& beeld) {
    m_Achtergrond = beeld;
    QPalette palet = palette();
    palet.setColor(QPalette::Base, beeld.isNull() ? palette().color(QPalette::Window).lighter(200)
                                                  : QColor(Qt::transparent));
    if (!beeld.isNull())
        setPalette(palet);
    viewport()->update();
    return !beeld.isNull();
}

void CBitmapTreeCtrl::paintEvent(QPaintEvent* event) {
    if (!m_Achtergrond.isNull()) {
        // The painter must be gone before the base class opens its own on the same viewport, hence
        // the block; the rows then come over the picture.
        QPainter schilder(viewport());
        // Rows start at the first root item, so the picture scrolls with them.
        const int boven = topLevelItemCount() > 0 ? visualItemRect(topLevelItem(0)).top() : 0;
        const QPoint begin(-horizontalScrollBar()->value(), boven);
        // With the first row at -30 and a picture 100 high, tiling starts 30 pixels down in the
        // picture.
        schilder.drawTiledPixmap(
            viewport()->rect(), m_Achtergrond,
            QPoint(-begin.x() % m_Achtergrond.width(), -begin.y() % m_Achtergrond.height()));
    }
    QTreeWidget::paintEvent(event);
}

void CBitmapTreeCtrl::startDrag(Qt::DropActions acties) {
    QTreeWidgetItem* item = currentItem();
    if (!item || !item->parent())
        return;
    // The base call returns once the drag is over; by then Verplaats may have deleted the item, so
    // the pointer is cleared.
    m_pSleep = item;
    QTreeWidget::startDrag(acties);
    m_pSleep = nullptr;
}

void CBitmapTreeCtrl::dragMoveEvent(QDragMoveEvent* event) {
    QTreeWidgetItem* doel = itemAt(event->position().toPoint());
    if (event->source() == this && m_pSleep && doel && !doel->parent())
        event->acceptProposedAction();
    else
        event->ignore();
}

void CBitmapTreeCtrl::dropEvent(QDropEvent* event) {
    // The tree moves the item itself; Qt must not move it a second time.
    if (event->source() == this)
        Verplaats(m_pSleep, itemAt(event->position().toPoint()));
    // A reported move would make the view remove the selected rows, the new copy among them.
    event->setDropAction(Qt::IgnoreAction);
    event->accept();
}

bool CBitmapTreeCtrl::Verplaats(QTreeWidgetItem* item, QTreeWidgetItem* doel) {
    if (!item || !doel || item == doel || !item->parent() || doel->parent())
        return false;
    doel->setExpanded(true);
    auto* kopie = new QTreeWidgetItem;
    // Data under other roles is lost with the old item.
    for (int rol : {int(Qt::DisplayRole), int(Qt::DecorationRole), int(Qt::UserRole),
                    int(Qt::UserRole) + 1, int(Qt::UserRole) + 2})
        kopie->setData(0, rol, item->data(0, rol));
    doel->addChild(kopie);
    delete item;
    setCurrentItem(kopie);
    return true;
}
