/*
 * Runs RTF strings through LeesRtfTekst and checks the paragraphs and the bold and italic runs
 * that come back. Weergave flattens the paragraphs into one marked string, so a case can state its
 * expected result as plain text. The cases sit in one parameter table and share a single test
 * body.
 */
#include "delvo3/app/rtf_text.h"

#include <gtest/gtest.h>

namespace delvo3 {
namespace {

// Paragraphs joined by "|", bold runs between "*", italic runs between "/".
std::string Weergave(const std::vector<RtfAlinea>& alineas) {
    std::string tekst;
    for (std::size_t a = 0; a < alineas.size(); ++a) {
        if (a > 0) {
            tekst += "|";
        }
        for (const RtfDeel& deel : alineas[a]) {
            const std::string rand = std::string(deel.vet ? "*" : "") + (deel.cursief ? "/" : "");
            tekst += rand + deel.tekst + std::string(rand.rbegin(), rand.rend());
        }
    }
    return tekst;
}

// The name becomes the last part of the test's name, so it must be unique in the table and hold
// only letters, digits or underscores.
struct RtfCase {
    const char* naam;
    std::string rtf;
    std::string tekst;
};

class RtfText : public ::testing::TestWithParam<RtfCase> {};

TEST_P(RtfText, KeepsParagraphsBoldAndItalic) {
    EXPECT_EQ(Weergave(LeesRtfTekst(GetParam().rtf)), GetParam().tekst);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RtfText,
    ::testing::Values(
        RtfCase{"Paragraphs", R"({\rtf1\ansi one\par two\par})", "one|two"},
        RtfCase{"BoldAndItalic", R"({\rtf1 Kenmerkcode = {\b GS}\par\i zand\i0  en klei})",
                "Kenmerkcode = *GS*|/zand/ en klei"},
        RtfCase{"BoldSwitchedOff", R"({\rtf1\b a\b0 b\plain c})", "*a*bc"},
        RtfCase{"TablesAndInfoLeftOut",
                R"({\rtf1{\fonttbl{\f0 Arial;}}{\colortbl;\red0\green0\blue0;})"
                R"({\stylesheet{\s0 Normal;}}{\info{\title T}}{\*\generator W;}tekst})",
                "tekst"},
        RtfCase{"EmbeddedObjectNotShown",
                R"({\rtf1 voor{\object\objemb{\*\objclass Paint}{\*\objdata 01050000}})"
                R"({\result{\pict\wmetafile8 ffd8}}} na})",
                "voor na"},
        RtfCase{"PictureNotShown", R"({\rtf1 a{\pict\pngblip 89504e47}b})", "ab"},
        RtfCase{"HexCharacter", R"({\rtf1 co\'f6rdinaat})", "co\xF6rdinaat"},
        RtfCase{"UnicodeWithFallback", R"({\rtf1\uc1 \u233?t\u8364?})", "\xE9t?"},
        RtfCase{"EscapedSymbols", R"({\rtf1 \{a\}\\b\~c})", "{a}\\b c"},
        RtfCase{"SourceLineBreaksIgnored", "{\\rtf1 a\r\nb\\line c}", "ab\nc"},
        RtfCase{"UnclosedGroupEndsWithText", R"({\rtf1 {\b vet)", "*vet*"},
        RtfCase{"EmptyText", "", ""}),
    [](const auto& info) { return std::string(info.param.naam); });

} // namespace
} // namespace delvo3
