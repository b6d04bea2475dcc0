/*
 * Tests the checks on header texts with a small method that SetUp writes afresh for each fixture
 * test, with attributes of many value types, a group, occurrence limits and rules. The tests go
 * from the check of one value, through dates and whole token texts, to the full check of a record.
 * Reports are mostly compared in full: each line is a message, a tab, a hint between braces and a
 * line end. The full check also leaves a status in the method, which the tests read directly after
 * the call.
 */
#include "delvo3/description/attribute_set.h"
#include "delvo3/description/record.h"
#include "delvo3/description/value_checks.h"
#include "delvo3/model/tests/method_text.h"

#include "tools/testsupport/temporary_folder.h"

#include <gtest/gtest.h>

namespace delvo3 {
namespace {

// Without a tab, find gives npos and substr returns the whole text, so an empty message stays
// empty.
std::string zonderHint(const std::string& melding) {
    return melding.substr(0, melding.find('\t'));
}

class ValueChecks : public testsupport::TemporaryFolderTest {
protected:
    void SetUp() override {
        // An entry gives code, domain, occurrences and rule in that order, and later ones may be
        // left out. The limits matter to the tests below: G.a may occur twice at most, M needs two
        // or three, and S has a rule whose message is an assignment.
        methode = test::LeesMethode(
            folder().file("t.abm").string(),
            test::ObjectDeel("T", "NR",
                             {{"0", "0;", "1,1"},
                              {"NR", "@20;"},
                              {"N", "0;"},
                              {"I"},
                              {"P", "@INTEGERPOS;"},
                              {"D", "@REAL;"},
                              {"DP", "@REALPOS;"},
                              {"DT", "@DATUM;"},
                              {"DTT", "@DATUMTIJD;"},
                              {"TD", "@TIJDSDUUR;"},
                              {"T", "@5;"},
                              {"L", "Z 'zand';K 'klei';"},
                              {"G", "@KENMERKGROEP;"},
                              {"G.a", "@INTEGER;", "0,2"},
                              {"G.b"},
                              {"M", "@INTEGER;", "2,3"},
                              {"A", "@INTEGER;", "0,1", "if (A=1) B=2 'B moet 2 zijn'."},
                              {"B", "@INTEGER;", "0,1"},
                              {"Q", "@INTEGER;", "0,1", "$B."},
                              {"S", "@INTEGER;", "0,1", "if (S=1) B=5 'B:=5'."}}));
        ASSERT_TRUE(methode->m_bOk) << methode->m_nStatus << " " << methode->m_sFoutContext;
    }

    // Takes the text by value, so what a rule writes into the record is lost to the caller; the
    // test of assignments calls CheckKopGegevens itself. The key ends in a blank because the two
    // texts are joined without one.
    std::string check(std::string tekst, const std::string& sleutel = "NR=B1 ") {
        return methode->CheckKopGegevens(sleutel, tekst, 1, kNiveauObject, nullptr, false);
    }

