/*
 * Tests a single parameter, the conversions between date structures and text, the parameter list
 * functions, and the way a database reads its parameters and builds a procedure call from them. A
 * parameter takes its value as text, keeps it in the form of its type and gives it back as text,
 * so several checks compare what went in with what comes out. The database fixture fills a list
 * with a text, a whole number and a fraction and hands it over by address. Calls are judged by the
 * log and the error messages, because the test database has no stored procedures.
 */
#include "velto/parameter.h"

#include <fstream>

#include <gtest/gtest.h>

#include "platform/recording_message_sink.h"
#include "platform/text.h"
#include "velto/parameter_list.h"
#include "velto/tests/sqlite_database.h"

TEST(Parameter, KeepsValuesInTheirNativeForm) {
    struct Case {
        enum_ParameterType type;
        const char* value;
        int decimals;
        const char* shown;
    } cases[] = {
        {ParameterType_Text, "Grind \xE9", 0, "Grind \xE9"},
        {ParameterType_Integer, "12abc", 0, "12"},
        {ParameterType_Boolean, "0", 0, "FALSE"},
        {ParameterType_Boolean, "3", 0, "TRUE"},
        {ParameterType_Date, "4 - 7 - 2003 9:5:0", 0, "4 - 7 - 2003"},
        {ParameterType_DateTime, "4 - 7 - 2003 9:5:0", 0, "4 - 7 - 2003 9:5:0"},
        {ParameterType_DateTime, "1 - 1 - 2001", 0, "1 - 1 - 2001 0:0:0"},
        {ParameterType_Double, "3,14159", 2, "3.14"},
        {ParameterType_Char, "xyz", 0, "x"},
    };
    // What is shown comes from the stored form, not from the text given. "12abc" is read up to the
    // first letter as 12, "3,14159" is read with a decimal comma and shown with two decimals as
    // 3.14, and a date without a time gets 0:0:0 as a DateTime. A Date drops the time and a Char
    // keeps the first letter.
    for (const Case& c : cases) {
        kzlClass_Parameter parameter("p", ParameterDirection_Input, c.type, c.value, c.decimals, 0);
        EXPECT_EQ(c.shown, parameter.sGetValue()) << c.value;
        EXPECT_EQ(0, parameter.IsNull());
    }
}

TEST(Parameter, MarksNullAndCopies) {
    // The null mark stands beside the value and does not erase it: the text can still be read,
    // also from a copy.
    kzlClass_Parameter parameter("p", ParameterDirection_Output, ParameterType_Text, "abc", 0, 1);
    EXPECT_EQ(1, parameter.IsNull());
    EXPECT_EQ("abc", parameter.sGetValue());
    kzlClass_Parameter copy;
    copy.CopyFrom(parameter);
    EXPECT_EQ("p", copy.GetName());
    EXPECT_EQ(ParameterDirection_Output, copy.GetDirection());
    EXPECT_EQ(1, copy.IsNull());
    EXPECT_EQ("abc", copy.sGetValue());
}

// A text of more letters than the parameter holds is refused, never kept
// cut; letters beyond Windows-1252 count one each, as the others.
TEST(Parameter, KeepsATextWholeOrRefusesIt) {
    const std::size_t letters = kzlClass_Parameter::textLetters;
    std::string carried;
    // U+0141 is not in Windows-1252. The text has as many of these letters as a parameter may
    // hold, whatever number of bytes they take.
    for (std::size_t letter = 0; letter < letters; ++letter)
        carried += platform::carriedCharacter(U'\u0141');
    for (const std::string& fits : {std::string(letters, 'a'), carried}) {
        kzlClass_Parameter parameter("p", ParameterDirection_Input, ParameterType_Text, fits, 0, 0);
        EXPECT_EQ(fits, parameter.sGetValue());
        EXPECT_EQ(0u, parameter.RefusedLength());
    }
    kzlClass_Parameter parameter("p", ParameterDirection_Input, ParameterType_Text, carried, 0, 0);
    // One letter too many makes SetValue return 0. The earlier text is gone as well: the value is
    // empty and the length of the refused text is kept.
    EXPECT_EQ(0, parameter.SetValue(carried + "b", 0));
    EXPECT_EQ("", parameter.sGetValue());
    EXPECT_EQ(letters + 1, parameter.RefusedLength());
    kzlClass_Parameter copy;
    // A copy takes over the refused length, so it can also be told from a parameter that was
    // simply given an empty text.
    copy.CopyFrom(parameter);
    EXPECT_EQ(letters + 1, copy.RefusedLength());
    // A text that fits clears the refusal.
    EXPECT_EQ(1, parameter.SetValue("kort", 0));
    EXPECT_EQ("kort", parameter.sGetValue());
    EXPECT_EQ(0u, parameter.RefusedLength());
}

