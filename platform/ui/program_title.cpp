/*
 * Keeps the program's title as a dynamic property of the application object, so the whole process
 * shares it for as long as that object lives; a missing or empty title falls back to Qt's display
 * name.
 */
#include "platform/ui/program_title.h"

#include <QGuiApplication>
#include <QString>
#include <QVariant>

namespace platform::ui {

namespace {
constexpr const char* titleProperty = "varnholtProgramTitle";
}

void setProgramTitle(QCoreApplication& application, const QString& title) {
    application.setProperty(titleProperty, title);
}

QString programTitle() {
    const QCoreApplication* application = QCoreApplication::instance();
    const QString title = application ? application->property(titleProperty).toString() : QString();
    return title.isEmpty() ? QGuiApplication::applicationDisplayName() : title;
}

} // namespace platform::ui
