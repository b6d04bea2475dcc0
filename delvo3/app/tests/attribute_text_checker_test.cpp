/*
 * Tests the checker of attribute texts in its two modes: ControleerTekst, which goes over a whole
 * text, and OnChangeTekst, which reacts to the character just typed. Both work on m_sTekst in
 * place, so a test sets the text and the flags first, makes the call, and then reads back the
 * text, the messages and the returned caret. The tests share one method definition, written to a
 * temporary file and loaded anew for each test.
 */
#include "delvo3/app/attribute_text_checker.h"
#include "delvo3/model/tests/method_text.h"

#include "tools/testsupport/temporary_folder.h"

#include <gtest/gtest.h>

namespace delvo3 {
namespace {

// One object level holding every value type the checker knows.
std::unique_ptr<cBeschrijvingsMethode> Methode(const testsupport::TemporaryFolder& map) {
    // The cases lean on these domains: "@3" gives T the limit of 3 characters that "abcd" exceeds,
    // and "0;" makes N a code that refuses a value. G.M and G.K belong to the group G, and a text
    // names them without the prefix, as in G=[K=1]. The order of the entries matters as well,
    // because the messages of a full check are expected in it.
    return test::LeesMethode(map.file("m.abm").string(),
                             test::ObjectDeel("Test", "NR",
                                              {{"0", "0;", "1,1"},
                                               {"NR", "@20;"},
                                               {"N", "0;"},
                                               {"I", "@INTEGER;"},
                                               {"IP", "@INTEGERPOS;"},
                                               {"R", "@REAL;"},
                                               {"RP", "@REALPOS;"},
                                               {"DAT", "@DATUM;"},
                                               {"T", "@3;"},
                                               {"GS", "Z 'zand';K 'klei';"},
                                               {"DT", "@DATUMTIJD;"},
                                               {"DU", "@TIJDSDUUR;"},
                                               {"G", "@KENMERKGROEP;"},
                                               {"G.M", "@5;"},
                                               {"G.K", "@INTEGER;"}}) +
                                 test::GroepDeel(test::VasteGroep("BESCHR"), {{"0", "0;", "1,1"}},
                                                 {{"0", "0;", "1,1"}}, {{"0", "0;", "1,1"}}));
}

// One text with the result expected from a full check. uitvoer is compared for refused texts too,
// since a text can be rewritten and still fail: DAT=31022000 becomes DAT=31/02/2000 and then gets
// a calendar message.
struct CheckCase {
    const char* naam;
    std::string invoer;
    // When true, a bare item is completed with its code: "z" becomes "GS=Z".
    bool autoKenmerk;
    std::string uitvoer;
    // The first message up to its tab; empty when the text passes.
    std::string melding;
};

// Holds no state; each case builds its own folder, method and checker in the test body, so cases
// cannot influence one another.
class AttributeTextChecker : public ::testing::TestWithParam<CheckCase> {};

TEST_P(AttributeTextChecker, ChecksAndNormalises) {
    const CheckCase& c = GetParam();
    testsupport::TemporaryFolder map;
    const auto methode = Methode(map);
    ASSERT_TRUE(methode->m_bOk) << methode->m_sFoutContext;
    // The checker gets a bare pointer while methode keeps the ownership; methode is declared
    // earlier and therefore outlives it.
    cKenmerkTekstControle controle(methode.get());
    controle.m_sTekst = c.invoer;
    controle.m_bAutoKenmerk = c.autoKenmerk;
    controle.m_bVolledigeControle = true;
    // The argument is a caret position. These cases ignore the returned caret, so 0 will do;
    // ScanCaretFollowsInsertions covers it.
    controle.ControleerTekst(0);
    EXPECT_EQ(controle.m_sTekst, c.uitvoer);
    // The verdict is read from m_bSyntaxOk and not from an empty message list, because a text that
    // passes can leave messages as well.
    EXPECT_EQ(controle.m_bSyntaxOk, c.melding.empty());
    if (!c.melding.empty()) {
        // Stops here when there is no message, since front() on an empty vector is undefined.
        ASSERT_FALSE(controle.m_Meldingen.empty());
        // Drops the tab and the "{ ... }" fragment after it; a message without a tab is compared
        // whole. Later messages are not looked at.
        EXPECT_EQ(controle.m_Meldingen.front().substr(0, controle.m_Meldingen.front().find('\t')),
                  c.melding);
    }
}

// Positive decimals are filled to three digits on both sides of the comma, so 1,5 gives 001,500,
// while 1234 is too long for that and stays. Dates end as dd/mm/yyyy: 01022000 is split into 01,
// 02 and 2000, and 2026-3-5 is turned round to 05/03/2026. A shape that is not recognised, such as
// 15.03.26, stays as typed. A repeated pair is refused, but the same code with another value
// passes. \xE9 is the single Latin-1 byte for an accented e, written as an escape so that the
// source encoding does not matter.
INSTANTIATE_TEST_SUITE_P(
    Cases, AttributeTextChecker,
    ::testing::Values(
        CheckCase{"ValueListCodeAndItemUpperCased", "gs=z", false, "GS=Z", ""},
        CheckCase{"UnknownItem", "GS=X", false, "GS=X",
                  "De waarde \"X\" is geen correcte waarde voor het kenmerk \"GS\"."},
        CheckCase{"PositiveDecimalZeroFilled", "rp=1,5", false, "RP=001,500", ""},
        CheckCase{"PositiveDecimalZero", "RP=0", false, "RP=000,000", ""},
        CheckCase{"NegativePositiveDecimal", "RP=-1", false, "RP=-1",
                  "Toegekende waarde \"-1\" aan \"RP\" is geen POSITIEVE decimale waarde."},
        CheckCase{"LongPositiveDecimalKept", "RP=1234", false, "RP=1234", ""},
        CheckCase{"DecimalPointBecomesComma", "R=1.5", false, "R=1,5", ""},
        CheckCase{"NegativeDecimalKeepsSign", "R=-2,25", false, "R=-2,25", ""},
        CheckCase{"BadDecimalShownWithPoint", "R=1,5x", false, "R=1,5x",
                  "Toegekende waarde \"1.5x\" aan \"R\" is geen correcte decimale waarde."},
        CheckCase{"BadInteger", "I=12x", false, "I=12x",
                  "Toegekende waarde \"12x\" aan \"I\" is geen correcte gehele waarde."},
        CheckCase{"NegativePositiveInteger", "IP=-3", false, "IP=-3",
                  "Toegekende waarde \"-3\" aan \"IP\" is geen POSITIEVE gehele waarde."},
        CheckCase{"DateSeparatorsInserted", "DAT=01022000", false, "DAT=01/02/2000", ""},
        CheckCase{"DateNotInCalendar", "DAT=31022000", false, "DAT=31/02/2000",
                  "Datumwaarde is niet correct."},
        CheckCase{"LeapDay", "DAT=29022000", false, "DAT=29/02/2000", ""},
        CheckCase{"MonthOutOfRange", "DAT=01132000", false, "DAT=01/13/2000",
                  "Datumwaarde maand moet tussen 1 en 12 liggen."},
        CheckCase{"ShortDateStaysAsTyped", "DAT=0102", false, "DAT=0102",
                  "Toegekende waarde \"0102\" aan \"DAT\" is geen datum (dd/mm/jjjj)."},
        CheckCase{"TwoDigitYearStaysAsTyped", "DAT=15.03.26", false, "DAT=15.03.26",
                  "Toegekende waarde \"15.03.26\" aan \"DAT\" is geen datum (dd/mm/jjjj)."},
        CheckCase{"TrailingPartRefused", "DAT=15.3.2026.1", false, "DAT=15.3.2026.1",
                  "Toegekende waarde \"15.3.2026.1\" aan \"DAT\" is geen datum (dd/mm/jjjj)."},
        CheckCase{"BlankBetweenDateAndTime", "DT=15-3-2026T8:30", false, "DT=15/03/2026-08:30", ""},
        CheckCase{"DashDate", "DAT=14-12-2026", false, "DAT=14/12/2026", ""},
        CheckCase{"OneDigitDayAndMonth", "DAT=1/2/2020", false, "DAT=01/02/2020", ""},
        CheckCase{"IsoDate", "DAT=2026-03-15", false, "DAT=15/03/2026", ""},
        CheckCase{"IsoDateOneDigitMonth", "DAT=2026-3-5", false, "DAT=05/03/2026", ""},
        CheckCase{"IsoDateTime", "DT=2026-03-15-08:30", false, "DT=15/03/2026-08:30", ""},
        CheckCase{"DashDateTime", "DT=1-2-2020-08:30", false, "DT=01/02/2020-08:30", ""},
        CheckCase{"DottedDate", "DAT=15.03.2026", false, "DAT=15/03/2026", ""},
        CheckCase{"DottedDateTime", "DT=1.2.2020-08:30", false, "DT=01/02/2020-08:30", ""},
        CheckCase{"FreeTextQuoted", "t=abc", false, "T='abc'", ""},
        CheckCase{"FreeTextTooLong", "T=abcd", false, "T='abcd'",
                  "Maximale lengte vrije tekstveld (3) overschreden."},
        CheckCase{"FreeTextWithBlank", "T='a b'", false, "T='a b'", ""},
        CheckCase{"DateTime", "DT=010220001230", false, "DT=01/02/2000-12:30", ""},
        CheckCase{"DateTimeHour", "DT=010220002530", false, "DT=01/02/2000-25:30",
                  "Tijdwaarde uur moet kleiner zijn dan 24."},
        CheckCase{"Duration", "DU=01302000", false, "DU=01:30:20.00", ""},
        CheckCase{"DurationMinute", "DU=01702000", false, "DU=01:70:20.00",
                  "Tijdwaarde minuut moet kleiner zijn dan 60."},
        CheckCase{"UnknownCode", "xx", false, "XX", "\"XX\" is geen kenmerk"},
        CheckCase{"ItemCompletedToItsCode", "z", true, "GS=Z", ""},
        CheckCase{"ValueRequired", "I", false, "I",
                  "Aan het kenmerk \"I\" moet een waarde toegekend worden."},
        CheckCase{"EmptyValue", "I=", false,
                  "I=", "Aan het kenmerk \"I\" moet een waarde toegekend worden"},
        CheckCase{"NoValueAllowed", "N=1", false, "N=1",
                  "Aan het kenmerk \"N\" mag geen waarde toegekend worden."},
        CheckCase{"LooseEquals", "I=1 =5", false, "I=1 =5", "Los '='-teken is niet toegestaan"},
        CheckCase{"GroupMembersAtTheirPlaces", "g=[m=ab k=1] i=2", false, "g=[M='ab' K=1] I=2", ""},
        CheckCase{"GroupMemberChecked", "G=[K=x]", false, "G=[K=x]",
                  "Toegekende waarde \"x\" aan \"K\" is geen correcte gehele waarde."},
        CheckCase{"NoGroup", "I=[K=1]", false, "I=[K=1]", "\"I\" is geen kenmerkgroep"},
        CheckCase{"RepeatedPair", "I=1 GS=Z I=1", false, "I=1 GS=Z I=1",
                  "De combinatie \"I=1\" komt meer dan \xE9\xE9n keer voor."},
        CheckCase{"SameCodeOtherValueLeftToRecord", "I=1 I=2", false, "I=1 I=2", ""}),
    [](const auto& info) { return std::string(info.param.naam); });

// For the tests that do not run from a table; the base class supplies folder().
class AttributeTextCheckerText : public testsupport::TemporaryFolderTest {};

TEST_F(AttributeTextCheckerText, ListsWhatTheTextAssignsInMethodOrder) {
    const auto methode = Methode(folder());
    cKenmerkTekstControle controle(methode.get());
    controle.m_sTekst = "GS=K I=4 T='ab'";
    controle.m_bVolledigeControle = true;
    controle.ControleerTekst(0);
    EXPECT_EQ(controle.m_Meldingen,
              (std::vector<std::string>{"I=4\t{ I=4 }", "T=ab\t{ T='ab' }", "GS=klei\t{ GS=K }"}));
}

TEST_F(AttributeTextCheckerText, ScanCaretFollowsInsertions) {
    const auto methode = Methode(folder());
    cKenmerkTekstControle controle(methode.get());
    controle.m_sTekst = "t=ab i=1";
    // Caret 8 is the end of the eight characters typed. The two quotes put round ab lie before it,
    // so it moves to 10, again the end of the text; upper-casing does not shift it.
    EXPECT_EQ(controle.ControleerTekst(8), 10);
    EXPECT_EQ(controle.m_sTekst, "T='ab' I=1");
}

// One text as it stands just after its last character was typed. Unlike in CheckCase, melding is
// the whole message, with the tab and the fragment.
struct LiveCase {
    const char* naam;
    std::string tekst;
    std::string uitvoer;
    // The caret expected back from OnChangeTekst, counted in the text after any change.
    int caret;
    std::string melding;
};

class AttributeTextLiveCheck : public ::testing::TestWithParam<LiveCase> {};

TEST_P(AttributeTextLiveCheck, ReactsToTheCharacterTyped) {
    const LiveCase& c = GetParam();
    testsupport::TemporaryFolder map;
    const auto methode = Methode(map);
    cKenmerkTekstControle controle(methode.get());
    controle.m_sTekst = c.tekst;
    // The caret goes in at the end of the text, right behind the character that counts as just
    // typed.
    EXPECT_EQ(controle.OnChangeTekst(static_cast<int>(c.tekst.size())), c.caret);
    EXPECT_EQ(controle.m_sTekst, c.uitvoer);
    if (c.melding.empty()) {
        // Here a text without faults leaves no messages at all, where the full check lists the
        // assignments.
        EXPECT_TRUE(controle.m_Meldingen.empty());
    } else {
        // Exactly one message is expected, and the size must be known before front() may be used.
        ASSERT_EQ(controle.m_Meldingen.size(), 1U);
        EXPECT_EQ(controle.m_Meldingen.front(), c.melding);
    }
}

// Typing "t=" adds both quotes and leaves the caret at 3, between them, with the code still in
// lower case. The blank in "t=ab " sets off the wider check: the code goes to upper case, the
// value gets its quotes, and the caret moves from 5 to 7. An unknown code is left as typed in the
// text, though its message shows it in upper case.
INSTANTIATE_TEST_SUITE_P(
    Cases, AttributeTextLiveCheck,
    ::testing::Values(LiveCase{"KnownCodeAtStart", "I=", "I=", 2, ""},
                      LiveCase{"EqualsAfterBlank", "I=1 =", "I=1 =", 5,
                               "\"=\"-teken mag alleen na kenmerk code\t{ =}"},
                      LiveCase{"SecondEquals", "I=1=", "I=1=", 4,
                               "Dubbele '=' is niet toegestaan\t{ I=1=}"},
                      LiveCase{"UnknownCode", "x=", "x=", 2, "\"X\" is geen kenmerk\t{ x=}"},
                      LiveCase{"FreeTextGetsQuotes", "t=", "t=''", 3, ""},
                      LiveCase{"BlankChecksTheText", "t=ab ", "T='ab' ", 7, ""}),
    [](const auto& info) { return std::string(info.param.naam); });

} // namespace
} // namespace delvo3