TEST(ParameterDates, ConvertBetweenStructuresAndText) {
    // The structure starts with the year, while the text starts with the day and has no leading
    // zeros.
    DATE_STRUCT date{2001, 3, 5};
    EXPECT_EQ("5 - 3 - 2001", DateStructToStr(date));
    DATE_STRUCT read = StrToDateStruct("1 - 1 - 2001");
    EXPECT_EQ(2001, read.year);
    EXPECT_EQ(1, read.month);
    EXPECT_EQ(1, read.day);
    TIMESTAMP_STRUCT timestamp = StrToTimestampStruct("1 - 1 - 2001 13:5:0");
    EXPECT_EQ(13, timestamp.hour);
    EXPECT_EQ(5, timestamp.minute);
    EXPECT_EQ(0, timestamp.second);
    EXPECT_EQ("1 - 1 - 2001 13:5:0", TimestampStructToStr(timestamp));
    DATE_STRUCT part = TimestapStructToDateStruct(timestamp);
    EXPECT_EQ(2001, part.year);
    TIMESTAMP_STRUCT midnight = StrToTimestampStruct("1 - 1 - 2001");
    EXPECT_EQ(2001, midnight.year);
    // The three parts are unsigned, so their sum is 0 only if each of them is.
    EXPECT_EQ(0, midnight.hour + midnight.minute + midnight.second);
}

namespace {

class DatabaseParameters : public SqliteDatabaseTest {
protected:
    void SetUp() override {
        SqliteDatabaseTest::SetUp();
        // Done before the first parameter is added, as for each list filled in these tests.
        parameters.setByValue();
        AddToParameters(&parameters, ParameterDirection_Input, "NAAM", std::string("Klei"), 0);
        // The type of the value picks the overload: a long here, a std::string above. A double
        // goes through a function of its own that also takes the number of decimals.
        AddToParameters(&parameters, ParameterDirection_Input, "DIEPTE", 12L, 0);
        AddToParametersDouble(&parameters, ParameterDirection_Input, "DIKTE", 0.25, 2, 0);
        database.SetParameters(&parameters);
    }

