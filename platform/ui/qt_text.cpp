#include "platform/ui/qt_text.h"

#include <QFile>

#include "platform/carried_byte.h"
#include "platform/paths.h"
#include "platform/text.h"

namespace platform::ui {

namespace {

// A byte that is no UTF-8, carried in the system's text, stands in a QString
// as the lone surrogate U+DC00 + byte, which no typed text holds: it shows as
// no letter and comes back as the byte. A carried backslash shows as itself.
bool heldAsSurrogate(char32_t character) {
    return isCarriedByte(character) && character != carriedByteBase + carriedBackslash;
}

} // namespace

QString toQString(std::string_view windows1252) {
    if (windows1252.find(carrierMark) == std::string_view::npos)
        return QString::fromStdString(windows1252ToUtf8(windows1252));
    QString text;
    std::size_t begin = 0;
    for (std::size_t i = 0; i < windows1252.size();) {
        char32_t character = 0;
        const std::size_t length = carriedCharacterLength(windows1252.substr(i), &character);
        if (length == 0) {
            ++i;
            continue;
        }
        if (heldAsSurrogate(character)) {
            text += QString::fromStdString(windows1252ToUtf8(windows1252.substr(begin, i - begin)));
            text += QChar(static_cast<char16_t>(character));
            begin = i + length;
        }
        i += length;
    }
    return text + QString::fromStdString(windows1252ToUtf8(windows1252.substr(begin)));
}

std::string fromQString(const QString& text) {
    std::string windows1252;
    qsizetype begin = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        const bool lone = QChar::isLowSurrogate(unit) &&
                          (i == 0 || !QChar::isHighSurrogate(text[i - 1].unicode()));
        if (!lone || !heldAsSurrogate(unit))
            continue;
        windows1252 += utf8ToCarriedWindows1252(text.mid(begin, i - begin).toStdString());
        windows1252 += carriedByte(static_cast<unsigned char>(unit - carriedByteBase));
        begin = i + 1;
    }
    return windows1252 + utf8ToCarriedWindows1252(text.mid(begin).toStdString());
}

std::string pathTextFromQString(const QString& path) {
    return fromQString(path);
}

std::string pathTextFromChosenFile(const QString& path) {
    return pathTextKeepingBackslashes(QFile::encodeName(path).toStdString());
}

} // namespace platform::ui
