#pragma once

#include <QPointer>
#include <string>

#include "platform/progress.h"
#include "platform/ui/progress_window.h"

class QWidget;

// A modeless progress window with an action text. Its window exists (and
// shows) from the first SetSteps on; destroying the object closes it. It also
// serves model code as a platform::Progress.
class WndProgressBar : public platform::Progress {
public:
    explicit WndProgressBar(QWidget* parent = nullptr);
    ~WndProgressBar() override;
    WndProgressBar(const WndProgressBar&) = delete;
    WndProgressBar& operator=(const WndProgressBar&) = delete;

    // A bar of `steps`, of which Step() takes `stepSize`; shows the window.
    void SetSteps(int steps, int stepSize = 1);
    // Shows the text; a nonzero `advance` also takes a step.
    void SetAction(const std::string& text, int advance = 0);
    void Step();
    // Moves to step n.
    void SetStep(int step);
    // FALSE keeps clicks and keys away while the bar is current.
    void AllowUserInteraction(bool allow);
    // Centres the bar over the window, or over the screen for none.
    void MoveBarAboveWindow(QWidget* window);

    // The window, or null before the first SetSteps (and after the parent
    // window took it with it).
    platform::ui::ProgressWindow* GetWindow() const;

    void setSteps(int steps) override { SetSteps(steps); }
    void setAction(const std::string& text) override { SetAction(text); }
    void step() override { Step(); }

private:
    // A parent window deletes the bar's window when it goes first; calls
    // after that change nothing.
    QPointer<platform::ui::ProgressWindow> window_;
    int stepSize_ = 1;
    bool shown_ = false;
};
