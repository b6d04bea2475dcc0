/*
 * Counts UTF-16 surrogate pairs as one letter and lets the validator refuse edits that pass the
 * limit.
 */
#include "rorudoz/ui/letter_limit.h"

#include <QLineEdit>

std::size_t LetterCount(const QString& text) {
    std::size_t letters = 0;
    for (qsizetype i = 0; i < text.size(); ++i)
        letters += text[i].isLowSurrogate() && i > 0 && text[i - 1].isHighSurrogate() ? 0 : 1;
    return letters;
}

LetterLimit::LetterLimit(QLineEdit& field, std::size_t letters)
    : QValidator(&field), field_(field), letters_(letters) {}

QValidator::State LetterLimit::validate(QString& input, int&) const {
    const std::size_t letters = LetterCount(input);
    // With a limit of 100, a text of 120 may become 119, but not another 120.
    return letters <= letters_ || letters < LetterCount(field_.text()) ? Acceptable : Invalid;
}
