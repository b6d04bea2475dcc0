#pragma once

#include <QWidget>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace platform::ui::testing {

// Base of widget tests: makes the application once per test program, with
// Qt's own texts in Dutch, and fails a test (instead of hanging) on a modal
// window no ModalScript answers.
class WidgetTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();

    // Writes the widget as <build>/screenshots/<Qt platform>/<name>.png for
    // review and returns the path.
    static std::filesystem::path saveScreenshot(QWidget& widget, const std::string& name);
};

} // namespace platform::ui::testing
