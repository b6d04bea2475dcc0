// The least a silent Talvenor start pays for measuring its DXF's text: a Qt
// widgets application on the offscreen platform that measures one label in
// the font the drawing maps Arial to, and nothing else.
// Usage: qt_text_bench
#include <QApplication>
#include <QFontMetricsF>

#include <cstdlib>
#include <iostream>

#include "platform/logical_font.h"
#include "platform/painter/font_mapping.h"

int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication application(argc, argv);
    platform::LogicalFont font;
    font.setFaceName("Arial");
    constexpr int pixelsPerInch = 96;
    const QFontMetricsF metrics(platform::qtFont(font, -40, 0, pixelsPerInch));
    const double width = metrics.horizontalAdvance(QStringLiteral("Sondering 12,50 m"));
    if (width <= 0) {
        std::cerr << "qt_text_bench: the label measured no width\n";
        return 1;
    }
    return 0;
}
