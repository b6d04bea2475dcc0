#include "quorvin/wnd_progress_bar.h"

#include <algorithm>

WndProgressBar::WndProgressBar(QWidget* parent)
    : window_(std::make_unique<platform::ui::ProgressWindow>(parent)) {}

WndProgressBar::~WndProgressBar() = default;

void WndProgressBar::SetSteps(int steps, int stepSize) {
    stepSize_ = std::max(stepSize, 1);
    window_->setSteps(steps);
    shown_ = true;
}

void WndProgressBar::SetAction(const std::string& text, int advance) {
    window_->setAction(text);
    if (advance)
        Step();
}

void WndProgressBar::Step() {
    window_->setPosition(window_->position() + stepSize_);
}

void WndProgressBar::SetStep(int step) {
    window_->setPosition(step);
}

void WndProgressBar::AllowUserInteraction(bool allow) {
    window_->setUserInteraction(allow);
}

void WndProgressBar::MoveBarAboveWindow(QWidget* window) {
    window_->placeOver(window);
}

platform::ui::ProgressWindow* WndProgressBar::GetWindow() const {
    return shown_ ? window_.get() : nullptr;
}
