#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace platform::ui::testing {

// Answers modal windows from a script, in the order they appear, so that a
// widget test never waits for a click. A modal window with no step left, a
// message box without the scripted button, a step left unused at the end and
// a window still open a while after its step all fail the test (and the
// window is closed, so the test goes on).
class ModalScript : public QObject {
    Q_OBJECT
public:
    using Action = std::function<void(QWidget* modal)>;

    ModalScript();
    ~ModalScript() override;

    // A message box: clicks the button of the platform answer (1 OK, 2 Cancel,
    // 6 Yes, 7 No). Any other dialog: 1 accepts it, 2 rejects it.
    ModalScript& answer(int answer);
    // Runs the action on the modal window; the action closes it.
    ModalScript& act(Action action);

    // From now on a modal window that opens while no script is there fails
    // the test and is closed. WidgetTest sets this up.
    static void guardUnscriptedWindows();
    // A window the test runs modally itself, as a program runs its main
    // dialog with exec(): no script answers it and the guard lets it be.
    static void runByTheTest(QWidget* window);

    // Every modal window handled, in order: "caption: text" for message
    // boxes, the title for other windows (UTF-8).
    const std::vector<std::string>& shown() const { return shown_; }
    std::size_t unusedSteps() const { return steps_.size(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void handle(QPointer<QWidget> modal);
    void watch(QPointer<QWidget> modal);

    std::deque<Action> steps_;
    std::vector<std::string> shown_;
};

} // namespace platform::ui::testing
