#pragma once

class QCoreApplication;

namespace platform::ui {

// A program started to work without a user (a silent start) may still make
// a QApplication for its drawing; it marks it, and then no window shows.
// False takes the mark away (a test that ran a silent start in its process).
void markSilentRun(QCoreApplication& application, bool silent = true);
// Windows may be shown: the process has a QApplication not marked silent.
bool windowsAllowed();

} // namespace platform::ui
