#include "rorudoz/ui/typed_text.h"

#include <QAbstractSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <algorithm>
#include <cstdio>

#include "platform/ui/qt_text.h"
#include "rorudoz/ui/legenda_context.h"

namespace {

std::string codePoint(char32_t character) {
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", unsigned(character));
    return text;
}

// How the window names the field: its label, else its frame's title.
std::string fieldName(const QWidget& window, const QWidget& field) {
    for (const QLabel* label : window.findChildren<QLabel*>())
        if (label->buddy() == &field)
            return platform::ui::fromQString(label->text().remove('&').remove(':').trimmed());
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

std::vector<std::string> UnstorableCharacters(const QString& text) {
    std::vector<std::string> found;
    for (char32_t character : text.toUcs4()) {
        if (character == U'?' || platform::ui::fromQString(QString::fromUcs4(&character, 1)) != "?")
            continue;
        const std::string name = codePoint(character);
        if (std::find(found.begin(), found.end(), name) == found.end())
            found.push_back(name);
    }
    return found;
}

bool TypedTextFits(const LegendaContext& context, const QWidget& window) {
    for (const QWidget* field : window.findChildren<QWidget*>()) {
        const auto characters = UnstorableCharacters(typedText(*field));
        if (characters.empty())
            continue;
        std::string list;
        for (const std::string& character : characters)
            list += (list.empty() ? "" : ", ") + character;
        const std::string name = fieldName(window, *field);
        context.Say((name.empty() ? std::string("De tekst") : "'" + name + "'") +
                        " bevat tekens die de programma database (Windows-1252) niet kan "
                        "opslaan: " +
                        list + ".\nPas de tekst aan; er is niets opgeslagen.",
                    platform::Buttons::Ok, platform::Icon::Warning);
        return false;
    }
    return true;
}
