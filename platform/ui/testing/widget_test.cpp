#include "platform/ui/testing/widget_test.h"

#include <QApplication>
#include <QDir>

#include "platform/ui/dutch_texts.h"
#include "platform/ui/testing/modal_script.h"

namespace platform::ui::testing {

void WidgetTest::SetUpTestSuite() {
    if (!QApplication::instance()) {
        static int argc = 1;
        static char name[] = "widget-test";
        static char* argv[] = {name, nullptr};
        // Lives as long as the test program: Qt's own statics outlive no
        // application object reliably, so it is never destroyed.
        new QApplication(argc, argv);
        // Qt's own texts in Dutch as in the programs, on every Qt platform.
        useDutchQtTexts(*QApplication::instance());
    }
    ModalScript::guardUnscriptedWindows();
}

std::filesystem::path WidgetTest::saveScreenshot(QWidget& widget, const std::string& name) {
    const std::filesystem::path folder =
        std::filesystem::path(SUITE_SCREENSHOT_DIR) / QApplication::platformName().toStdString();
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / (name + ".png");
    EXPECT_TRUE(widget.grab().save(QString::fromStdString(file.string()), "PNG")) << file;
    return file;
}

} // namespace platform::ui::testing