    std::unique_ptr<cBeschrijvingsMethode> methode;
};

TEST_F(ValueChecks, EachTypeReportsItsOwnMessage) {
    const struct {
        const char* code;
        const char* waarde;
        const char* melding;
    } gevallen[] = {
        {"X", "1", "\"X\" is geen kenmerk"},
        {"N", "1", "Aan het kenmerk \"N\" mag geen waarde toegekend worden"},
        {"I", "12", ""},
        {"I", "", ""},
        {"I", "-4", ""},
        {"I", "1a", "Toegekende waarde \"1a\" aan \"I\" is geen correcte gehele waarde"},
        {"I", "-", "Toegekende waarde \"-\" aan \"I\" is geen correcte gehele waarde"},
        {"P", "-3", "Toegekende waarde \"-3\" aan \"P\" is geen POSITIEVE gehele waarde"},
        {"P", "x", "Toegekende waarde \"x\" aan \"P\" is geen correcte gehele waarde"},
        {"P", "3", ""},
        {"D", "1,5", ""},
        {"D", "1.5e3", ""},
        {"D", "", ""},
        {"D", "1,5,2", "Toegekende waarde \"1,5,2\" aan \"D\" is geen correcte decimale waarde"},
        {"DP", "-0,5", "Toegekende waarde \"-0,5\" aan \"DP\" is geen POSITIEVE decimale waarde"},
        {"DP", "0", ""},
        {"DT", "15-06-2020", ""},
        {"DT", "", "Datumwaarde jaar moet tussen 1600 en 2099 liggen"},
        {"DTT", "15-06-2020-12:30", ""},
        {"DTT", "15-06-2020-25:00", "Tijdwaarde uur moet kleiner zijn dan 24"},
        {"DTT", "15-13-2020-25:00", "Datumwaarde maand moet tussen 1 en 12 liggen"},
        {"TD", "12:30", ""},
        {"T", "'abcde'", ""},
        {"T", "'abcdef'", "Maximale lengte vrije textveld (5) overschreden"},
        {"T", "''", "Het kenmerk T is een tekstveld en mag niet leeg zijn"},
        {"L", "Z", ""},
        {"L", "z", "De waarde \"z\" is geen correcte waarde voor het kenmerk \"L\""},
        {"G", "13579111317", ""},
    };
    for (const auto& geval : gevallen) {
        // The hint is cut off to keep the table short; the expectation after the loop compares one
        // message with its hint.
        EXPECT_EQ(zonderHint(methode->CheckKenmerkWaarde(geval.code, geval.waarde)), geval.melding)
            << geval.code << "=" << geval.waarde;
    }
    EXPECT_EQ(methode->CheckKenmerkWaarde("I", "1a"),
              "Toegekende waarde \"1a\" aan \"I\" is geen correcte gehele waarde\t{ I=1a }\n");
}

// A later failing test replaces the message of an earlier one: 32-13-1500 is wrong in day, month
// and year, and only the year is named. Separators are not looked at, so 01/02/2000 and 23h59
// pass, and neither is text after the tenth character of a date.
TEST(DateAndTime, LastFailingTestWins) {
    const struct {
        bool datum;
        const char* waarde;
        const char* melding;
    } gevallen[] = {
        {true, "01-02-2000", ""},
        {true, "01/02/2000", ""},
        {true, "01-13-2000", "Datumwaarde maand moet tussen 1 en 12 liggen"},
        {true, "32-13-1500", "Datumwaarde jaar moet tussen 1600 en 2099 liggen"},
        {true, "32-12-2000", "Datumwaarde dag moet tussen 1 en 31 liggen"},
        {true, "1a-02-2000", "Datumwaarde dag niet correct"},
        // "0b" reads as 0, so the range message comes last and stays.
        {true, "01-0b-2000", "Datumwaarde maand moet tussen 1 en 12 liggen"},
        {true, "01-02-20x0", "Datumwaarde jaar moet tussen 1600 en 2099 liggen"},
        {true, "01-02-2000 en meer", ""},
        // A day the month does not have, leap years counted.
        {true, "31-02-2000", "Datumwaarde is niet correct"},
        {true, "30-02-2026", "Datumwaarde is niet correct"},
        {true, "31-04-2026", "Datumwaarde is niet correct"},
        {true, "29-02-2024", ""},
        {true, "29-02-2000", ""},
        {true, "29-02-1900", "Datumwaarde is niet correct"},
        {true, "31-12-2026", ""},
        {false, "-1:30", ""},
        {false, "24:00", "Tijdwaarde uur moet kleiner zijn dan 24"},
        {false, "9:30", "Tijdwaarde niet in orde (uu:mm)"},
        {false, "12:60", "Tijdwaarde minuut moet kleiner zijn dan 60"},
        {false, "1x:30", "Tijdwaarde uur niet correct"},
        {false, "12:3x", "Tijdwaarde minuut niet correct"},
        {false, "23h59", ""},
    };
    for (const auto& geval : gevallen) {
        std::string melding;
        (geval.datum ? CheckDatum : CheckTijd)(geval.waarde, melding, "\t{ h }");
        // The hint is handed over with its tab and comes back unchanged after the message,
        // followed by a line end.
        EXPECT_EQ(melding, *geval.melding == 0 ? "" : std::string(geval.melding) + "\t{ h }\n")
            << geval.waarde;
    }
}

// The check that the full check runs on each value names the dates and
// times that no calendar has, and only those.
TEST_F(ValueChecks, ImpossibleDatesAreNamedWithTheirValueCheck) {
    EXPECT_EQ(OnmogelijkeDatums(*methode, "I=1a DT=31/02/2026 DTT=01/03/2026-24:00 T='DT=99' "
                                          "DT= DTT=15/03/2026-08:30 DT=29/02/2024"),
              "Datumwaarde is niet correct\t{ DT=31/02/2026 }\n"
              "Tijdwaarde uur moet kleiner zijn dan 24\t{ DTT=01/03/2026-24:00 }\n");
    // Hour and minute are both too high, and the minute is tested last.
    EXPECT_EQ(OnmogelijkeDatums(*methode, "DTT=20/03/2026-25:61"),
              "Tijdwaarde minuut moet kleiner zijn dan 60\t{ DTT=20/03/2026-25:61 }\n");
    EXPECT_EQ(OnmogelijkeDatums(*methode, ""), "");
    // What the whole check reports of the same value.
    EXPECT_NE(check("DT=31/02/2026").find("Datumwaarde is niet correct\t{ DT=31/02/2026 }"),
              std::string::npos);
}

TEST_F(ValueChecks, QuickCheckSplitsTokensAndAssignments) {
    EXPECT_EQ(methode->CheckKenmerkTekst("=5"), "Los '='-teken is niet toegestaan\t{ = }\n");
    EXPECT_EQ(methode->CheckKenmerkTekst("    "), "");
    // The second "=" of I=1=2 is dropped, so the value is 12. Inside quotes the "=" and the blank
    // are kept, and a=b c is just the five characters that T allows.
    EXPECT_EQ(methode->CheckKenmerkTekst("I=1=2 T='a=b c'"), "");
    EXPECT_EQ(methode->CheckKenmerkTekst("I N"),
              "Aan het kenmerk \"I\" moet een waarde toegekend worden\t{ I }\n");
    EXPECT_EQ(methode->CheckKenmerkTekst("X"), "\"X\" is geen kenmerk\t{ X }\n");
}

TEST_F(ValueChecks, FullCheckReportsOrEndsWithCodedStatus) {
    // A status other than 0 replaces the report with the status, a "$", and the name of the set
    // with the code where the check stopped. Thus X=2 yields -91$T.X and not the message about an
    // unknown attribute. Faults with status 0 are reported as text.
    const struct {
        const char* tekst;
        const char* rapport;
        int status;
    } gevallen[] = {
        {" I=1 T='a b' ", "", 0},
        {" I=1a ", "Toegekende waarde \"1a\" aan \"I\" is geen correcte gehele waarde\t{ I=1a }\n",
         0},
        {" I=1 X=2 ", "-91$T.X", -91},
        {" I=1 I=2 ", "-92$T.I", -92},
        {" M=1 ", "-93$T.M", -93},
        {" M=1 M=2 ", "", 0},
        {" T='abc ", "94$T.T", 94},
        {" G=[ a=1 a=2 a=3 ] ", "'G.a' komt teveel voor\t{ a=1 a=2 a=3 }\n", 0},
        {" G=[ a=1 a=2 ] ", "", 0},
        // A member outside its group: no file keeps it there.
        {" a=1 I=1 ",
         "\"a=1\" hoort bij de kenmerkgroep G en wordt alleen binnen G=[...] bewaard\t{ a=1 }\n",
         0},
        {" G=[a=1] I=1 ", "", 0},
        {" A=1 B=3 ", "B moet 2 zijn\t{ A=1 }\n", 0},
        {" A=2 B=3 ", "", 0},
        {" A=1 B=2 ", "", 0},
        {" Q=1 ", "Voorwaarde overtreden: \n'if () $B'\t{ Q=1 }\n", 0},
    };
    for (const auto& geval : gevallen) {
        EXPECT_EQ(check(geval.tekst), geval.rapport) << geval.tekst;
        // Read before the next case, since every full check starts by setting the status back to
        // 0.
        EXPECT_EQ(methode->m_nStatus, geval.status) << geval.tekst;
    }
}

TEST_F(ValueChecks, RuleAssignmentIsWrittenIntoTheRecordInsteadOfReported) {
    // The rule of S fails because B is missing, and its message "B:=5" holds ":=". It is therefore
    // carried out, which appends B=5 to the record text, and nothing remains to report.
    std::string tekst = " S=1";
    EXPECT_EQ(methode->CheckKopGegevens("NR=B1 ", tekst, 1, kNiveauObject, nullptr, false), "");
    EXPECT_EQ(tekst, " S=1 B=5");
    EXPECT_EQ(methode->m_nStatus, 0);
}

TEST_F(ValueChecks, GroupMemberTextIsCheckedAsOneGroup) {
    // With the last argument true, the first token G=1 names the group and the other tokens are
    // its members, so no brackets are needed.
    std::string tekst = " G=1 a=1 a=2 a=3 ";
    EXPECT_EQ(methode->CheckKopGegevens("", tekst, 1, kNiveauObject, nullptr, true),
              "'G.a' komt teveel voor\t{ a=1 a=2 a=3 }\n");
}

TEST_F(ValueChecks, GroupAsFirstTokenIsCountedToo) {
    // No blank stands before G here, so the code of the group starts at position 0.
    EXPECT_EQ(methode->CheckGroepVoorkomens("G=[a=1 a=2 a=3]"),
              "'G.a' komt teveel voor\t{ a=1 a=2 a=3 }\n");
}

TEST_F(ValueChecks, SetWithoutCodeZeroRefusesEveryObject) {
    // The full check puts a code 0 in front of an object's text and looks it up like any other
    // code, so a set without it stops at that first token.
    auto zonderNul = test::LeesMethode(folder().file("z.abm").string(),
                                       test::ObjectDeel("Z", "NR", {{"NR", "@20;"}}));
    std::string tekst = " NR='B1' ";
    EXPECT_EQ(zonderNul->CheckKopGegevens("", tekst, 1, kNiveauObject, nullptr, false), "-91$Z.0");
}

} // namespace
} // namespace delvo3
