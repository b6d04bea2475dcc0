#pragma once

#include <QPixmap>
#include <QTreeWidget>

// A tree that shows a background picture behind its items, tiled from the
// first item down and scrolling with them, and lets the user drag an item
// that is not a root onto a root item: the item moves there as the root's
// last child, without its children, and becomes the selected item. The tree
// tells its owner nothing else about the move.
class CBitmapTreeCtrl : public QTreeWidget {
public:
    explicit CBitmapTreeCtrl(QWidget* parent = nullptr);

    // False, and no picture, for a null picture.
    bool SetBackgroundBitmap(const QPixmap& beeld);
    const QPixmap& GetBackgroundBitmap() const { return m_Achtergrond; }

    // The move of a drop; false (nothing changed) unless the item is no root,
    // the target is a root and the item is not the target.
    bool Verplaats(QTreeWidgetItem* item, QTreeWidgetItem* doel);

protected:
    void paintEvent(QPaintEvent* event) override;
    void startDrag(Qt::DropActions acties) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QPixmap m_Achtergrond;
    QTreeWidgetItem* m_pSleep = nullptr;
};
