/*
 * Adds items to a QTreeWidget on behalf of the general tree control interface. Each insertion
 * converts the text to Qt's form, builds an icon from the two image numbers, and returns the new
 * item as the handle under which children can be added.
 */
#include "platform/ui/tree_widget_control.h"

#include <QTreeWidget>

#include "platform/ui/qt_text.h"

namespace platform::ui {

TreeWidgetControl::TreeWidgetControl(QTreeWidget& tree, QList<QIcon> icons)
    : tree_(tree), icons_(std::move(icons)) {}

void TreeWidgetControl::setRedraw(bool on) {
    tree_.setUpdatesEnabled(on);
}

QIcon TreeWidgetControl::iconFor(int image, int selectedImage) const {
    auto at = [this](int index) {
        // Covers negative numbers and those past the end; both give an empty icon.
        return index >= 0 && index < icons_.size() ? icons_[index] : QIcon();
    };
    QIcon icon = at(image);
    QIcon selected = at(selectedImage);
    // Without a different, existing selected image the icon is left alone, and Qt derives the
    // selected look from the normal one.
    if (selectedImage != image && !selected.isNull()) {
        // QIcon copies detach when changed, so the pixmaps added here do not reach the shared list
        // in icons_.
        for (const QSize& size : selected.availableSizes())
            icon.addPixmap(selected.pixmap(size), QIcon::Selected);
    }
    return icon;
}

TreeWidgetControl::Item TreeWidgetControl::insertItem(const std::string& text, int image,
                                                      int selectedImage, Item parent) {
    // Either constructor appends the item and hands its ownership to the parent or the tree, so
    // the returned pointer must not be deleted as if the caller owned it.
    auto* item = parent ? new QTreeWidgetItem(itemOf(parent)) : new QTreeWidgetItem(&tree_);
    item->setText(0, toQString(text));
    item->setIcon(0, iconFor(image, selectedImage));
    return item;
}

} // namespace platform::ui
