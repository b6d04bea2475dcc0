/*
 * Checks how a list of arguments is turned into start options, one table row per case. Each row in
 * gevallen gives the arguments and the value expected in every option, and a single parameterised
 * test compares them all, so an option set by mistake fails as well as one left out.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "talvenor/shell/app/start_opties.h"

namespace {

struct Geval {
    const char* naam;
    // The arguments alone, without the program's name in front.
    std::vector<std::string> argumenten;
    bool stil;
    std::string uitvoer;
    bool openen;
    std::string openBestand;
    bool editMode;
    // The words left over, joined with single blanks: "a-s" and "b" give "a-s b".
    std::string profielTekst;
    // True when either of the two error texts is filled; the test does not tell which.
    bool fout;
};

class StartOptiesTest : public ::testing::TestWithParam<Geval> {};

TEST_P(StartOptiesTest, ReadsTheOptionsFromTheArgumentVector) {
    const Geval& geval = GetParam();
    const TalvenorStartOpties opties = TalvenorStartOpties::Lees(geval.argumenten);
    EXPECT_EQ(opties.m_bSilent, geval.stil);
    EXPECT_EQ(opties.m_strSilentOutput, geval.uitvoer);
    EXPECT_EQ(opties.m_bOpenFile, geval.openen);
    EXPECT_EQ(opties.m_strOpenFile, geval.openBestand);
    EXPECT_EQ(opties.m_bEditMainDatabase, geval.editMode);
    EXPECT_EQ(opties.m_strProfielTekst, geval.profielTekst);
    EXPECT_EQ(!opties.m_strFout.empty() || !opties.m_strGebruiksfout.empty(), geval.fout);
}

// The values follow the order of the fields in Geval. Rows that expect an error expect every
// option at its default too: "-s out.dxf" without a profile text leaves silent off and the output
// empty. The precedence rows put the losing options first, so it is the kind of option that
// decides and not its place.
const Geval gevallen[] = {
    {"Nothing", {}, false, "", false, "", false, "", false},
    {"Silent", {"-s", "out.dxf", "a,b,c"}, true, "out.dxf", false, "", false, "a,b,c", false},
    {"SilentTextWithBlanks",
     {"-s", "/tmp/mijn profiel.dxf", "standaard,", "Sondix,/data/cpt 1.gef,x"},
     true,
     "/tmp/mijn profiel.dxf",
     false,
     "",
     false,
     "standaard, Sondix,/data/cpt 1.gef,x",
     false},
    {"SilentWithoutProfileText", {"-s", "out.dxf"}, false, "", false, "", false, "", true},
    {"SilentWithBlankProfileText", {"-s", "out.dxf", " "}, false, "", false, "", false, "", true},
    {"SilentWithoutOutput", {"-s"}, false, "", false, "", false, "", true},
    {"SilentWithEmptyOutput", {"-s", "", "a,b"}, false, "", false, "", false, "", true},
    {"SilentWinsOverOpenAndEdit",
     {"/m", "-o", "x.tlv", "-s", "out.dxf", "a,b,c"},
     true,
     "out.dxf",
     false,
     "",
     false,
     "a,b,c",
     false},
    {"Open", {"-o", "/data/profiel.tlv"}, false, "", true, "/data/profiel.tlv", false, "", false},
    {"OpenWinsOverEdit", {"/m", "-o", "p.tlv"}, false, "", true, "p.tlv", false, "", false},
    {"OpenWithoutFile", {"-o"}, false, "", false, "", false, "", true},
    {"OpenWithEmptyFile", {"-o", ""}, false, "", false, "", false, "", true},
    {"EditSlash", {"/m"}, false, "", false, "", true, "", false},
    {"EditBackslash", {"\\m"}, false, "", false, "", true, "", false},
    {"EditOnlyAsWholeArgument", {"/mx"}, false, "", false, "", false, "/mx", false},
    {"OptionsInsideAWordAreText", {"a-s", "b"}, false, "", false, "", false, "a-s b", false},
    {"PlainTextIsAProfileText",
     {"standaard,Sondix,x.gef,x"},
     false,
     "",
     false,
     "",
     false,
     "standaard,Sondix,x.gef,x",
     false},
};

// The row's naam becomes part of the test's name, so it may hold letters and digits only and must
// be unique.
INSTANTIATE_TEST_SUITE_P(Gevallen, StartOptiesTest, ::testing::ValuesIn(gevallen),
                         [](const auto& info) { return std::string(info.param.naam); });

} // namespace
