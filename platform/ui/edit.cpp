/*
 * Converts between Qt's text and the system's strings, and passes on only the user's changes as
 * typed().
 */
#include "platform/ui/edit.h"

#include "platform/ui/qt_text.h"

namespace platform::ui {

Edit::Edit(QWidget* parent) : QLineEdit(parent) {
    // QLineEdit emits textEdited for the user's input but not for setText(), so no flag is needed
    // here.
    connect(this, &QLineEdit::textEdited, this, &Edit::typed);
}

void Edit::setContent(const std::string& text) {
    setText(toQString(text));
}

std::string Edit::content() const {
    return fromQString(text());
}

MultiLineEdit::MultiLineEdit(QWidget* parent) : QPlainTextEdit(parent) {
    // textChanged also comes from setPlainText(), during that call, so the flag set around it
    // tells the two apart.
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (!settingContent_)
            emit typed();
    });
}

// The system's multi-line texts break lines with CR LF, as the old edit did.
void MultiLineEdit::setContent(const std::string& text) {
    settingContent_ = true;
    setPlainText(toQString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    settingContent_ = false;
}

std::string MultiLineEdit::content() const {
    return fromQString(toPlainText().replace(QChar('\n'), QStringLiteral("\r\n")));
}

} // namespace platform::ui
