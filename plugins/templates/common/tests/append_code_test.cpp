/*
 * Checks how AppendCode adds a code=value pair to a text that may already hold a sublayer section,
 * comparing the whole text after each call.
 */
#include "plugins/templates/common/append_code.h"

#include <gtest/gtest.h>

namespace {

struct AppendCase {
    const char* before;
    const char* code;
    const char* value;
    bool subLayer;
    const char* after;
};

// An empty value adds nothing, not even the SUBLAAG heading. A space in the value brings quotes,
// and quotes inside are then doubled; B'12 has no space and stays bare. A main-layer code goes in
// before an existing heading.
const AppendCase appendCases[] = {
    {"", "BNR", "B12", false, "BNR=B12"},
    {"BNR=B12", "XCO", "250.", false, "BNR=B12 XCO=250."},
    {"BNR=B12 ", "XCO", "250.", false, "BNR=B12 XCO=250."},
    {"BNR=B12", "OMS", "", false, "BNR=B12"},
    {"BNR=B12", "OMS", "", true, "BNR=B12"},
    {"", "BNR", "B 12", false, "BNR='B 12'"},
    {"", "BNR", "B'12", false, "BNR=B'12"},
    {"", "OPM", "'t is nat", false, "OPM='''t is nat'"},
    {"A=1", "S", "2", true, "A=1\nSUBLAAG:\n S=2"},
    {"A=1\nSUBLAAG:\n S=2", "T", "3", true, "A=1\nSUBLAAG:\n S=2 T=3"},
    {"A=1\nSUBLAAG:\n S=2", "B", "x y", false, "A=1 B='x y'\nSUBLAAG:\n S=2"},
    {"", "S", "2", true, "\nSUBLAAG:\n S=2"},
};

TEST(AppendCode, BuildsTheCodeText) {
    for (const auto& c : appendCases) {
        std::string target = c.before;
        AppendCode(c.code, c.value, target, c.subLayer);
        EXPECT_EQ(c.after, target)
            << "appending " << c.code << "=" << c.value << " to " << c.before;
    }
}

} // namespace
