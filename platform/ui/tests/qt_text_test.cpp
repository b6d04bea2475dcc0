#include "platform/ui/qt_text.h"

#include <gtest/gtest.h>

using namespace platform::ui;

TEST(QtText, ConvertsWindows1252BothWays) {
    const std::string windows1252 = "\xC9\xE9n \x80 en \x93quote\x94";
    const QString text = toQString(windows1252);
    EXPECT_EQ(text, QString::fromUtf8("Één € en “quote”"));
    EXPECT_EQ(fromQString(text), windows1252);
}

TEST(QtText, ReplacesCharactersOutsideWindows1252) {
    EXPECT_EQ(fromQString(QString::fromUtf8("a\u2192b")), "a?b");
}
