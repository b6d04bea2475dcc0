/*
 * Runs komvell::checkKomvellArguments over a table of command lines. Each row pairs a line with a
 * part of the first problem expected, or with nullptr when the line must pass. Only the front of
 * the returned list is compared, so problems after the first are not pinned down.
 */
#include <gtest/gtest.h>

#include "komvell/argument_check.h"

namespace {

struct CheckCase {
    const char* commandLine;
    const char* problem; // a part of the first problem; nullptr when there is none
};

class KomvellArgumentCheck : public ::testing::TestWithParam<CheckCase> {};

TEST_P(KomvellArgumentCheck, ReportsWhatCannotBeUsed) {
    const auto problems = komvell::checkKomvellArguments(GetParam().commandLine);
    if (!GetParam().problem) {
        // front() is evaluated only when the check fails, so an empty list is not touched.
        EXPECT_TRUE(problems.empty()) << problems.front();
        return;
    }
    // ASSERT ends the test here, as front() of an empty list is undefined.
    ASSERT_FALSE(problems.empty());
    EXPECT_NE(problems.front().find(GetParam().problem), std::string::npos) << problems.front();
}

// Keys may be left off at the end (PATH and DELVO alone pass) but not skipped: DATABASES straight
// after DELVO is out of place. In PATH="/opt/a/ DELVO="1" the value of PATH runs to the quote
// before the 1, and that 1 stands where a blank must follow. The literal with \xC2\x85 is split
// before the b, which the hex escape would otherwise take as another digit.
INSTANTIATE_TEST_SUITE_P(
    Cases, KomvellArgumentCheck,
    ::testing::Values(
        CheckCase{R"(PATH="/opt/a/" DELVO="1" TALVENOR="1" DATABASES="1")", nullptr},
        CheckCase{R"(PATH="/opt/my folder" DELVO="0" TALVENOR="" DATABASES="1")", nullptr},
        CheckCase{R"(PATH="/opt/a/" DELVO="1")", nullptr}, CheckCase{"", "no arguments"},
        CheckCase{"   ", "no arguments"},
        CheckCase{R"(PAHT="/opt/a/" DELVO="1" TALVENOR="1" DATABASES="1")", "unknown key PAHT"},
        CheckCase{R"(path="/opt/a/" DELVO="1")", "unknown key path"},
        // The shell took the quotes away.
        CheckCase{"PATH=/opt/a/ DELVO=1 TALVENOR=1 DATABASES=1",
                  "PATH: the value must stand between double quotes"},
        CheckCase{R"(PATH="/opt/a/ DELVO="1")", "PATH: a blank must follow"},
        CheckCase{R"(PATH="/opt/a/" DELVO="1)", "DELVO: the value has no closing double quote"},
        CheckCase{R"(PATH="/opt/a/" DELVO="1" extra)", "\"extra\" is no KEY=\"value\" item"},
        // Written into DELVO3.INI and odbc.ini, where it would split a line.
        CheckCase{"PATH=\"/opt/a\nb/\" DELVO=\"1\" TALVENOR=\"1\" DATABASES=\"1\"",
                  "PATH holds a control character"},
        CheckCase{"PATH=\"/opt/a\rb/\" DELVO=\"1\"", "PATH holds a control character"},
        CheckCase{"PATH=\"/opt/a\xC2\x85"
                  "b/\" DELVO=\"1\"",
                  "PATH holds a control character"},
        CheckCase{R"(PATH="/opt/a/" DELVO="yes" TALVENOR="1" DATABASES="1")",
                  R"(DELVO="yes": the value must be "0" or "1")"},
        CheckCase{R"(PATH="/opt/a/" DELVO="1 " TALVENOR="1" DATABASES="0")",
                  R"(DELVO="1 ": the value must be "0" or "1")"},
        CheckCase{R"(DELVO="1" PATH="/opt/a/" TALVENOR="1" DATABASES="1")",
                  "DELVO is out of place"},
        CheckCase{R"(PATH="/opt/a/" DELVO="0" DATABASES="1")", "DATABASES is out of place"},
        CheckCase{R"(PATH="/opt/a/" PATH="/opt/b/" DELVO="1")", "PATH is given twice"},
        CheckCase{R"(PATH="/opt/a/" DELVO="0" TALVENOR="1" DATABASES="0")", "nothing to do"},
        CheckCase{R"(PATH="" DELVO="1")", "PATH is missing"}));

} // namespace
