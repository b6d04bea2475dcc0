#pragma once

#include <QIcon>
#include <QList>

#include "platform/tree_control.h"

class QTreeWidget;
class QTreeWidgetItem;

namespace platform::ui {

// A QTreeWidget behind platform::TreeControl. Image numbers index the icons
// given (out of range: no icon); a different selected image shows while the
// item is selected. Items go in collapsed.
class TreeWidgetControl : public platform::TreeControl {
public:
    explicit TreeWidgetControl(QTreeWidget& tree, QList<QIcon> icons = {});

    void setRedraw(bool on) override;
    Item insertItem(const std::string& text, int image, int selectedImage, Item parent) override;

    static QTreeWidgetItem* itemOf(Item item) { return static_cast<QTreeWidgetItem*>(item); }

private:
    QIcon iconFor(int image, int selectedImage) const;

    QTreeWidget& tree_;
    QList<QIcon> icons_;
};

} // namespace platform::ui
