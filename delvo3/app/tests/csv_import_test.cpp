/*
 * Feeds CSV texts to the table reader and then carries such tables into the header data of
 * boreholes. The parameterised cases look at parsing alone, success and refusal alike. The import
 * tests pass a parsed table to ControleerKopRij, which answers with an error text or an empty
 * string, and to ImporteerKopGegevens, which changes the boreholes in place and returns a report
 * that VerslagTekst puts into words. Most of that runs on a file object that stays in memory,
 * while the last test loads, saves and reloads a real XML file.
 */
#include "delvo3/app/csv_table.h"
#include "delvo3/app/header_data_import.h"
#include "delvo3/description/description_method.h"
#include "delvo3/model/data_file.h"
#include "delvo3/model/tests/method_text.h"
#include "delvo3/model/xml_file.h"

#include "platform/recording_message_sink.h"
#include "tools/testsupport/temporary_folder.h"

#include <gtest/gtest.h>

namespace delvo3 {
namespace {

using Rijen = std::vector<std::vector<std::string>>;

// Puts the column names in front as a row of their own, so one comparison covers names and values
// and a table with a header alone still gives one row. Rows and columns count from 0. Every row is
// read up to the full column count, which is how a short row shows up with empty values.
Rijen Inhoud(const cCSVTabel& tabel) {
    Rijen rijen;
    std::vector<std::string> namen;
    for (int k = 0; k < tabel.GetAantalKolommen(); ++k) {
        namen.push_back(tabel.GetKolomNaam(k));
    }
    rijen.push_back(namen);
    for (int r = 0; r < tabel.GetAantalRijen(); ++r) {
        std::vector<std::string> rij;
        for (int k = 0; k < tabel.GetAantalKolommen(); ++k) {
            rij.push_back(tabel.GetWaarde(r, k));
        }
        rijen.push_back(rij);
    }
    return rijen;
}

struct CsvCase {
    const char* naam;
    std::string tekst;
    Rijen rijen; // the names first; empty when the file is refused
    // Compared byte for byte in Windows-1252, hence \xE9 for é. Empty means that Parse must
    // succeed, and rijen counts in that case alone.
    std::string fout;
};

class CsvTable : public ::testing::TestWithParam<CsvCase> {};

// The separator comes from the header line, where one inside quotes does not count. In a quoted
// field a doubled quote stands for one quote and CR LF becomes LF. A blank line gives no row.
// Empty names at the end drop their columns, so "NR;X;;" has two, while the empty name in "NR;;X"
// stays as a column.
TEST_P(CsvTable, ReadsQuotedFields) {
    const CsvCase& c = GetParam();
    cCSVTabel tabel("x.csv");
    std::string fout;
    // Return value and message have to agree. The fatal check keeps a table with an unexpected
    // outcome from being read below.
    ASSERT_EQ(tabel.Parse(c.tekst, &fout), c.fout.empty()) << fout;
    EXPECT_EQ(fout, c.fout);
    if (c.fout.empty()) {
        EXPECT_EQ(Inhoud(tabel), c.rijen);
    }
}

// Some literals are split, or spell C as \x43, because a hex escape in C++ takes every hex digit
// that follows it. A 0x81 from the file is kept as 0x81 plus its own code in six digits, 000081,
// so the digits 000141 behind it stay plain text. The refusal message names U+0252 in the same
// notation. With two candidate separators the message has its own order: "A,B;C" reports ';,'
// although the comma comes first in the text.
INSTANTIATE_TEST_SUITE_P(
    Cases, CsvTable,
    ::testing::Values(
        CsvCase{"Plain", "NR;X\r\nB1;1\r\nB2;2\r\n", {{"NR", "X"}, {"B1", "1"}, {"B2", "2"}}, ""},
        CsvCase{"QuotedSeparatorQuoteAndLineBreak",
                "NR;T\nB1;\"a;b \"\"c\"\"\r\nd\"\n",
                {{"NR", "T"}, {"B1", "a;b \"c\"\nd"}},
                ""},
        CsvCase{
            "TextBehindClosingQuoteKept", "NR,T\nB1,\"ab\"cd\n", {{"NR", "T"}, {"B1", "abcd"}}, ""},
        CsvCase{"UnclosedQuoteRunsToTheEnd",
                "NR;T\nB1;\"open\nB2;x",
                {{"NR", "T"}, {"B1", "open\nB2;x"}},
                ""},
        CsvCase{
            "ShortRowGivesEmptyValues", "NR\tX\tY\nB1\n\n", {{"NR", "X", "Y"}, {"B1", "", ""}}, ""},
        CsvCase{
            "TrailingSeparatorsGiveNoColumns", "NR;X;;\nB1;1;;\n", {{"NR", "X"}, {"B1", "1"}}, ""},
        CsvCase{"EmptyNameInsideKept", "NR;;X\n", {{"NR", "", "X"}}, ""},
        CsvCase{"SeparatorInQuotedHeaderIgnored", "\"N,R\";X\n", {{"N,R", "X"}}, ""},
        CsvCase{"TwoCandidates",
                "NR;X\tY\n",
                {},
                "Meer dan \xE9\xE9n mogelijk scheidingsteken gevonden: ';TAB'.\nKan bestand niet "
                "inlezen."},
        CsvCase{"CommaAfterSemicolon",
                "A,B;C\n",
                {},
                "Meer dan \xE9\xE9n mogelijk scheidingsteken gevonden: ';,'.\nKan bestand niet "
                "inlezen."},
        CsvCase{"NoSeparator",
                "NR\nB1\n",
                {},
                "Geen mogelijk scheidingsteken gevonden.\nKan bestand niet inlezen."},
        // UTF-8 read as the Windows-1252 text it spells, É’ as itself.
        CsvCase{"Utf8WithAndWithoutMark",
                "\xEF\xBB\xBFNR;T\nB1;REN\xC3\x89\xE2\x80\x99S\nB2;\xC3\x84\xC2\xB0\x43\n",
                {{"NR", "T"}, {"B1", "REN\xC9\x92S"}, {"B2", "\xC4\xB0\x43"}},
                ""},
        CsvCase{"Windows1252AsItStands",
                "NR;T\nB1;REN\xC9\x92S \xE9\n",
                {{"NR", "T"}, {"B1", "REN\xC9\x92S \xE9"}},
                ""},
        // 0x81 before six digits is U+0081 and the digits, never a carried
        // letter, in either encoding.
        CsvCase{"Windows1252MarkBeforeDigitsReadAsItself",
                "NR;T\nB1;x\x81"
                "000141y \xE9\n",
                {{"NR", "T"},
                 {"B1", "x\x81"
                        "000081000141y \xE9"}},
                ""},
        CsvCase{"Utf8MarkBeforeDigitsReadAsItself",
                "NR;T\nB1;x\xC2\x81"
                "000141y\n",
                {{"NR", "T"},
                 {"B1", "x\x81"
                        "000081000141y"}},
                ""},
        // Windows-1252 that is UTF-8 throughout reads as UTF-8: a letter it
        // cannot keep is named, nothing is changed.
        CsvCase{"Windows1252ThatSpellsUtf8",
                "NR;T\nB1;REN\xC9\x92S\n",
                {},
                "Het bestand 'x.csv' bevat tekens die Delvo niet kan bewaren (alleen "
                "Windows-1252): \x81"
                "000252 (U+0252).\nKan bestand niet inlezen."},
        // Marked as UTF-8 yet not: refused, no byte turned into "?".
        CsvCase{"MarkedUtf8ThatIsNot",
                "\xEF\xBB\xBFNR;T\nB1;REN\xC9\x92S \xE9\n",
                {},
                "Het bestand 'x.csv' begint als UTF-8, maar bevat bytes die geen UTF-8 zijn.\nKan "
                "bestand niet inlezen."}),
    [](const auto& info) { return std::string(info.param.naam); });

// A data file that stays in memory.
class GeheugenBestand : public cBestand {
public:
    using cBestand::cBestand;
    // Has to happen in this class: virtual calls made here still reach the overrides below,
    // whereas in the base destructor they would no longer do so.
    ~GeheugenBestand() override { FinishDeferredSave(); }
    bool SaveWorkFile() override { return true; }
    int Load() override { return 0; }
    // 1 stands for a successful save, the value the last test also expects from a real XML file.
    int Save() override { return 1; }
    void ChangeEvent(std::uint32_t, const std::string&, const std::string&) override {}
};

// Gives each test two boreholes that both start with X=5, so a replaced value can be told from one
// left alone.
class HeaderDataImport : public testsupport::TemporaryFolderTest {
protected:
    void SetUp() override {
        methode = test::LeesMethode(folder().file("m.abm").string(), test::Boorbeschrijving());
        // A fatal failure in SetUp keeps the test body from running on a method that was not read.
        ASSERT_TRUE(methode->m_bOk);
        bestand = std::make_unique<GeheugenBestand>(folder().file("b.xml").string(), methode.get());
        // The quotes are part of the key in the model. The CSV rows name the same objects without
        // them.
        for (const char* sleutel : {"'B1'", "'B2'"}) {
            auto* boring = new cBoring(sleutel, methode.get());
            boring->SetKopGegevens("X=5");
            bestand->AddBoring(boring);
        }
    }

