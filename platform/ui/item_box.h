#pragma once

#include <QComboBox>
#include <QListWidget>
#include <cstdint>
#include <string>

#include "platform/ui/item_search.h"

namespace platform::ui {

enum class ItemOrder { AsInserted, Sorted };

// A list or combo box addressed by index with the system's Windows-1252 texts,
// ordered and searched as the old controls were (see item_search.h), with one
// integer of item data per item (0 until set).
template <class Box> class ItemBox : public Box {
public:
    explicit ItemBox(ItemOrder order = ItemOrder::AsInserted, QWidget* parent = nullptr)
        : Box(parent), order_(order) {}

    ItemOrder order() const { return order_; }

    // At its sorted place in a sorted box, else at the end; returns the index.
    int addString(const std::string& text);
    // At `index` (-1: the end) whatever the order; returns the index.
    int insertString(int index, const std::string& text);
    void deleteString(int index);
    // "" for an index out of range.
    std::string string(int index) const;

    int findString(int after, const std::string& prefix) const;
    int findStringExact(int after, const std::string& text) const;
    // Makes the item found by prefix the current one; -1 (and no change) when none.
    int selectString(int after, const std::string& prefix);

    void setItemValue(int index, std::intptr_t value);
    std::intptr_t itemValue(int index) const;

    // The current item, -1 for none.
    int selection() const;
    void setSelection(int index);

private:
    ItemText textAt() const;
    int insertAt(int index, const QString& text);

    ItemOrder order_;
};

extern template class ItemBox<QListWidget>;
extern template class ItemBox<QComboBox>;

using ListBox = ItemBox<QListWidget>;
using ComboBox = ItemBox<QComboBox>;

} // namespace platform::ui
