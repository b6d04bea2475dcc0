#include "platform/log_message_sink.h"
#include "platform/recording_message_sink.h"

#include <sstream>

#include <gtest/gtest.h>

using namespace platform;

TEST(RecordingMessageSink, RecordsBoxesAndAnswersInScriptedOrder) {
    RecordingMessageSink sink{AnswerNo, AnswerCancel};
    EXPECT_EQ(AnswerNo, sink.show("Opslaan?", "Delvo3", Buttons::YesNo, Icon::Question));
    EXPECT_EQ(AnswerCancel, sink.show("Doorgaan?", "Talvenor", Buttons::OkCancel, Icon::Warning));
    const std::vector<MessageBox> expected = {
        {"Opslaan?", "Delvo3", Buttons::YesNo, Icon::Question, AnswerNo},
        {"Doorgaan?", "Talvenor", Buttons::OkCancel, Icon::Warning, AnswerCancel},
    };
    EXPECT_EQ(expected, sink.boxes());
    // Leftover answers would mean that fewer boxes were shown than the script expected.
    EXPECT_EQ(0u, sink.unusedAnswers());
}

TEST(RecordingMessageSink, ThrowsForABoxWithoutScriptedAnswer) {
    RecordingMessageSink sink;
    try {
        sink.show("Bestand bestaat niet", "Fout", Buttons::Ok, Icon::Error);
        // FAIL returns from the test, so the checks below run only after the expected exception.
        FAIL() << "expected UnscriptedMessage";
    } catch (const UnscriptedMessage& error) {
        EXPECT_NE(std::string(error.what()).find("Bestand bestaat niet"), std::string::npos);
    }
    // The box is recorded before the exception leaves show, so a test can still look at what was
    // asked.
    ASSERT_EQ(1u, sink.boxes().size());
    EXPECT_EQ("Fout", sink.boxes()[0].caption);
}

TEST(RecordingMessageSink, ThrowsWhenTheScriptedAnswerIsNotAButtonOfTheBox) {
    RecordingMessageSink sink{AnswerYes};
    // Yes is scripted, but the box offers just OK and Cancel, so the answer is refused instead of
    // handed to the caller.
    EXPECT_THROW(sink.show("Klaar", "", Buttons::OkCancel, Icon::None), UnscriptedMessage);
}

TEST(MessageSink, AnswersFitTheirButtons) {
    struct Case {
        Buttons buttons;
        int answer;
        bool fits;
    };
    const Case cases[] = {
        {Buttons::Ok, AnswerOk, true},
        {Buttons::Ok, AnswerCancel, false},
        {Buttons::OkCancel, AnswerCancel, true},
        {Buttons::OkCancel, AnswerYes, false},
        {Buttons::YesNo, AnswerNo, true},
        {Buttons::YesNo, AnswerCancel, false},
        {Buttons::YesNoCancel, AnswerCancel, true},
        {Buttons::YesNoCancel, AnswerOk, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.fits, canAnswer(c.buttons, c.answer))
            << nameOf(c.buttons) << " " << nameOfAnswer(c.answer);
}

TEST(LogMessageSink, AnswersOkOrYesAndLogsOneLinePerBox) {
    std::ostringstream log;
    LogMessageSink sink(log);
    EXPECT_EQ(AnswerOk, sink.show("a", "c", Buttons::Ok, Icon::Information));
    EXPECT_EQ(AnswerOk, sink.show("b", "c", Buttons::OkCancel, Icon::Warning));
    // CRLF and a lone LF each become one separator, so a box cannot spread over several log lines.
    // The byte E9 is Windows-1252 input and comes out as UTF-8.
    EXPECT_EQ(AnswerYes,
              sink.show("Regel 1\r\nRegel 2\nd\xE9", "c", Buttons::YesNo, Icon::Question));
    EXPECT_EQ(AnswerYes, sink.show("e", "c", Buttons::YesNoCancel, Icon::None));
    EXPECT_EQ("[c] Information (OK): a -> OK\n"
              "[c] Warning (OK/Cancel): b -> OK\n"
              "[c] Question (Yes/No): Regel 1 | Regel 2 | d\u00E9 -> Yes\n"
              "[c] None (Yes/No/Cancel): e -> Yes\n",
              log.str());
}

TEST(LogMessageSink, NotesAMaskedLineOfItsOwn) {
    std::ostringstream log;
    LogMessageSink sink(log);
    // A note has no caption, buttons or answer, yet goes through the same joining of lines and
    // recoding as a box, and its password value is replaced.
    sink.note("Wacht op\nDSN=x;PWD=geheim;UID=\xE9");
    EXPECT_EQ("Wacht op | DSN=x;PWD=****;UID=\u00E9\n", log.str());
}
