/*
 * Checks that the lock indicators follow keyboard LEDs, using a temporary folder laid out with one
 * subfolder per LED and a brightness file in each. The indicators get that folder in their
 * constructor, and a key release sent to them makes them read it again.
 */
#include <QApplication>
#include <QKeyEvent>
#include <fstream>
#include <gtest/gtest.h>

#include "platform/ui/lock_indicators.h"
#include "platform/ui/testing/widget_test.h"
#include "tools/testsupport/temporary_folder.h"

namespace {

using platform::ui::LockIndicators;

class LockIndicatorsTest : public platform::ui::testing::WidgetTest {
protected:
    // The stream is a temporary, closed at the end of its statement, so the value is on disk
    // before anything reads it. A second call for the same name overwrites the old value.
    void Led(const std::string& name, int brightness) {
        std::filesystem::create_directories(leds.path() / name);
        std::ofstream(leds.path() / name / "brightness") << brightness << "\n";
    }
    testsupport::TemporaryFolder leds;
};

TEST_F(LockIndicatorsTest, ShowsTheLocksWhoseKeyboardLedIsLit) {
    Led("input3::capslock", 1);
    Led("input3::numlock", 0);
    Led("input7::numlock", 0);
    Led("input3::scrolllock", 0);
    Led("input3::kana", 1);
    LockIndicators indicators(nullptr, leds.path());
    EXPECT_EQ(indicators.text(0), "CAP");
    EXPECT_EQ(indicators.text(1), "");
    EXPECT_EQ(indicators.text(2), "");

    // Num Lock pressed on the second keyboard.
    Led("input7::numlock", 1);
    // The LED of input3 is still dark, so one lit LED on any keyboard is enough to show NUM.
    QKeyEvent los(QEvent::KeyRelease, Qt::Key_NumLock, {});
    QApplication::sendEvent(&indicators, &los);
    EXPECT_EQ(indicators.text(1), "NUM");
}

TEST_F(LockIndicatorsTest, WithoutLedsEveryLockReadsOff) {
    // This folder is never created; a missing one must read as all locks off.
    const auto locks = platform::ui::readKeyboardLocks(leds.path() / "ontbreekt");
    EXPECT_FALSE(locks.caps || locks.num || locks.scroll);
}

} // namespace
