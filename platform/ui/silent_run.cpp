/*
 * Records a silent start as a dynamic property of the application object and reads it back; no
 * application, or one that is no QApplication, also means no windows.
 */
#include "platform/ui/silent_run.h"

#include <QApplication>

namespace platform::ui {

namespace {
constexpr const char* silentProperty = "varnholtSilentRun";
}

void markSilentRun(QCoreApplication& application, bool silent) {
    application.setProperty(silentProperty, silent);
}

bool windowsAllowed() {
    const auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
    return application && !application->property(silentProperty).toBool();
}

} // namespace platform::ui
