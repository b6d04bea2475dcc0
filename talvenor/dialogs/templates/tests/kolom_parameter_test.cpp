/*
 * Checks the text format of component parameters and the merging of stored lines with a settings
 * table. A line has six tab-separated fields; in a table parameter \r separates columns and \f
 * separates rows. KolomParameter reads and writes such lines, VoegSamen merges them, and the
 * editor functions turn the separators into tabs and newlines.
 */
#include <gtest/gtest.h>

#include "talvenor/dialogs/templates/kolom_parameter.h"

namespace {

// An analog-curve-like settings table: a plain parameter and a table
// parameter with three columns.
const char* const tabel = "2001\tLONG\t5\tDikte\tDikte van de lijn\n"
                          "2002\tLIST\rLONG\rSTRING\rLONG\t1\r2\r3\tCurven\rKolom\rNaam\rKleur\t"
                          "De curven\n"
                          "2003\tBOOL\t1\tRaster\tRaster tonen\n";

TEST(KolomParameter, MergingAppendsNewParametersAndRenewsShorterTablesKeepingValues) {
    const ComponentParameterRegels opgeslagen = {
        "Analoog\t2001\tLONG\t9\tOude naam\tOud",
        "Analoog\t2002\tLIST\rLONG\rSTRING\t7\r8\fa\rb\tCurven\rKolom\rNaam\tOud",
    };
    // 2001 is no table and stays as stored, old name included. 2002 has two stored column types
    // against three in the settings table, so its type, headings and description are renewed while
    // its value stays. 2003 is new and is appended.
    const ComponentParameterRegels samen = VoegSamen("Analoog", opgeslagen, tabel);
    ASSERT_EQ(samen.size(), 3u);
    EXPECT_EQ(samen[0], opgeslagen[0]);
    const KolomParameter curven = KolomParameter::Lees(samen[1]);
    EXPECT_EQ(curven.type, "LIST\rLONG\rSTRING\rLONG");
    EXPECT_EQ(curven.waarde, "7\r8\fa\rb");
    EXPECT_EQ(curven.WeergaveNaam(), "Curven");
    EXPECT_EQ(curven.Kolomkoppen(), "Kolom\rNaam\rKleur");
    EXPECT_EQ(curven.omschrijving, "De curven");
    EXPECT_EQ(samen[2], "Analoog\t2003\tBOOL\t1\tRaster\tRaster tonen");
}

TEST(KolomParameter, AStoredTableWithAsManyColumnsStaysAsItIs) {
    const ComponentParameterRegels opgeslagen = {
        "Analoog\t2002\tLIST\rLONG\rSTRING\rLONG\t1\tEigen\rA\rB\rC\tEigen"};
    // Both have three columns, so even the stored headings A, B and C survive.
    EXPECT_EQ(VoegSamen("Analoog", opgeslagen, tabel)[0], opgeslagen[0]);
}

TEST(KolomParameter, ALineReadsAndWritesItsSixFields) {
    const std::string regel = "Analoog\t2002\tLIST\rLONG\t1\r2\fx\ry\tCurven\rKolom\tDe curven";
    const KolomParameter parameter = KolomParameter::Lees(regel);
    EXPECT_EQ(parameter.code, 2002);
    EXPECT_TRUE(parameter.IsTabel());
    // The leading LIST marks a table and is not a column type.
    EXPECT_EQ(parameter.KolomTypen(), "LONG");
    EXPECT_EQ(parameter.Regel(), regel);
}

TEST(KolomParameter, TableValuesRoundTripThroughTheEditorText) {
    const std::string waarde = "1\r2\f3\r4";
    // Each \r becomes a tab and each \f a newline, giving two rows of two cells.
    EXPECT_EQ(NaarTabelEditor(waarde), "1\t2\n3\t4");
    EXPECT_EQ(VanTabelEditor(NaarTabelEditor(waarde)), waarde);
    // Rows of an older, shorter column list are filled with empty cells.
    EXPECT_EQ(TabelTekst(TabelRijen("1\t2\n3\t4"), 3), "1\t2\t\n3\t4\t");
    // Cells beyond the asked number of columns are cut off.
    EXPECT_EQ(TabelTekst(TabelRijen("1\t2\t3"), 2), "1\t2");
}

} // namespace
