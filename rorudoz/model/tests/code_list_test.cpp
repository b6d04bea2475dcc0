/*
 * Checks how an error code is added to a list and the exact text of the statement that raises a
 * version number.
 */
#include <gtest/gtest.h>

#include "rorudoz/model/code_list.h"
#include "rorudoz/model/logische_tabel.h"

namespace {

struct CodeCase {
    const char* list;
    int code;
    const char* expected;
};

TEST(CodeList, AddsFourDigitCodesSeparatedBySemicolonsAndEndedByAPoint) {
    // An empty list and a lone point both count as no codes; a list without its end point, or with
    // codes that are not four digits, is replaced by 9999.
    const CodeCase cases[] = {
        {".", 1, "0001."},          {"", 1, "0001."},
        {"0001.", 1, "0001;0001."}, {"0001;0001.", 12, "0001;0001;0012."},
        {"0001", 1, "9999."},       {"12.", 1, "9999."},
        {"abcd.", 1, "9999."},      {"0001;0001;", 1, "9999."},
    };
    for (const CodeCase& c : cases)
        EXPECT_EQ(AddErrorCode(c.list, c.code), c.expected) << '"' << c.list << '"';
}

TEST(CodeList, VersionIncrementHasTwoBlanksBeforeWhereAndAZeroKeyMatchesNothing) {
    EXPECT_EQ(IncrementVersienr("rorudoz", "rorudozID", 7),
              "UPDATE rorudoz SET versienr = versienr + 1  WHERE rorudozID = 7");
    EXPECT_EQ(IncrementVersienr("rorudoz", "rorudozID", 0),
              "UPDATE rorudoz SET versienr = versienr + 1  WHERE rorudozID IS NULL");
}

} // namespace
