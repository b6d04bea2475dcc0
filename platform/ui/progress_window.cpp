/*
 * Shows the progress of work that holds the UI thread. setSteps() starts a count at zero and shows
 * the window, and step() and setPosition() move within that count. Changes of text or position end
 * in refresh(), which paints and lets Qt handle waiting events before the caller goes on.
 */
#include "platform/ui/progress_window.h"
#include "platform/ui/program_title.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/ui/qt_text.h"

namespace platform::ui {
namespace {

constexpr int windowWidth = 360;

} // namespace

ProgressWindow::ProgressWindow(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint),
      action_(new QLabel(this)), bar_(new QProgressBar(this)) {
    auto* layout = new QVBoxLayout(this);
    action_->setObjectName("action");
    action_->setTextFormat(Qt::PlainText);
    bar_->setObjectName("bar");
    // An empty bar until the steps are known; a range of 0 to 0 would make Qt show a busy
    // indicator instead.
    bar_->setRange(0, 1);
    bar_->setValue(0);
    bar_->setTextVisible(false);
    layout->addWidget(action_);
    layout->addWidget(bar_);
    setMinimumWidth(windowWidth);
    setWindowTitle(programTitle());
}

void ProgressWindow::setSteps(int steps) {
    bar_->setRange(0, std::max(steps, 1));
    bar_->setValue(0);
    if (!isVisible()) {
        adjustSize();
        show();
        raise();
    }
    refresh();
}

void ProgressWindow::setAction(const std::string& text) {
    action_->setText(toQString(text));
    refresh();
}

void ProgressWindow::step() {
    setPosition(bar_->value() + 1);
}

void ProgressWindow::setPosition(int position) {
    // With 5 steps a sixth step() stays at 5.
    bar_->setValue(std::clamp(position, 0, bar_->maximum()));
    refresh();
}

void ProgressWindow::setUserInteraction(bool allowed) {
    userInteraction_ = allowed;
}

void ProgressWindow::placeOver(QWidget* window) {
    const QRect area =
        window ? window->frameGeometry() : (screen() ? screen()->availableGeometry() : QRect());
    // Without a window or a screen the area is invalid and the progress window stays where it is.
    if (area.isValid())
        move(area.center() - rect().center());
    refresh();
}

int ProgressWindow::steps() const {
    return bar_->maximum();
}

int ProgressWindow::position() const {
    return bar_->value();
}

std::string ProgressWindow::action() const {
    return fromQString(action_->text());
}

void ProgressWindow::refresh() {
    // While the window is hidden no events are processed, so setAction() before setSteps() only
    // stores the text.
    if (!isVisible())
        return;
    repaint();
    // With user interaction on, a click handled here can run other code before the caller's step()
    // returns.
    QCoreApplication::processEvents(userInteraction_ ? QEventLoop::AllEvents
                                                     : QEventLoop::ExcludeUserInputEvents);
}

} // namespace platform::ui
