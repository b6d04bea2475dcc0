/*
 * Stops text that the program database cannot hold before it is saved. TypedTextFits walks the
 * fields of a window, collects each one's editable text and has UnstorableCharacters test it by a
 * trial conversion. The first field that fails is named in a warning, and the false result tells
 * the caller not to store.
 */
#include "rorudoz/ui/typed_text.h"

#include <QAbstractSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <algorithm>

#include "platform/ui/qt_text.h"
#include "rorudoz/ui/window_modal.h"

namespace {

QString letterAndCodePoint(char32_t character) {
    // The code point is padded to four digits, so 0x3B1 becomes (U+03B1). Only that part is put in
    // capitals; the letter stays as typed.
    return QString::fromUcs4(&character, 1) +
           QString(" (U+%1)").arg(uint(character), 4, 16, QChar('0')).toUpper();
}

// How the window names the field: its label, else its frame's title.
std::string fieldName(const QWidget& window, const QWidget& field) {
    for (const QLabel* label : window.findChildren<QLabel*>())
        if (label->buddy() == &field)
            return platform::ui::fromQString(label->text().remove('&').remove(':').trimmed());
    // Walks outward, so the innermost group box gives the name, and stops at the window itself.
    for (const QWidget* parent = field.parentWidget(); parent && parent != &window;
         parent = parent->parentWidget())
        if (const auto* frame = qobject_cast<const QGroupBox*>(parent))
            return platform::ui::fromQString(frame->title().remove('&').remove(':').trimmed());
    return {};
}

// The text the field would store; empty for one the user cannot type in.
QString typedText(const QWidget& field) {
    if (const auto* line = qobject_cast<const QLineEdit*>(&field)) {
        // A spin box's own edit holds a number.
        if (line->isReadOnly() || qobject_cast<const QAbstractSpinBox*>(line->parentWidget()))
            return {};
        return line->text();
    }
    if (const auto* text = qobject_cast<const QPlainTextEdit*>(&field))
        return text->isReadOnly() ? QString() : text->toPlainText();
    return {};
}

} // namespace

std::vector<QString> UnstorableCharacters(const QString& text) {
    std::vector<QString> found;
    // Works on whole code points, so a character outside the basic plane is tested once and not as
    // two halves.
    for (char32_t character : text.toUcs4()) {
        // A character that cannot be stored converts to "?". A typed question mark gives the same
        // result legitimately and is therefore let through first.
        if (character == U'?' || platform::ui::fromQString(QString::fromUcs4(&character, 1)) != "?")
            continue;
        const QString name = letterAndCodePoint(character);
        // Each character is reported once, in the order of first appearance.
        if (std::find(found.begin(), found.end(), name) == found.end())
            found.push_back(name);
    }
    return found;
}

bool TypedTextFits(QWidget& window) {
    for (const QWidget* field : window.findChildren<QWidget*>()) {
        const auto characters = UnstorableCharacters(typedText(*field));
        if (characters.empty())
            continue;
        QStringList list(characters.begin(), characters.end());
        const std::string name = fieldName(window, *field);
        const QString text =
            (name.empty() ? QString("De tekst") : "'" + platform::ui::toQString(name) + "'") +
            " bevat tekens die de programma database (Windows-1252) niet kan opslaan: " +
            list.join(", ") + ".\nPas de tekst aan; er is niets opgeslagen.";
        QMessageBox box(QMessageBox::Warning, "rorudoz", text, QMessageBox::Ok, &window);
        // Keeps typed characters such as < from being read as markup in the message.
        box.setTextFormat(Qt::PlainText);
        RunWindowModal(box);
        return false;
    }
    return true;
}
