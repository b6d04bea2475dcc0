#pragma once

#include <QPlainTextEdit>

namespace delvo3 {

// A text box that takes plain text only from the clipboard or a drop: no
// other form another program offers (markdown, HTML) is read or converted.
class cPlatteTekstEdit : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
};

} // namespace delvo3
