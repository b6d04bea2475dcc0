/*
 * Shows which keyboard locks are on, read from the LED folders and not worked out from key
 * presses. An event filter on the whole application calls refresh() when a lock key is released or
 * the application becomes active, and refresh() reads all states anew. The table of indicators
 * ties each label to its LED and its field; its order is also that of labels_ and of the index for
 * text().
 */
#include "platform/ui/lock_indicators.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <fstream>
#include <string>
#include <system_error>

namespace platform::ui {

namespace {

struct Indicator {
    const char* text;
    const char* ledSuffix;
    // A pointer to member, so that one loop can set or read the right field for each indicator.
    bool KeyboardLocks::*state;
};
constexpr std::array<Indicator, 3> indicators{{
    {"CAP", "::capslock", &KeyboardLocks::caps},
    {"NUM", "::numlock", &KeyboardLocks::num},
    {"SCRL", "::scrolllock", &KeyboardLocks::scroll},
}};

bool lit(const std::filesystem::path& led) {
    // A file that cannot be opened or holds no number counts as off, as 0 does.
    std::ifstream brightness(led / "brightness");
    int value = 0;
    return brightness >> value && value > 0;
}

} // namespace

KeyboardLocks readKeyboardLocks(const std::filesystem::path& ledFolder) {
    KeyboardLocks locks;
    std::error_code error;
    // With the error code a missing or unreadable folder gives an empty range instead of an
    // exception, and no lock is set.
    for (const auto& led : std::filesystem::directory_iterator(ledFolder, error)) {
        const std::string name = led.path().filename().string();
        for (const Indicator& indicator : indicators)
            if (name.ends_with(indicator.ledSuffix) && lit(led.path()))
                locks.*indicator.state = true;
    }
    return locks;
}

LockIndicators::LockIndicators(QWidget* parent, std::filesystem::path ledFolder)
    : QWidget(parent), ledFolder_(std::move(ledFolder)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    for (std::size_t i = 0; i < indicators.size(); ++i) {
        labels_[i] = new QLabel(this);
        labels_[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        labels_[i]->setAlignment(Qt::AlignCenter);
        // Room for the text even while the label is empty, so the row does not shift when a lock
        // changes.
        labels_[i]->setMinimumWidth(
            labels_[i]->fontMetrics().horizontalAdvance(QString::fromLatin1(indicators[i].text)) +
            8);
        layout->addWidget(labels_[i]);
    }
    // On the application object the filter sees the events of all its widgets, so a lock key
    // counts wherever the focus is.
    qApp->installEventFilter(this);
    refresh();
}

LockIndicators::~LockIndicators() {
    qApp->removeEventFilter(this);
}

void LockIndicators::refresh() {
    const KeyboardLocks locks = readKeyboardLocks(ledFolder_);
    for (std::size_t i = 0; i < indicators.size(); ++i)
        labels_[i]->setText(locks.*indicators[i].state ? QString::fromLatin1(indicators[i].text)
                                                       : QString());
}

QString LockIndicators::text(int indicator) const {
    // A negative indicator becomes a huge index, so at() rejects it like one that is too high.
    return labels_.at(static_cast<std::size_t>(indicator))->text();
}

bool LockIndicators::eventFilter(QObject* watched, QEvent* event) {
    // The locks may have changed while another application had the keyboard, and those key events
    // do not come here.
    if (watched == qApp && event->type() == QEvent::ApplicationActivate) {
        refresh();
    } else if (event->type() == QEvent::KeyRelease) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_CapsLock || key == Qt::Key_NumLock || key == Qt::Key_ScrollLock)
            refresh();
    }
    // The event is only watched and still goes on to its receiver.
    return QWidget::eventFilter(watched, event);
}

} // namespace platform::ui
