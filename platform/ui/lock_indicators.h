#pragma once

#include <QWidget>
#include <array>
#include <filesystem>

class QLabel;

namespace platform::ui {

// Whether Caps Lock, Num Lock and Scroll Lock are on.
struct KeyboardLocks {
    bool caps = false;
    bool num = false;
    bool scroll = false;
};

// The lock keys' state as the keyboard LEDs in the kernel's LED folder show
// it: a lock is on when any LED named "<device>::capslock" (or "::numlock",
// "::scrolllock") is lit. Without such LEDs every lock reads off.
KeyboardLocks readKeyboardLocks(const std::filesystem::path& ledFolder = "/sys/class/leds");

// The status bar's lock indicators: "CAP", "NUM" and "SCRL", each shown
// while its lock is on and blank otherwise, at a fixed width. They follow
// the lock keys and the application's activation.
class LockIndicators : public QWidget {
    Q_OBJECT
public:
    explicit LockIndicators(QWidget* parent = nullptr,
                            std::filesystem::path ledFolder = "/sys/class/leds");
    ~LockIndicators() override;

    void refresh();
    QString text(int indicator) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::filesystem::path ledFolder_;
    std::array<QLabel*, 3> labels_{};
};

} // namespace platform::ui
