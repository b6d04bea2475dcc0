#pragma once

class QCoreApplication;

namespace platform::ui {

// A program started to work without a user (a silent start) may still make
// a QApplication for its drawing; it marks it, and then no window shows.
void markSilentRun(QCoreApplication& application);
// Windows may be shown: the process has a QApplication not marked silent.
bool windowsAllowed();

} // namespace platform::ui
