#include <gtest/gtest.h>

#include "komvell/komvell_arguments.h"

namespace {

using komvell::KomvellArguments;
using komvell::readKomvellArguments;

struct CommandLineCase {
    const char* commandLine;
    KomvellArguments expected;
};

class KomvellCommandLine : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(KomvellCommandLine, ReadsTheKeysInTheirFixedOrder) {
    const KomvellArguments read = readKomvellArguments(GetParam().commandLine);
    const KomvellArguments& expected = GetParam().expected;
    EXPECT_EQ(read.path, expected.path);
    EXPECT_EQ(read.delvo, expected.delvo);
    EXPECT_EQ(read.talvenor, expected.talvenor);
    EXPECT_EQ(read.databases, expected.databases);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KomvellCommandLine,
    ::testing::Values(
        // The installer's form.
        CommandLineCase{R"(PATH="C:\App\" DELVO="1" TALVENOR="1" DATABASES="1")",
                        {R"(C:\App\)", "1", "1", "1"}},
        CommandLineCase{R"(PATH="/opt/varnholt/" DELVO="0" TALVENOR="" DATABASES="1")",
                        {"/opt/varnholt/", "0", "", "1"}},
        // DELVO before PATH: nothing after PATH holds DELVO any more.
        CommandLineCase{R"(DELVO="1" PATH="/opt/a/" TALVENOR="1" DATABASES="1")",
                        {"/opt/a/", "", "", ""}},
        // Without TALVENOR the search for it empties the rest of the text.
        CommandLineCase{R"(PATH="/opt/a/" DELVO="1" DATABASES="1")", {"/opt/a/", "1", "", ""}},
        // Values are taken as written, not trimmed.
        CommandLineCase{R"(PATH="/opt/a/" DELVO="1 " TALVENOR="x" DATABASES="yes")",
                        {"/opt/a/", "1 ", "x", "yes"}},
        // Keys are case-sensitive and need their quote.
        CommandLineCase{R"(path="/opt/a/" DELVO="1" TALVENOR="1" DATABASES="1")", {"", "", "", ""}},
        CommandLineCase{R"(PATH=/opt/a/ DELVO="1" TALVENOR="1" DATABASES="1")", {"", "", "", ""}},
        CommandLineCase{"", {"", "", "", ""}}));

} // namespace
