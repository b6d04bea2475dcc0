/*
 * Forwards progress calls to a window that the constructor makes and a QPointer holds, so each
 * forwarding method first tests that the window still exists. SetSteps fixes how far one Step
 * moves and makes GetWindow hand the window out from then on.
 */
#include "quorvin/wnd_progress_bar.h"

#include <algorithm>

WndProgressBar::WndProgressBar(QWidget* parent)
    : window_(new platform::ui::ProgressWindow(parent)) {}

WndProgressBar::~WndProgressBar() {
    // Null when the parent window has already deleted it, and deleting null does nothing.
    delete window_.data();
}

void WndProgressBar::SetSteps(int steps, int stepSize) {
    // A size below 1 counts as 1, so a step cannot stand still or go back.
    stepSize_ = std::max(stepSize, 1);
    if (window_)
        window_->setSteps(steps);
    shown_ = true;
}

void WndProgressBar::SetAction(const std::string& text, int advance) {
    if (window_)
        window_->setAction(text);
    if (advance)
        Step();
}

void WndProgressBar::Step() {
    if (window_)
        window_->setPosition(window_->position() + stepSize_);
}

void WndProgressBar::SetStep(int step) {
    if (window_)
        window_->setPosition(step);
}

void WndProgressBar::AllowUserInteraction(bool allow) {
    if (window_)
        window_->setUserInteraction(allow);
}

void WndProgressBar::MoveBarAboveWindow(QWidget* window) {
    if (window_)
        window_->placeOver(window);
}

platform::ui::ProgressWindow* WndProgressBar::GetWindow() const {
    return shown_ ? window_.data() : nullptr;
}
