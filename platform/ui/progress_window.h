#pragma once

#include <QWidget>
#include <string>

#include "platform/progress.h"

class QLabel;
class QProgressBar;

namespace platform::ui {

// A small modeless window with an action text over a bar, for long work done
// on the UI thread. setSteps() shows it; every change is painted at once, so
// the window stays current while the caller keeps the event loop busy.
class ProgressWindow : public QWidget, public Progress {
    Q_OBJECT
public:
    explicit ProgressWindow(QWidget* parent = nullptr);

    void setSteps(int steps) override;
    void setAction(const std::string& text) override;
    void step() override;

    // Moves to step n of the current count (clamped).
    void setPosition(int position);
    // Off: only painting is processed while the bar is current, so clicks and
    // keys wait until the work is done (as while databases are upgraded).
    void setUserInteraction(bool allowed);
    // Centres the window over another one, or over the screen for none.
    void placeOver(QWidget* window);

    int steps() const;
    int position() const;
    std::string action() const;

private:
    void refresh();

    QLabel* action_;
    QProgressBar* bar_;
    bool userInteraction_ = true;
};

} // namespace platform::ui
