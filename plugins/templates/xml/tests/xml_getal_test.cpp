/*
 * Pins down the number reader, the number writer and the scanner that lists the paths in an XPath
 * expression. The tables pair an input with its exact result and print the input when a row fails,
 * so a new case needs only a new row.
 */
#include "plugins/templates/xml/xml_gelezen_paden.h"
#include "plugins/templates/xml/xml_getal.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

TEST(XmlGetal, ReadsEveryFormDelvo3WritesAndNothingElse) {
    // A text is read whole or not at all: "3,7x" gives none, not 3.7. Outer spaces are allowed,
    // inner ones are not, and "~" is a minus sign that cannot be joined by a second sign.
    const std::vector<std::pair<const char*, std::optional<double>>> gevallen{
        {"1.25", 1.25},
        {"1,25", 1.25},
        {"003,750", 3.75},
        {"~1,5", -1.5},
        {"-0,5", -0.5},
        {"+2", 2.0},
        {",5", 0.5},
        {"4.", 4.0},
        {" 012,000 ", 12.0},
        {"1e3", 1000.0},
        {"1,5e2", 150.0},
        {"", std::nullopt},
        {"~", std::nullopt},
        {"3,7x", std::nullopt},
        {"1.2.3", std::nullopt},
        {"1,5 m", std::nullopt},
        {"--1", std::nullopt},
        {"~-1", std::nullopt},
        {"- 1", std::nullopt},
        {"onbekend", std::nullopt},
        {"NaN", std::nullopt},
    };
    for (const auto& [tekst, getal] : gevallen)
        EXPECT_EQ(LeesGetal(tekst), getal) << "'" << tekst << "'";
}

TEST(XmlGetal, WritesNumbersAsXPathReadsThem) {
    EXPECT_EQ(AlsXPathGetal(-1.25), "-1.25");
    // XPath 1.0 number literals have no exponent, so large values are expected in full digits.
    EXPECT_EQ(AlsXPathGetal(1e21), "1000000000000000000000");
    EXPECT_EQ(AlsXPathGetal(155000.25), "155000.25");
}

TEST(XmlGelezenPaden, FindsThePathsAnExpressionReads) {
    // Paths come in reading order, with predicates kept; function names, operators, literals and
    // variables are left out.
    const std::vector<std::pair<const char*, std::vector<std::string>>> gevallen{
        {"round(baseDepth * 1000)", {"baseDepth"}},
        {"round(../../surfaceLevel * 1000)", {"../../surfaceLevel"}},
        {"round(location/x*1000)", {"location/x"}},
        {"borehole/baseDepth/text()", {"borehole/baseDepth/text()"}},
        {"./surfaceLocation/coordinates[@projection='RD 2000'][position()=1]/@UoM",
         {"./surfaceLocation/coordinates[@projection='RD 2000'][position()=1]/@UoM"}},
        {"number(a) - b div 2 + sum(c/*) mod $v", {"a", "b", "c/*"}},
        {"concat('x y', @nr, \".5\") and 1.5 or .", {"@nr", "."}},
    };
    for (const auto& [expressie, paden] : gevallen)
        EXPECT_EQ(GelezenPaden(expressie), paden) << expressie;
}

} // namespace
