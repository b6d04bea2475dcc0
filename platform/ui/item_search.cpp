/*
 * Orders and searches items through a count and a function giving the text at an index, so it
 * needs no widget. compareItemTexts() defines the order on which sortedPosition() relies, and both
 * searches share the wrapping loop of findItem().
 */
#include "platform/ui/item_search.h"

namespace platform::ui {
namespace {

// Case-folded, decomposed and without combining marks: "Één" sorts as "een".
QString sortKey(const QString& text) {
    const QString decomposed = text.toCaseFolded().normalized(QString::NormalizationForm_D);
    QString key;
    key.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() != QChar::Mark_NonSpacing)
            key += c;
    }
    return key;
}

int findItem(int count, int after, const std::function<bool(int)>& matches) {
    // With 5 items and after 3 the order is 4, 0, 1, 2, 3, so the starting item comes last. An
    // index out of range starts at 0, and with no items the loop never reaches the modulo.
    const int first = after >= 0 && after < count ? after + 1 : 0;
    for (int offset = 0; offset < count; ++offset) {
        const int index = (first + offset) % count;
        if (matches(index))
            return index;
    }
    return noItem;
}

} // namespace

int compareItemTexts(const QString& a, const QString& b) {
    const int byKey = sortKey(a).compare(sortKey(b));
    // Accents only break a tie: "een" and "één" have the same key but still get a fixed order,
    // while texts differing in case alone compare as 0.
    return byKey != 0 ? byKey : a.compare(b, Qt::CaseInsensitive);
}

int findItemByPrefix(int count, const ItemText& textAt, int after, const QString& prefix) {
    return findItem(count, after, [&](int index) {
        return textAt(index).startsWith(prefix, Qt::CaseInsensitive);
    });
}

int findItemExact(int count, const ItemText& textAt, int after, const QString& text) {
    return findItem(count, after, [&](int index) {
        return textAt(index).compare(text, Qt::CaseInsensitive) == 0;
    });
}

int sortedPosition(int count, const ItemText& textAt, const QString& text) {
    int low = 0;
    int high = count;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        // Going right on equality puts the new item after its equals: "b" into "a", "b", "b", "c"
        // gives 3.
        if (compareItemTexts(textAt(middle), text) <= 0)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

} // namespace platform::ui
