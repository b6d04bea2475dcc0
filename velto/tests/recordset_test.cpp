/*
 * Checks how recordsets turn stored text into typed values and how they move over rows, for the
 * forward kind that Query returns and the buffered kind that QueryToStatic returns. The database
 * tests take a manager from the SetManagerTest fixture, typically fill a table and read it through
 * both kinds, and hand the recordset back with CloseQuery. The StaticRecordset tests need no
 * database: they set the columns first, then add tab-separated rows and move over them. The last
 * test maps ODBC type codes to column kinds.
 */
#include "velto/recordset.h"

#include <gtest/gtest.h>

#include "platform/recording_message_sink.h"
#include "velto/static_recordset.h"
#include "velto/tests/recordset_cases.h"
#include "velto/tests/set_manager_fixture.h"

namespace {

using RecordsetTest = SetManagerTest;

// Every column is TEXT, so a number, date or amount read back has been converted by the getter and
// not by the database. The NULL in the last column serves the checks on missing values.
void fillGetterTable(kzlClass_SetManager& on) {
    SetManagerTest::run(on, {"CREATE TABLE v (naam TEXT, vlag TEXT, getal TEXT, datum TEXT, "
                             "bedrag TEXT, leeg TEXT)",
                             "INSERT INTO v VALUES ('Zand', 'Ja', '12,5', '2024-03-05', "
                             "'1234.5678', NULL)"});
}

// A template, so that one list of expectations runs on both recordset types. An ASSERT that fails
// here leaves this helper, not the test that called it.
template <class Result> void expectGetterValues(Result& result) {
    ASSERT_EQ(0, result.IsEOF());
    EXPECT_EQ("Zand", result.sGetMember("NAAM"));
    EXPECT_EQ(1, result.bGetMember("vlag"));
    // The decimal comma is understood: '12,5' reads as 12.5, and as a whole number it is cut to
    // 12.
    EXPECT_EQ(12, result.lGetMember("getal"));
    EXPECT_DOUBLE_EQ(12.5, result.dGetMember("getal"));
    platform::OleDate date;
    result.oGetMember("datum", &date, 0);
    EXPECT_EQ(platform::OleDate::fromParts(2024, 3, 5), date);
    // Currency counts in ten-thousandths, so 1234.5678 is 12345678 when scaled.
    EXPECT_EQ(platform::Currency::fromScaled(12345678), result.cGetMember("bedrag"));
    EXPECT_EQ("", result.sGetMember("leeg"));
    EXPECT_EQ(0, result.lGetMember("leeg"));
    EXPECT_EQ(0, result.bGetMember("leeg"));
    result.oGetMember("leeg", &date, 1);
    EXPECT_TRUE(date.isNull());
    EXPECT_EQ(1, result.IsFieldNull("leeg"));
    EXPECT_EQ(0, result.IsFieldNull("naam"));
    EXPECT_EQ(nullptr, result.GetMemberPointer("leeg"));
    // An unknown column reads as empty text, just like a NULL; the index of -1 is what tells the
    // two apart.
    EXPECT_EQ("", result.sGetMember("bestaat_niet"));
    EXPECT_EQ(-1, result.GetMemberIndex("bestaat_niet"));

    // The sequential forms read the same columns in select order.
    result.MoveFirst();
    EXPECT_EQ("Zand", result.sGetNextMember());
    EXPECT_EQ(0, result.bGetNextMember()); // only "1" is a flag here
    EXPECT_DOUBLE_EQ(12.5, result.dGetNextMember());
    result.oGetNextMember(&date, 0);
    EXPECT_EQ(platform::OleDate::fromParts(2024, 3, 5), date);
    EXPECT_EQ(platform::Currency::fromScaled(12345678), result.cGetNextMember());
    EXPECT_EQ("", result.sGetNextMember());
    // The six calls above used up the six columns, so this seventh one has no column left and
    // gives empty text.
    EXPECT_EQ("", result.sGetNextMember()); // past the last column
}

} // namespace

