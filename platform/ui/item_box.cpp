/*
 * Gives QListWidget and QComboBox one interface by index. The overloaded helpers cover what
 * differs between the two, so the template's methods need only those and the members both widgets
 * share. Searching and sorting are left to the item_search functions, which read the box through
 * textAt(). Texts are converted at the public methods; inside, everything is QString.
 */
#include "platform/ui/item_box.h"

#include "platform/ui/qt_text.h"

namespace platform::ui {
namespace {

constexpr int itemValueRole = Qt::UserRole;

// The few places where a list widget and a combo box differ.
QString textOf(const QListWidget& box, int index) {
    // A list widget gives null for an index out of range, where a combo box gives an empty text
    // itself; the check makes both answer alike.
    const QListWidgetItem* item = box.item(index);
    return item ? item->text() : QString();
}
QString textOf(const QComboBox& box, int index) {
    return box.itemText(index);
}

void removeItem(QListWidget& box, int index) {
    // takeItem() hands the item over to the caller, so it must be deleted here; for an index out
    // of range it is null and nothing happens.
    delete box.takeItem(index);
}
void removeItem(QComboBox& box, int index) {
    box.removeItem(index);
}

void setValue(QListWidget& box, int index, std::intptr_t value) {
    if (QListWidgetItem* item = box.item(index))
        item->setData(itemValueRole, qlonglong(value));
}
void setValue(QComboBox& box, int index, std::intptr_t value) {
    // Stored as qlonglong, which QVariant holds directly and which is wide enough for a
    // pointer-sized value.
    box.setItemData(index, qlonglong(value), itemValueRole);
}

std::intptr_t valueOf(const QListWidget& box, int index) {
    const QListWidgetItem* item = box.item(index);
    return item ? std::intptr_t(item->data(itemValueRole).toLongLong()) : 0;
}
std::intptr_t valueOf(const QComboBox& box, int index) {
    // An item without a value, or an index out of range, gives an invalid QVariant, which converts
    // to 0.
    return std::intptr_t(box.itemData(index, itemValueRole).toLongLong());
}

int currentOf(const QListWidget& box) {
    return box.currentRow();
}
int currentOf(const QComboBox& box) {
    return box.currentIndex();
}

void setCurrent(QListWidget& box, int index) {
    box.setCurrentRow(index);
}
void setCurrent(QComboBox& box, int index) {
    box.setCurrentIndex(index);
}

} // namespace

template <class Box> ItemText ItemBox<Box>::textAt() const {
    // The function refers to this box and must not outlive it; the callers here use it within one
    // call.
    return [this](int index) { return textOf(*this, index); };
}

// A combo box makes its first item current; the old controls chose nothing
// until told, and callers test for that.
template <class Box> int ItemBox<Box>::insertAt(int index, const QString& text) {
    // Asked before the insertion, since afterwards Qt's own choice could not be told from an
    // earlier one. An item that was already current stays current, even if its index moves up.
    const bool nothingChosen = selection() == noItem;
    this->insertItem(index, text);
    if (nothingChosen)
        setCurrent(*this, noItem);
    return index;
}

template <class Box> int ItemBox<Box>::addString(const std::string& text) {
    const QString item = toQString(text);
    // sortedPosition() searches by halves and so counts on the items being in order;
    // insertString() does not keep to that order.
    return insertAt(order_ == ItemOrder::Sorted ? sortedPosition(this->count(), textAt(), item)
                                                : this->count(),
                    item);
}

template <class Box> int ItemBox<Box>::insertString(int index, const std::string& text) {
    // The index is brought into range first, so the one returned is the item's real place: 7 in a
    // box of 3 items becomes 3.
    return insertAt(index < 0 || index > this->count() ? this->count() : index, toQString(text));
}

template <class Box> void ItemBox<Box>::deleteString(int index) {
    if (index >= 0 && index < this->count())
        removeItem(*this, index);
}

template <class Box> std::string ItemBox<Box>::string(int index) const {
    return fromQString(textOf(*this, index));
}

template <class Box> int ItemBox<Box>::findString(int after, const std::string& prefix) const {
    return findItemByPrefix(this->count(), textAt(), after, toQString(prefix));
}

template <class Box> int ItemBox<Box>::findStringExact(int after, const std::string& text) const {
    return findItemExact(this->count(), textAt(), after, toQString(text));
}

template <class Box> int ItemBox<Box>::selectString(int after, const std::string& prefix) {
    const int index = findString(after, prefix);
    if (index != noItem)
        setCurrent(*this, index);
    return index;
}

template <class Box> void ItemBox<Box>::setItemValue(int index, std::intptr_t value) {
    setValue(*this, index, value);
}

template <class Box> std::intptr_t ItemBox<Box>::itemValue(int index) const {
    return valueOf(*this, index);
}

template <class Box> int ItemBox<Box>::selection() const {
    return currentOf(*this);
}

template <class Box> void ItemBox<Box>::setSelection(int index) {
    // An index out of range clears the choice: with 3 items, 3 has the same effect as -1.
    setCurrent(*this, index >= 0 && index < this->count() ? index : noItem);
}

// The header declares these two as extern templates and the definitions are only here. Another
// kind of box needs its own set of helpers above and a line here.
template class ItemBox<QListWidget>;
template class ItemBox<QComboBox>;

} // namespace platform::ui
