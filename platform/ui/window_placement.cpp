#include "platform/ui/window_placement.h"

#include <QByteArray>
#include <QWidget>

namespace platform::ui {

// Qt's own geometry record, in base64 so it is plain text in the store; Qt
// moves a window that would fall off the current screens back onto them.
void saveWindowPlacement(const QWidget& window, SettingsStore& settings, std::string_view section,
                         std::string_view key) {
    settings.setText(section, key, window.saveGeometry().toBase64().toStdString());
}

bool restoreWindowPlacement(QWidget& window, const SettingsStore& settings,
                            std::string_view section, std::string_view key) {
    const auto stored = settings.find(section, key);
    if (!stored || stored->empty())
        return false;
    const auto decoded = QByteArray::fromBase64Encoding(QByteArray::fromStdString(*stored),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    return decoded && window.restoreGeometry(*decoded);
}

} // namespace platform::ui
