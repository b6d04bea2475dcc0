/*
 * Writes one small query result in each export format and compares the text, mostly in full. The
 * two rows hold a separator, double quotes, markup characters and a NULL, so each format shows
 * what it escapes and what it leaves alone. An export reads the recordset to its end, so a second
 * one needs a new query, and the fixture keeps the latest result to close it before the manager
 * goes.
 */
#include "velto/recordset_export.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "tools/testsupport/run_program.h"
#include "velto/tests/set_manager_fixture.h"

namespace {

// A table whose values hold what every format has to escape.
class RecordsetExportTest : public SetManagerTest {
protected:
    void SetUp() override {
        SetManagerTest::SetUp();
        // By connection text: the driver manager may keep an earlier test's data sources.
        sets = std::make_unique<kzlClass_SetManager>(connectionString("MAIN"), nullptr, 1, 15, 0,
                                                     logFile().string());
        run(*sets, {"CREATE TABLE laag (naam VARCHAR(40), opm VARCHAR(40))",
                    "INSERT INTO laag VALUES ('Zand;grof', NULL)",
                    "INSERT INTO laag VALUES ('Klei \"vet\"', 'a<b & c')"});
    }
    void TearDown() override {
        // The recordset comes from this manager, so it is closed before the manager is destroyed.
        sets->CloseQuery(result);
        sets.reset();
    }

    kzlClass_Recordset* rows() {
        // Descending order puts "Zand;grof" first. The result is also stored for TearDown, so a
        // test that calls rows() again has to close the earlier one itself.
        result = sets->Query("SELECT naam, opm FROM laag ORDER BY naam DESC", 0, nullptr, 1);
        return result;
    }

    std::unique_ptr<kzlClass_SetManager> sets;
    kzlClass_EmptyRecordset* result = nullptr;
};

TEST_F(RecordsetExportTest, DelimitedTextQuotesSeparatorsQuotesAndLineBreaks) {
    // A value is quoted only if it needs it: "Zand;grof" is quoted here, but not in the
    // tab-delimited text below, where the semicolon does not separate. Quotes inside a value are
    // doubled, and NULL leaves nothing after the separator.
    EXPECT_EQ("laag\nnaam;opm\n\"Zand;grof\";\n\"Klei \"\"vet\"\"\";a<b & c\n",
              RecordSetToCSV(rows(), "laag"));
    EXPECT_EQ(1, result->IsEOF());
    // rows() is about to replace the pointer, after which this query could no longer be closed.
    sets->CloseQuery(result);
    EXPECT_EQ("\nnaam\topm\nZand;grof\t\n\"Klei \"\"vet\"\"\"\ta<b & c\n",
              RecordSetToTabDelimetered(rows(), ""));
    // Without a recordset the name line is still written.
    EXPECT_EQ("t\n", RecordSetToCSV(nullptr, "t"));
}

TEST_F(RecordsetExportTest, HtmlTableEscapesValuesAndCaptions) {
    // In the caption and width lists a tab ends each entry. "Opm" has no tab after it, so the
    // second heading stays empty, and the second column, without an entry in the widths, gets no
    // WIDTH.
    EXPECT_EQ(
        "<TABLE BGCOLOR = #FFFFFF BORDER = 1 RULES = COLS>\n<TR>\n"
        "<TD BGCOLOR = #C0C0C0 WIDTH = 40><B>Naam &amp; soort</B></TD>\n"
        "<TD BGCOLOR = #C0C0C0><B></B></TD>\n</TR>\n"
        "<TR>\n<TD>Zand;grof</TD>\n<TD></TD>\n</TR>\n"
        "<TR>\n<TD>Klei &quot;vet&quot;</TD>\n<TD>a&lt;b &amp; c</TD>\n</TR>\n</TABLE>\n",
        RecordSetToHTMLTable(rows(), "Naam & soort\tOpm", "40\t", 1, "#FFFFFF", 1, "#C0C0C0"));
    EXPECT_EQ("<TABLE BGCOLOR = x BORDER = 0 RULES = COLS>\n</TABLE>\n",
              RecordSetToHTMLTable(nullptr, "", "", 1, "x", 0, "y"));
}

TEST_F(RecordsetExportTest, HtmlRecordsWriteOneRowPerFieldAndARuleAfterEachRecord) {
    // With no captions given, the field names are used. The first row has height 0 and serves only
    // to set the two column widths, 10 and 90.
    EXPECT_EQ("<TABLE BGCOLOR = w BORDER = 2>\n<TR>\n<TD WIDTH = 10 HEIGHT = 0></TD>\n"
              "<TD WIDTH = 90 HEIGHT = 0></TD>\n</TR>\n"
              "<TR>\n<TD><B>naam</B></TD>\n<TD>Zand;grof</TD>\n</TR>\n"
              "<TR>\n<TD><B>opm</B></TD>\n<TD></TD>\n</TR>\n"
              "<TR><TD COLSPAN=2><HR\\></TD></TR>\n"
              "<TR>\n<TD><B>naam</B></TD>\n<TD>Klei &quot;vet&quot;</TD>\n</TR>\n"
              "<TR>\n<TD><B>opm</B></TD>\n<TD>a&lt;b &amp; c</TD>\n</TR>\n"
              "<TR><TD COLSPAN=2><HR\\></TD></TR>\n</TABLE>\n",
              RecordSetToHTMLRecords(rows(), "", "10\t90\t", 1, "w", 2));
}

TEST_F(RecordsetExportTest, XmlEscapesValuesAndIsWellFormed) {
    // Double quotes stay as they are, because XML allows them in the text of an element; "<" and
    // "&" are replaced.
    const std::string xml = RecordSetToXML(rows());
    EXPECT_EQ("<?xml version='1.0'?>\n<recordset>\n"
              "\t<record>\n\t\t<naam>Zand;grof</naam>\n\t\t<opm></opm>\n\t</record>\n"
              "\t<record>\n\t\t<naam>Klei \"vet\"</naam>\n\t\t<opm>a&lt;b &amp; c</opm>\n"
              "\t</record>\n</recordset>\n",
              xml);
    const auto path = scratch("export.xml");
    std::ofstream(path, std::ios::binary) << xml;
    // The text has been compared by now, so a machine without the tool skips only the check by a
    // real parser.
    if (!std::filesystem::exists("/usr/bin/xmllint"))
        GTEST_SKIP() << "xmllint is not installed";
    EXPECT_EQ(0, testsupport::runProgram({"/usr/bin/xmllint", "--noout", path.string()}));
}

TEST_F(RecordsetExportTest, DhtmlFilterListsEscapedOptions) {
    // The name f is added to the script functions and the form, giving hideAllf, filterOpf and
    // frmf. An option shows the first column and has the second as its value, so the NULL of the
    // first row becomes an empty value.
    const std::string form = RecordSetToDHTMLFilterComboBox(rows(), "toon", "verberg", "f", "");
    EXPECT_NE(std::string::npos, form.find("function hideAllf()\n{\n\tvar coll = document.all;"));
    EXPECT_NE(std::string::npos,
              form.find("<FORM NAME=frmf id=frmf>\n<SELECT NAME=f id=f onchange=filterOpf(this);>\n"
                        "<OPTION SELECTED VALUE=--->---\n<OPTION VALUE=\"\">Zand;grof\n"
                        "<OPTION VALUE=\"a&lt;b &amp; c\">Klei &quot;vet&quot;\n</SELECT>\n"
                        "</FORM>"));
    EXPECT_NE(std::string::npos,
              DHTMLPrintButton("Print \"nu\"").find("VALUE=\"Print &quot;nu&quot;\"></FORM>"));
}

} // namespace