    std::string log() const {
        // Opened as binary so that the CR LF line ends the tests look for are read unchanged.
        std::ifstream in(logFile(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    kzlParameterList parameters;
};

} // namespace

TEST_F(DatabaseParameters, ReadsParametersByNameIndexAndSequence) {
    EXPECT_EQ(3, database.GetAantalParameters());
    // GetParameterName counts from 1 and GetParameterIndex from 0: name 1 is NAAM, the first
    // parameter, while DIEPTE, the second, has index 1.
    EXPECT_EQ("NAAM", database.GetParameterName(1));
    EXPECT_EQ(1, database.GetParameterIndex("DIEPTE"));
    // The GetNext functions share one position, and each call moves it on whatever type it reads.
    // After the third parameter a text read gives an empty string.
    EXPECT_EQ("Klei", database.sGetNextParameter());
    EXPECT_EQ(12, database.lGetNextParameter());
    EXPECT_DOUBLE_EQ(0.25, database.dGetNextParameter());
    EXPECT_EQ("", database.sGetNextParameter());
    // MoveLast makes the last parameter the next one to be read, and MoveFirst the first.
    database.MoveLast();
    EXPECT_FLOAT_EQ(0.25f, float(database.fGetNextParameter()));
    database.MoveFirst();
    EXPECT_EQ("Klei", database.sGetNextParameter());
    EXPECT_EQ(12, database.iGetParameter("DIEPTE"));
    // -1 is what a failed search by name returns, so it gives an empty text or a null pointer
    // here.
    EXPECT_EQ("", database.GetParameter(-1));
    EXPECT_EQ(nullptr, database.GetParameterPointer(-1));
    EXPECT_EQ(0, database.IsParameterNull("NAAM"));
}

TEST_F(DatabaseParameters, WarnsAboutUnknownNamesAndIndexes) {
    // One answer for each of the two boxes the test expects.
    platform::RecordingMessageSink sink{platform::AnswerOk, platform::AnswerOk};
    database.SetMessageSink(&sink);
    database.SetErrorsInMessageboxes(1);
    EXPECT_EQ("", database.GetParameterName(0));
    // Names are compared with case, so "naam" does not find NAAM.
    EXPECT_EQ(-1, database.GetParameterIndex("naam"));
    // The sink is local to this test while the database lives on until TearDown, so it is detached
    // first.
    database.SetMessageSink(nullptr);
    ASSERT_EQ(2u, sink.boxes().size());
    EXPECT_EQ("SetManager WARNING:\nParameter Name on index 0 not found!", sink.boxes()[0].text);
    EXPECT_EQ("SetManager WARNING:\nParameter index on name naam not found!", sink.boxes()[1].text);
}

TEST_F(DatabaseParameters, BuildsTheCallTextFromTheParameters) {
    struct Case {
        const char* firstName;
        int count;
        const char* call;
    } cases[] = {
        {"A", 3, "{CALL P(?,?,?) }"},
        {" return_value ", 3, "{ ? = CALL P(?,?) }"},
        {"A", 0, "{CALL P() }"},
    };
    // A first parameter named return_value, blanks around it aside, takes the result: it moves in
    // front of CALL and leaves one mark fewer between the brackets. Three parameters then give "{
    // ? = CALL P(?,?) }".
    for (const Case& c : cases) {
        kzlParameterList list;
        list.setByValue();
        for (int i = 0; i < c.count; ++i)
            AddToParameters(&list, ParameterDirection_Input, i == 0 ? c.firstName : "B", 1L, 0);
        database.SetParameters(&list);
        std::string messages;
        // SQLite has no stored procedures: the call fails and is logged with its text.
        EXPECT_EQ(0, database.RunStoredProcedure(" P ", 0, &messages, 0));
        // The tab before and the line end after it make this match the complete field. The log
        // grows with each case, but the three call texts differ, so an earlier one cannot match.
        EXPECT_NE(std::string::npos, log().find(std::string("\tStatement=") + c.call + "\r\n"))
            << log();
        EXPECT_EQ(0u, messages.find("State: ")) << messages;
    }
}

TEST_F(DatabaseParameters, RunsACallEscapeUnchanged) {
    std::string messages;
    // Text that is already a call escape keeps its lower case and its blanks, and no marks are
    // made from the three parameters in the list.
    EXPECT_EQ(0, database.RunStoredProcedure("{call Q(?, ?, ?)}", 0, &messages, 0));
    EXPECT_NE(std::string::npos, log().find("\tStatement={call Q(?, ?, ?)}\r\n")) << log();
    EXPECT_EQ(0u, log().find("SP Error\tClass=kzlClass_Database\tFunction=RunStoredProcedure"
                             "\tMessage=State: "));
}

// A procedure with a text parameter that was refused is not run.
TEST_F(DatabaseParameters, RefusesToRunWithATextTooLongForItsParameter) {
    // This text is longer than a parameter may hold, so the parameter is added in a refused state.
    AddToParameters(&parameters, ParameterDirection_Input, "LANG",
                    std::string(kzlClass_Parameter::textBufferSize, 'x'), 0);
    database.SetParameters(&parameters);
    std::string messages;
    EXPECT_EQ(0, database.RunStoredProcedure("P", 0, &messages, 0));
    // 22001 is the SQL state for text that is too long. The message names the parameter, so the
    // user can find the value.
    EXPECT_EQ(0u, messages.find("State: 22001 - ")) << messages;
    EXPECT_NE(std::string::npos, messages.find("LANG")) << messages;
    // The call text is logged with a mark for the refused parameter too, although the procedure is
    // not run.
    EXPECT_NE(std::string::npos, log().find("\tStatement={CALL P(?,?,?,?) }\r\n")) << log();
}

TEST(ParameterList, AddsTypedParametersAsText) {
    kzlParameterList list;
    list.setByValue();
    platform::OleDate july4 = platform::OleDate::fromParts(2003, 7, 4, 9, 5, 0);
    // The number after the date says whether its time is kept: 1 gives 9:5:0, while 0 gives 0:0:0
    // in the next line. The last number is the null mark.
    AddToParameters(&list, ParameterDirection_Input, "met tijd", &july4, 1, 0);
    AddToParameters(&list, ParameterDirection_Input, "zonder tijd", &july4, 0, 0);
    AddToParameters(&list, ParameterDirection_Input, "leeg", &july4, 1, 1);
    AddToParametersChar(&list, ParameterDirection_Input, "teken", 'x', 0);
    AddToParametersDouble(&list, ParameterDirection_Output, "getal", 2.5, 3, 0);
    EXPECT_EQ("4 - 7 - 2003 9:5:0", sGetFromParameters(&list, "met tijd"));
    EXPECT_EQ("4 - 7 - 2003 0:0:0", sGetFromParameters(&list, "zonder tijd"));
    EXPECT_EQ(1, nullGetFromParameters(&list, "leeg"));
    EXPECT_EQ(ParameterType_DateTime, list.GetAt(list.FindIndex(2))->GetType());
    EXPECT_EQ('x', cGetFromParameters(&list, "teken"));
    EXPECT_EQ(ParameterType_Char, list.GetAt(list.FindIndex(3))->GetType());
    // The 3 given with the value is its number of decimals.
    EXPECT_EQ("2.500", sGetFromParameters(&list, "getal"));
    // The ids count from 1 in the order of adding, so the fifth parameter has 5.
    EXPECT_EQ(5u, list.GetTail()->get_store_and_load_id());
    platform::OleDate read;
    oGetFromParameters(&list, "met tijd", &read);
    // The parameter holds 9:5:0, but the date read from it has no time.
    EXPECT_EQ(platform::OleDate::fromParts(2003, 7, 4), read);
}

TEST(ParameterList, ReadsByExactNameAndGivesDefaultsForUnknownOnes) {
    kzlParameterList list;
    list.setByValue();
    AddToParameters(&list, ParameterDirection_Input, "p", 1L, 0);
    // A second parameter may have the same name. Searches find the first, so "p" gives index 0 and
    // value 1.
    AddToParameters(&list, ParameterDirection_Input, "p", 2L, 0);
    AddToParameters(&list, ParameterDirection_Input, "vlag", std::string(" ja "), 0);
    EXPECT_EQ(0, GetIndexFromParameters(&list, "p"));
    EXPECT_EQ(-1, GetIndexFromParameters(&list, "P"));
    EXPECT_EQ(-1, GetIndexFromParameters(nullptr, "p"));
    EXPECT_EQ(1, lGetFromParameters(&list, "p"));
    EXPECT_EQ(1, iGetFromParameters(&list, "p"));
    // A text counts as true when it says "ja", also with blanks around it.
    EXPECT_EQ(1, bGetFromParameters(&list, "vlag"));
    // An unknown name gives a default for its type and not an error: '?' for a character, 0 for a
    // number, and null when asked.
    EXPECT_EQ('?', cGetFromParameters(&list, "onbekend"));
    EXPECT_EQ(0, lGetFromParameters(&list, "onbekend"));
    EXPECT_EQ(0.0, dGetFromParameters(&list, "onbekend"));
    EXPECT_EQ(1, nullGetFromParameters(&list, "onbekend"));
    EXPECT_EQ("", GetFromParameters(&list, -1));
    // The valid indexes are 0 to 2, so 3 is the first one past the end.
    EXPECT_EQ("", GetFromParameters(&list, 3));
    // Starts as a real date, so the check shows that an unknown name sets it to null.
    platform::OleDate read = platform::OleDate::fromParts(2000, 1, 1);
    oGetFromParameters(&list, "onbekend", &read);
    EXPECT_TRUE(read.isNull());
    EmptyParameterList(&list);
    EXPECT_EQ(1, list.IsEmpty());
    // Emptying a list that is already empty has to work as well.
    EmptyParameterList(&list);
}
