#pragma once

#include <QString>
#include <functional>

namespace platform::ui {

// How list and combo boxes order and find their items, as the old controls
// did: order ignores case and accents, searches ignore case, a search starts
// after a given item and wraps round to it; -1 searches the whole list.
using ItemText = std::function<QString(int index)>;

constexpr int noItem = -1;

// Negative, zero or positive as a sorts before, with or after b.
int compareItemTexts(const QString& a, const QString& b);

// The first item from `after` + 1 on (wrapping) that starts with `prefix`.
int findItemByPrefix(int count, const ItemText& textAt, int after, const QString& prefix);
// The same, for an item that equals `text` but for case.
int findItemExact(int count, const ItemText& textAt, int after, const QString& text);

// Where a new item goes in a sorted list: after the items that sort equal.
int sortedPosition(int count, const ItemText& textAt, const QString& text);

} // namespace platform::ui
