/*
 * Overrides Qt's two hooks for pasted and dropped data, refusing data without text and inserting
 * the rest unformatted.
 */
#include "delvo3/ui/plain_text_edit.h"

#include <QMimeData>

namespace delvo3 {

bool cPlatteTekstEdit::canInsertFromMimeData(const QMimeData* source) const {
    return source != nullptr && source->hasText();
}

void cPlatteTekstEdit::insertFromMimeData(const QMimeData* source) {
    if (source == nullptr || !source->hasText() || isReadOnly()) {
        return;
    }
    insertPlainText(source->text());
    ensureCursorVisible();
}

} // namespace delvo3
