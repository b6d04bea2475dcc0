/*
 * Answers or reports modal windows through event filters on the application. A filter spots the
 * Show event of a modal window, and a zero timer hands the window to handle(), which records it,
 * takes the next step from the queue, runs it and then watches whether the window closes. A second
 * filter reports windows that open while no script exists. Both filters share the count of live
 * scripts and the list of windows that tests run themselves.
 */
#include "platform/ui/testing/modal_script.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>
#include <vector>

#include "platform/message_sink.h"

namespace platform::ui::testing {
namespace {

// How long a window may stay open after its step before the test fails.
constexpr int closeTimeoutMilliseconds = 5000;

// Raised by the ModalScript constructor and lowered by its destructor; the guard acts only while
// it is 0.
int activeScripts = 0;

// Windows the tests run modally themselves (ModalScript::runByTheTest).
std::vector<QPointer<QWidget>>& runByTests() {
    // A QPointer turns null when its window is destroyed, so a later window at the same address is
    // not taken for it.
    static std::vector<QPointer<QWidget>> windows;
    return windows;
}

// The modal window an event shows, or null.
QWidget* shownModal(QObject* watched, QEvent* event) {
    // A filter on the application sees the events of objects that are no widgets too, so the type
    // is checked before the cast below.
    if (event->type() != QEvent::Show || !watched->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(watched);
    for (const QPointer<QWidget>& window : runByTests())
        if (window == widget)
            return nullptr;
    return widget->isWindow() && widget->isModal() ? widget : nullptr;
}

std::string describe(QWidget* modal) {
    if (auto* box = qobject_cast<QMessageBox*>(modal))
        return (box->windowTitle() + ": " + box->text()).toStdString();
    return modal->windowTitle().toStdString();
}

void close(QWidget* modal) {
    if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->reject();
    else
        modal->close();
}

QMessageBox::StandardButton buttonOf(int answer) {
    switch (answer) {
    case AnswerOk:
        return QMessageBox::Ok;
    case AnswerCancel:
        return QMessageBox::Cancel;
    case AnswerYes:
        return QMessageBox::Yes;
    case AnswerNo:
        return QMessageBox::No;
    default:
        // No box has a button for this value, so answerModal() reports the answer as a failure.
        return QMessageBox::NoButton;
    }
}

// A message box without the wanted button does not go on to the dialog branch, although it is a
// QDialog too: answer 6 on a box with only OK fails the test and closes the box.
void answerModal(QWidget* modal, int answer) {
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        if (QAbstractButton* button = box->button(buttonOf(answer))) {
            button->click();
            return;
        }
    } else if (auto* dialog = qobject_cast<QDialog*>(modal);
               dialog && (answer == AnswerOk || answer == AnswerCancel)) {
        dialog->done(answer == AnswerOk ? QDialog::Accepted : QDialog::Rejected);
        return;
    }
    ADD_FAILURE() << "\"" << describe(modal) << "\" cannot be answered with " << answer;
    close(modal);
}

class UnscriptedWindowGuard : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (QWidget* modal = shownModal(watched, event); modal && activeScripts == 0) {
            QTimer::singleShot(0, this, [window = QPointer<QWidget>(modal)] {
                // Checked again because the window may have closed, or a script may have been
                // made, between the Show event and this timer.
                if (window && window->isVisible() && activeScripts == 0) {
                    ADD_FAILURE() << "modal window \"" << describe(window)
                                  << "\" opened with no ModalScript to answer it";
                    close(window);
                }
            });
        }
        return false;
    }
};

} // namespace

ModalScript::ModalScript() {
    ++activeScripts;
    qApp->installEventFilter(this);
}

ModalScript::~ModalScript() {
    --activeScripts;
    EXPECT_EQ(steps_.size(), 0u) << "scripted steps were never used";
}

void ModalScript::guardUnscriptedWindows() {
    // Suites may call this repeatedly, but the application gets one guard, which it owns. The
    // application object must exist by then.
    static bool guarded = false;
    if (!guarded)
        qApp->installEventFilter(new UnscriptedWindowGuard(qApp));
    guarded = true;
}

void ModalScript::runByTheTest(QWidget* window) {
    auto& windows = runByTests();
    std::erase_if(windows, [](const QPointer<QWidget>& gone) { return gone.isNull(); });
    windows.emplace_back(window);
}

ModalScript& ModalScript::answer(int answer) {
    // A ready-made action in the same queue, so answer() and act() calls run in the order they
    // were chained.
    return act([answer](QWidget* modal) { answerModal(modal, answer); });
}

ModalScript& ModalScript::act(Action action) {
    steps_.push_back(std::move(action));
    return *this;
}

bool ModalScript::eventFilter(QObject* watched, QEvent* event) {
    // The window opens before its event loop runs: act once the loop is up.
    if (QWidget* modal = shownModal(watched, event))
        QTimer::singleShot(0, this, [this, window = QPointer<QWidget>(modal)] { handle(window); });
    return false;
}

void ModalScript::handle(QPointer<QWidget> modal) {
    if (!modal || !modal->isVisible())
        return;
    // Described before the step runs, since the step normally closes the window and may destroy
    // it.
    shown_.push_back(describe(modal));
    if (steps_.empty()) {
        ADD_FAILURE() << "unexpected modal window \"" << shown_.back() << "\"";
        close(modal);
        return;
    }
    // Taken off first: the step may open further windows that the next steps answer.
    const Action step = std::move(steps_.front());
    steps_.pop_front();
    step(modal);
    watch(modal);
}

void ModalScript::watch(QPointer<QWidget> modal) {
    // The count serves as a stamp: if 2 windows were handled when the watch began and a third is
    // handled within the 5000 ms, the sizes differ and this watch stays quiet. That later window
    // has a watch of its own if a step handled it.
    const std::size_t handled = shown_.size();
    QTimer::singleShot(closeTimeoutMilliseconds, this, [this, modal, handled] {
        if (modal && modal->isVisible() && shown_.size() == handled) {
            ADD_FAILURE() << "\"" << describe(modal) << "\" stayed open after its step";
            close(modal);
        }
    });
}

} // namespace platform::ui::testing