TEST_F(RecordsetTest, GettersReadNullFlagsDatesAndCurrencyInBothKinds) {
    auto sets = manager();
    fillGetterTable(*sets);
    kzlClass_EmptyRecordset* forward = sets->Query("SELECT * FROM v", 0, nullptr, 0);
    ASSERT_NE(nullptr, forward);
    expectGetterValues(*forward);
    sets->CloseQuery(forward);
    kzlClass_StaticRecordset* buffered = sets->QueryToStatic("SELECT * FROM v", 0, nullptr, 0);
    ASSERT_NE(nullptr, buffered);
    EXPECT_EQ(1, buffered->GetRecordCount());
    expectGetterValues(*buffered);
    sets->CloseQuery(buffered);
}

TEST_F(RecordsetTest, FindsTheLastColumnOfANameWithoutRegardToCase) {
    auto sets = manager();
    // Both columns match any spelling of the name. The later one wins: zero-based index 1, with
    // the value 2.
    kzlClass_StaticRecordset* result =
        sets->QueryToStatic("SELECT 1 AS naam, 2 AS NAAM", 0, nullptr, 1);
    ASSERT_NE(nullptr, result);
    EXPECT_EQ(1, result->GetMemberIndex("Naam"));
    EXPECT_EQ("2", result->sGetMember("naam"));
    sets->CloseQuery(result);
}

TEST_F(RecordsetTest, ReadsValuesLongerThanTheColumnBufferWhole) {
    auto sets = manager();
    // With the three bytes added below the value is 20003 bytes long. A piece lost or doubled
    // where two reads join would break the comparison.
    std::string longText(20000, 'x');
    longText += "\xe9nd"; // a Windows-1252 character beyond ASCII at the end
    run(*sets, {"CREATE TABLE lang (t TEXT)", "INSERT INTO lang VALUES ('" + longText + "')"});
    kzlClass_EmptyRecordset* forward = sets->Query("SELECT t FROM lang", 0, nullptr, 1);
    ASSERT_NE(nullptr, forward);
    EXPECT_EQ(longText, forward->sGetMember("t"));
    sets->CloseQuery(forward);
    kzlClass_StaticRecordset* buffered = sets->QueryToStatic("SELECT t FROM lang", 0, nullptr, 1);
    ASSERT_NE(nullptr, buffered);
    EXPECT_EQ(longText, buffered->sGetMember("t"));
    sets->CloseQuery(buffered);
}

TEST_F(RecordsetTest, ReadsNullLongAndWideValuesOverSeveralBlocks) {
    auto sets = manager();
    int number = 0;
    for (const recordsetcases::Case& filled : recordsetcases::cases()) {
        // A number per case gives gevallen1, gevallen2 and so on, so the rows of one case cannot
        // turn up in the next.
        const std::string table = "gevallen" + std::to_string(++number);
        for (const std::string& statement : recordsetcases::statements(filled, table))
            run(*sets, {statement});
        recordsetcases::expectRead(*sets, filled, table);
    }
}

TEST(StaticRecordset, AddRowFillsMissingPartsEmptyAndIgnoresSurplusOnes) {
    kzlClass_StaticRecordset result(nullptr, "rijen");
    // The columns come before the rows, because the parts of a row are matched to them by
    // position: the first part to a, the second to b.
    result.SetMembers({kzlClass_RecordsetMember("a", SQL_VARCHAR, 0, 0, 0, 0),
                       kzlClass_RecordsetMember("b", SQL_VARCHAR, 0, 0, 0, 0)});
    // No tab, so there is one part: a becomes "een" without the spaces around it and b stays
    // empty. The 4 comes back as the database index of the row.
    result.AddRow("  een  ", 4);
    result.AddRow("x\ty\tz", 4);
    result.MoveFirstRecord();
    EXPECT_EQ("een", result.sGetMember("a"));
    EXPECT_EQ("", result.sGetMember("b"));
    EXPECT_EQ(4, result.GetDatabaseIndex());
    result.MoveNext();
    EXPECT_EQ("x", result.sGetMember("a"));
    EXPECT_EQ("y", result.sGetMember("b"));
    // The third part, z, found no column and did not add one.
    EXPECT_EQ(2, result.GetAantalMembers());
}

