/*
 * Holds splitCommandLine to a table of lines and the arguments they must give. The cases cover
 * blanks, quotes and backslashes, and show that shell signs such as && and $HOME pass through as
 * plain text.
 */
#include "platform/command_line.h"

#include <gtest/gtest.h>

using namespace platform;
using Arguments = std::vector<std::string>;

TEST(CommandLine, SplitsByThePlatformsRules) {
    struct Case {
        std::string line;
        Arguments arguments;
    };
    // Backslashes count in pairs only before a quote: two give one backslash and the quote still
    // opens, three give a backslash and a literal quote.
    const Case cases[] = {
        {"", {}},
        {"   ", {}},
        {"C:\\tools\\log.exe  /b /s ", {"C:\\tools\\log.exe", "/b", "/s"}},
        {"\"C:\\Program Files\\log.exe\" /b=C:\\data\\a.xml",
         {"C:\\Program Files\\log.exe", "/b=C:\\data\\a.xml"}},
        {"a\"b c\"d\te", {"ab cd", "e"}},
        {"\"\" x", {"", "x"}},
        {"\"say \"\"hi\"\"\"", {"say \"hi\""}},
        {"a\\\"b", {"a\"b"}},
        {"a\\\\\"b c\"", {"a\\b c"}},
        {"a\\\\\\\"b", {"a\\\"b"}},
        {"x; rm -rf ~ && $HOME", {"x;", "rm", "-rf", "~", "&&", "$HOME"}},
        {"\"unterminated quote", {"unterminated quote"}},
        {"trailing\\", {"trailing\\"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.arguments, splitCommandLine(c.line)) << c.line;
}
