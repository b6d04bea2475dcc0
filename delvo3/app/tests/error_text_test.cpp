/*
 * Checks how an error code or a status number becomes a message, using a text file with lines of
 * the form "[code] text". LookupErrorText works from the code, status and details held in the
 * settings object, while GetErrorText takes a string that can carry a prefix, a code and a
 * substitution. What one call leaves in the object affects the next, so the order of calls within
 * a test matters. The last test holds the shipped file against the codes listed there.
 */
#include "delvo3/app/settings.h"

#include "platform/recording_message_sink.h"
#include "platform/text_file.h"
#include "tools/testsupport/temporary_folder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace delvo3 {
namespace {

const std::string kFoutenBestand = std::string(SUITE_DELVO3_DATA_DIR) + "/DELVO3.ERR";

class ErrorText : public testsupport::TemporaryFolderTest {
protected:
    // Writes the error file first, because the INI file has to name its path.
    std::unique_ptr<cInstellingen> instellingen(const std::string& fouten) {
        const auto foutPad = folder().write("fouten.txt", fouten).string();
        const auto ini = folder().write("DELVO3.INI", "[ERRORLOGFILE] " + foutPad + "\n");
        return std::make_unique<cInstellingen>(ini.string(), meldingen);
    }
    platform::RecordingMessageSink meldingen;
};

TEST_F(ErrorText, SubstitutesAndAddsTheDetails) {
    auto s = instellingen("[1.001.5] Bestand * is niet open.\n");
    // Nothing is open, so the save fails and leaves both the code and the path as details. No
    // substitution was given, which turns the * into '<onbekend>'.
    EXPECT_FALSE(s->SaveFile("/d/a.xml"));
    EXPECT_EQ(s->m_sFoutCode, "1.001.5");
    EXPECT_EQ(s->LookupErrorText(), "Bestand '<onbekend>' is niet open.\n\nDetails:\n/d/a.xml");
}

TEST_F(ErrorText, UnknownCodesAndMissingFile) {
    auto s = instellingen("[1.900.1] Al open.\n");
    s->m_sFoutCode = "1.900.77";
    EXPECT_EQ(s->LookupErrorText(), "Onbekende fout\n\n");
    s->m_sDetails = "d";
    EXPECT_EQ(s->LookupErrorText(), "Onbekende fout\n\nDetails:\nd");
    s->m_sFoutenBestand = folder().file("weg.txt").string();
    EXPECT_EQ(s->LookupErrorText(), "Onbekende fout (foutenbestand niet gevonden)\n\nDetails:\nd");
}

TEST_F(ErrorText, StatusIsLookedUpInBrackets) {
    auto s = instellingen("[1.900.9] Negen.\n[-9] Geen naam.\n");
    s->m_sFoutCode = "x";
    // The code "x" is in no line, so the status decides. Searching for it with its brackets finds
    // [-9] and passes over [1.900.9].
    s->m_nStatus = -9;
    EXPECT_EQ(s->LookupErrorText(), "Geen naam.");
}

TEST_F(ErrorText, PrefixCodeAndSubstitutionAreSplit) {
    auto s = instellingen("[1.900.2] Vol (*).\n[1.900.5] Opslaan: *?\n");
    // The text before | is kept as a prefix, the code follows, and what comes after $ replaces the
    // * in single quotes.
    EXPECT_EQ(s->GetErrorText("B1: |1.900.5$/d/a.xml"), "B1: Opslaan: '/d/a.xml'?");
    EXPECT_EQ(s->m_sFoutCode, "1.900.5");
    // The substitution stays for the next message.
    EXPECT_EQ(s->GetErrorText("1.900.2"), "Vol ('/d/a.xml').");
}

TEST_F(ErrorText, FirstLineHoldingTheCodeWins) {
    auto s = instellingen("[21.900.1] Een andere.\n[1.900.1] Al open.\n");
    // [21.900.1] contains 1.900.1 and comes first in the file.
    EXPECT_EQ(s->GetErrorText("1.900.1"), "Een andere.");
}

TEST_F(ErrorText, ShippedFileHasATextForEveryCode) {
    const auto regels = platform::readTextLines(kFoutenBestand);
    auto s = instellingen("");
    s->m_sFoutenBestand = kFoutenBestand;
    for (const std::string code :
         {"0.1",      "1.001.2",  "1.001.3",  "1.001.5",  "1.001.6",  "1.001.7",  "1.001.8",
          "1.001.9",  "1.001.10", "1.001.11", "1.001.12", "1.001.15", "1.001.25", "1.001.26",
          "1.001.27", "1.900.1",  "1.900.2",  "1.900.3",  "1.900.4",  "1.900.5",  "1.900.6",
          "1.900.7",  "1.900.8",  "1.900.9",  "1.900.10", "-20",      "-21",      "-22"}) {
        // The first line holding the code must be the code's own line.
        const auto eerste = std::find_if(regels.begin(), regels.end(), [&](const std::string& r) {
            // The closing bracket keeps 1.900.1 from matching the line of 1.900.10. An opening
            // bracket is left out on purpose of the check below, which then catches an earlier
            // line that merely ends in the code.
            return r.find(code + "]") != std::string::npos;
        });
        ASSERT_NE(eerste, regels.end()) << code;
        EXPECT_TRUE(eerste->starts_with("[" + code + "] ")) << code << ": " << *eerste;
        // Details would be added behind the text and spoil the exact comparison.
        s->m_sDetails.clear();
        // Skips the code with its two brackets and the blank: 6 characters for "0.1".
        std::string verwacht = eerste->substr(code.size() + 3);
        if (const auto ster = verwacht.find('*'); ster != std::string::npos) {
            verwacht.replace(ster, 1, "'<onbekend>'");
        }
        EXPECT_EQ(s->GetErrorText(code), verwacht);
    }
    for (const int status : {1, -1, -9, -10, -60, -62, -63, -101}) {
        // With an empty code the status is what gets looked up. Here it is enough that some text
        // is found.
        s->m_sFoutCode = "";
        s->m_nStatus = status;
        EXPECT_EQ(s->LookupErrorText().find("Onbekende fout"), std::string::npos) << status;
    }
}

} // namespace
} // namespace delvo3