    cCSVTabel Tabel(const std::string& tekst) {
        cCSVTabel tabel("x.csv");
        std::string fout;
        // ASSERT_TRUE would not compile here, as it returns without a value. After a failed parse
        // the test therefore goes on with whatever the table holds.
        EXPECT_TRUE(tabel.Parse(tekst, &fout)) << fout;
        return tabel;
    }

    // Declared before bestand because members are destroyed in reverse order: the file and its
    // boreholes were given a plain pointer to this method and must go first.
    std::unique_ptr<cBeschrijvingsMethode> methode;
    std::unique_ptr<GeheugenBestand> bestand;
};

// Case and surrounding blanks do not matter, so "nr " and " x" are accepted. Unknown codes are
// listed in column order joined by commas, with an empty name as an empty place, which is how ZZ,
// the nameless column and Q become 'ZZ,,Q'.
TEST_F(HeaderDataImport, HeaderRowIsChecked) {
    EXPECT_EQ(ControleerKopRij(Tabel("X;DAT\n"), *methode),
              "Sleutel kenmerk 'NR' ontbreekt in import bestand.");
    EXPECT_EQ(ControleerKopRij(Tabel("nr ; x;ZZ;;Q\n"), *methode),
              "Ongeldige kenmerkcodes aangetroffen:\n'ZZ,,Q'");
    EXPECT_EQ(ControleerKopRij(Tabel(" nr;x\n"), *methode), "");
}

TEST_F(HeaderDataImport, WritesValuesAndReportsUnknownKeys) {
    // Row b1 finds 'B1' despite its case, loses the blanks around 2,5 and has its date rewritten
    // with slashes. Row B2 has no value for x, which leaves X=5 standing, and its 01022000 becomes
    // the same 01/02/2000. B9 and the row without a key match no borehole.
    const cCSVTabel tabel = Tabel("nr;x;dat;NR2\n"
                                  "b1; 2,5 ;01-02-2000;\n"
                                  "B9;1;;\n"
                                  " B2 ;;01022000;\n"
                                  ";3;;\n");
    ASSERT_EQ(ControleerKopRij(Tabel("nr;x;dat\n"), *methode), "");
    const KopImportVerslag verslag = ImporteerKopGegevens(tabel, *bestand, *methode);
    EXPECT_EQ(verslag.bijgewerkt, 2);
    // Keys of skipped rows come in file order, and an empty key is reported too.
    EXPECT_EQ(verslag.overgeslagen, (std::vector<std::string>{"B9", ""}));
    const std::string b1 = bestand->FindBoring("'B1'")->GetKopGegevens();
    EXPECT_NE(b1.find("X=2,5"), std::string::npos) << b1;
    // The old value must be replaced, not joined by a second X.
    EXPECT_EQ(b1.find("X=5"), std::string::npos) << b1;
    EXPECT_NE(b1.find("DAT=01/02/2000"), std::string::npos) << b1;
    const std::string b2 = bestand->FindBoring("'B2'")->GetKopGegevens();
    EXPECT_NE(b2.find("X=5"), std::string::npos) << b2;
    EXPECT_NE(b2.find("DAT=01/02/2000"), std::string::npos) << b2;
    EXPECT_NE(VerslagTekst(verslag).find("'B9'"), std::string::npos);
}

// Rows that name one object twice would leave it the values of whichever
// came last: none of them is imported, and the report names them.
TEST_F(HeaderDataImport, RowsNamingOneObjectTwiceAreLeftOut) {
    const KopImportVerslag verslag =
        ImporteerKopGegevens(Tabel("NR;X\nb1;1\nB2;2\nB1;3\n"), *bestand, *methode);
    EXPECT_EQ(verslag.bijgewerkt, 1);
    // Compares the whole header text, to show that neither of the two rows touched it.
    EXPECT_EQ(bestand->FindBoring("'B1'")->GetKopGegevens(), "X=5");
    EXPECT_NE(bestand->FindBoring("'B2'")->GetKopGegevens().find("X=2"), std::string::npos);
    EXPECT_EQ(verslag.dubbel, (std::vector<std::string>{"'b1': regels 2, 4"}));
    EXPECT_NE(VerslagTekst(verslag).find("meer dan een regel noemt hetzelfde object"),
              std::string::npos);
}

TEST_F(HeaderDataImport, FreeTextWithBlankAndQuoteIsQuotedForTheReader) {
    const std::string pad = folder().file("q.abm").string();
    const auto tekstMethode = test::LeesMethode(
        pad, test::ObjectDeel("Q", "NR", {{"0", "0;", "1,1"}, {"NR", "@20;"}, {"OM", "@40;"}}));
    GeheugenBestand tekstBestand(folder().file("q.xml").string(), tekstMethode.get());
    tekstBestand.AddBoring(new cBoring("'B1'", tekstMethode.get()));
    // The double quotes belong to the CSV and keep the semicolon inside the value. In the header
    // data the value stands in single quotes instead, with the apostrophe doubled.
    ImporteerKopGegevens(Tabel("NR;OM\nB1;\"it's a; test\"\n"), tekstBestand, *tekstMethode);
    const std::string kop = tekstBestand.FindBoring("'B1'")->GetKopGegevens();
    EXPECT_NE(kop.find("OM='it''s a; test'"), std::string::npos) << kop;
}

class HeaderDataImportSaved : public testsupport::TemporaryFolderTest {};

TEST_F(HeaderDataImportSaved, ValuesImportedIntoAnEmptyHeaderAreSaved) {
    // An object read without header data has an empty text; the import then
    // puts its first value at the very start.
    platform::RecordingMessageSink meldingen;
    cBeschrijvingsMethode methode(SUITE_METHODS_DIR "/boorbeschrijving.abm", meldingen);
    const std::string pad =
        folder()
            .write("b.xml", "<?xml version=\"1.0\"?>\n<!--Delvo VDT: Boorbeschrijving NEN 5104-->\n"
                            "<set><pointSurvey><borehole><identification>B1</identification>"
                            "</borehole></pointSurvey></set>\n")
            .string();
    {
        // The block ends this object's life before the second one opens the same path, so what is
        // checked afterwards can only come from the saved file.
        cXMLBestand bestand(pad, &methode, "", meldingen);
        bestand.Load();
        cCSVTabel tabel("x.csv");
        // Shows that a caller who does not want the message may pass a null pointer.
        ASSERT_TRUE(tabel.Parse("BNR;XCO;YCO\nB1;155000;463000\n", nullptr));
        ASSERT_EQ(ImporteerKopGegevens(tabel, bestand, methode).bijgewerkt, 1);
        ASSERT_EQ(bestand.Save(), 1);
    }
    cXMLBestand bestand(pad, &methode, "", meldingen);
    bestand.Load();
    ASSERT_EQ(bestand.m_Kinderen.GetCount(), 1);
    // Children count from 1, unlike the rows and columns of a CSV table.
    const std::string kop = bestand.m_Kinderen.GetAt(1)->GetKopGegevens();
    EXPECT_NE(kop.find("XCO=155000"), std::string::npos) << kop;
    EXPECT_NE(kop.find("YCO=463000"), std::string::npos) << kop;
    // Covers both loads, the import and the save, since both file objects and the method were
    // given this one sink.
    EXPECT_TRUE(meldingen.boxes().empty());
}

} // namespace
} // namespace delvo3
