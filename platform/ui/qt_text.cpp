#include "platform/ui/qt_text.h"

#include <QFile>

#include "platform/paths.h"
#include "platform/text.h"

namespace platform::ui {

QString toQString(std::string_view windows1252) {
    return QString::fromStdString(windows1252ToUtf8(windows1252));
}

std::string fromQString(const QString& text) {
    return utf8ToWindows1252(text.toStdString());
}

std::string pathTextFromQString(const QString& path) {
    return utf8ToCarriedWindows1252(path.toStdString());
}

std::string pathTextFromChosenFile(const QString& path) {
    return pathTextKeepingBackslashes(QFile::encodeName(path).toStdString());
}

} // namespace platform::ui
