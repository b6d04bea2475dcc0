/*
 * Compares the readable dumps that ToStr makes of a result, a set manager, a parameter list and a
 * font with complete expected texts, so tabs, blank lines and the Dutch labels are all fixed by
 * these tests. The set manager's dump is also sent to a message box and to a file.
 */
#include "velto/diagnostic_text.h"

#include <gtest/gtest.h>

#include "platform/recording_message_sink.h"
#include "velto/parameter.h"
#include "velto/tests/set_manager_fixture.h"
#include "velto/version.h"

namespace {

class DiagnosticTextTest : public SetManagerTest {};

TEST_F(DiagnosticTextTest, ResultDumpShowsTheCurrentRowWithNulls) {
    auto sets = std::make_unique<kzlClass_SetManager>(connectionString("MAIN"), nullptr, 1, 15, 0,
                                                      logFile().string());
    kzlClass_EmptyRecordset* result =
        sets->Query("SELECT 'Zand' AS naam, NULL AS code", 0, nullptr, 1);
    ASSERT_NE(nullptr, result);
    // The query has one row and the result stands on it, hence EOF is FALSE. A NULL is shown as
    // [NULL], so it can't be mistaken for empty text.
    EXPECT_EQ("kzlClass_EmptyRecordset\n-----------------------\nAantal Members:\t2\nEOF:\tFALSE"
              "\n\nInhoud:\n\tnaam:\t\tZand\n\tcode:\t\t[NULL]\n",
              ToStr(result));
    sets->CloseQuery(result);
}

TEST_F(DiagnosticTextTest, SetManagerDumpForAConnectedAndAnUnconnectedManager) {
    auto sets = manager();
    // One query opened and closed is what the counter of 1 in the dump stands for.
    sets->CloseQuery(sets->Query("SELECT 1", 0, nullptr, 1));
    // The version is asked for rather than written out, so a new version number leaves these
    // expectations valid.
    const std::string head = "kzlClass_SetManager\n-------------------\n" + AfxGetVeltoVersion();
    EXPECT_EQ(head + "\nDSN Naam:\t\tMAIN\nIs Connection Open?:\tTRUE\n#Queries verwerkt:\t\t1"
                     "\n#Transacties verwerkt:\t0\n#Commits:\t\t0\n#Rollbacks:\t\t0\n",
              ToStr(sets.get()));
    kzlClass_SetManager unconnected("", nullptr, 0, 15, 0, "");
    EXPECT_EQ(head + "\nDSN Naam:\t\t\nIs Connection Open?:\tFALSE\n#Queries verwerkt:\t\t0"
                     "\n#Transacties verwerkt:\t0\n#Commits:\t\t0\n#Rollbacks:\t\t0\n",
              ToStr(&unconnected));

    platform::RecordingMessageSink sink({platform::AnswerOk});
    AfxMessageBox(&sink, &unconnected);
    ASSERT_EQ(1u, sink.boxes().size());
    LogToFile(&unconnected, scratch("dump.txt").string());
    // In the file the lines end in "\r\n", while ToStr itself uses "\n".
    EXPECT_EQ(0u, readFile(scratch("dump.txt")).find("kzlClass_SetManager\r\n----"));
}

TEST(DiagnosticText, ParameterListNamesTypesAndDirections) {
    kzlClass_VeltoAggregatie<kzlClass_Parameter> parameters;
    // An empty list still gives the heading.
    EXPECT_EQ("Parameterlijst\n--------------\n", ToStr(&parameters));
    parameters.AddTail(new kzlClass_Parameter("naam", ParameterDirection_Input, ParameterType_Text,
                                              "Boring", 0, 0));
    parameters.AddTail(new kzlClass_Parameter("teken", ParameterDirection_InputOutput,
                                              ParameterType_Char, "", 0, 1));
    // ParameterType_Char has no name in the dump and shows as ONBEKEND!, and an empty value is
    // printed as NULL.
    EXPECT_EQ("Parameterlijst\n--------------\nVARCHAR2 naam(IN) :Boring\n"
              "ONBEKEND! teken(INOUT) :NULL\n",
              ToStr(&parameters));
    // The parameters were made with new in this test, which takes each one out of the list and
    // deletes it.
    while (!parameters.IsEmpty())
        delete parameters.RemoveHead();
}

TEST(DiagnosticText, FontDumpNamesKnownValuesAndNumbersTheRest) {
    // Orientation, underline and strikeout are not set here, so their 0 and Nee rest on the
    // defaults of kzlLogFont.
    kzlLogFont font;
    font.height = 12;
    font.width = 0;
    font.weight = 450;
    font.escapement = 2;
    font.italic = 1;
    font.charSet = 238;
    font.quality = 2;
    font.outPrecision = 4;
    font.clipPrecision = 15;
    // 34 is 32 + 2. The 32 selects the Swiss family, while the pitch is printed as the whole
    // number.
    font.pitchAndFamily = 34;
    font.faceName = "Arial";
    EXPECT_EQ("Font Struct\n-----------\nHoogte 12, Breedte 0\nCharacter Set: East Europe, Face "
              "Name: Arial\nEsc: GM_ADVANCED, Orientation: 0\nWeight: 450, Quality: Proof\n"
              "Italic: Ja, Underline: Nee\nStrikeOut: 0, OutPrecision: Choose a TrueType font\n"
              "ClipPrecision: Not used, Pitch: 34, Family: Swiss\n",
              ToStr(font));
}

} // namespace
