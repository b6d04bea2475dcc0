#pragma once

#include <QValidator>
#include <cstddef>

class QLineEdit;

// The letters of a text as a database column counts them: a letter beyond
// the Basic Multilingual Plane (two UTF-16 units) is one, as is any other.
std::size_t LetterCount(const QString& text);

// Keeps typing and pasting in a line edit within a number of letters: an
// edit that would take the text beyond them is refused whole, never cut
// inside a letter. A text set from the database is shown whole, however
// long, and may be shortened.
class LetterLimit : public QValidator {
public:
    LetterLimit(QLineEdit& field, std::size_t letters);
    State validate(QString& input, int& position) const override;
    std::size_t Letters() const { return letters_; }

private:
    QLineEdit& field_;
    std::size_t letters_;
};
