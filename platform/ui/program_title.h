#pragma once

class QCoreApplication;
class QString;

namespace platform::ui {

// The title of the program's main window ("Talvenor"): the caption of a box
// or progress window that names none of its own. Set apart from Qt's
// application display name, which the window system would add to every
// window title.
void setProgramTitle(QCoreApplication& application, const QString& title);
// The title set; without one the application's display name.
QString programTitle();

} // namespace platform::ui