TEST(StaticRecordset, MovesWrapAroundAndStopAtTheLastRow) {
    kzlClass_StaticRecordset result(nullptr, "rijen");
    result.SetMembers({kzlClass_RecordsetMember("a", SQL_VARCHAR, 0, 0, 0, 0)});
    result.AddRow("1", 1);
    result.AddRow("2", 1);
    // Record numbers start at 1. Number 3 is past the two rows, so the move ends on row 2, where
    // IsEOF is already 1 although the row can still be read.
    result.MoveToRecordNumber(3);
    EXPECT_EQ("2", result.sGetMember("a"));
    EXPECT_EQ(1, result.IsEOF());
    result.MoveNext(); // at the end: back to the first row
    EXPECT_EQ(0, result.IsEOF());
    EXPECT_EQ("1", result.sGetMember("a"));
    EXPECT_EQ(1, result.GetRecordNumber());
    result.MoveLastRecord();
    EXPECT_EQ("2", result.sGetMember("a"));
    EXPECT_EQ(2, result.GetRecordNumber());
    EXPECT_EQ(1, result.IsEOF());
}

TEST(StaticRecordset, WithoutRowsStandsAtItsEnd) {
    kzlClass_StaticRecordset result(nullptr, "leeg");
    // With no row to stand on, the move ends in a fixed state: at the end, record number 0 and
    // database index -1.
    result.MoveFirstRecord();
    EXPECT_EQ(1, result.IsEOF());
    EXPECT_EQ(0, result.GetRecordNumber());
    EXPECT_EQ(-1, result.GetDatabaseIndex());
}

TEST(StaticRecordset, CloseWarnsOnlyWithMessageBoxesOn) {
    platform::RecordingMessageSink sink{platform::AnswerOk};
    kzlClass_StaticRecordset result(nullptr, "x");
    result.SetMessageSink(&sink);
    result.SetErrorInMessageBoxes(0);
    result.Close();
    EXPECT_TRUE(sink.boxes().empty());
    result.SetErrorInMessageBoxes(1);
    result.Close();
    ASSERT_EQ(1u, sink.boxes().size());
    EXPECT_EQ("Velto: Waarschuwing! StaticRecordSet ondersteunt geen Close meer!",
              sink.boxes()[0].text);
}

TEST(ColumnType, FollowsTheOdbcSqlType) {
    // SQL_TYPE_TIMESTAMP and SQL_TIMESTAMP are different codes in ODBC, 93 and 11; only the first
    // counts as a timestamp here. Whole and decimal numbers share one kind, while SQL_DOUBLE has
    // its own.
    struct Case {
        short sqlType;
        enum_ColumnType kind;
    } cases[] = {{SQL_VARCHAR, ColumnType_Text},
                 {SQL_WLONGVARCHAR, ColumnType_Text},
                 {SQL_BIGINT, ColumnType_Number},
                 {SQL_DECIMAL, ColumnType_Number},
                 {SQL_DOUBLE, ColumnType_Float},
                 {SQL_TYPE_DATE, ColumnType_Date},
                 {SQL_TYPE_TIMESTAMP, ColumnType_Timestamp},
                 {SQL_BIT, ColumnType_Boolean},
                 {SQL_TIMESTAMP, ColumnType_Unknown},
                 {SQL_BINARY, ColumnType_Unknown}};
    for (const Case& c : cases)
        EXPECT_EQ(c.kind, SQLToVeltoDataType(c.sqlType)) << c.sqlType;
}
