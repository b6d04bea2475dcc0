/*
 * Checks how the text of a rule set is split into rules, each with a condition, a consequence and
 * a message. A cVoorwaarden parses in its constructor and again in Reset, leaves the outcome in
 * m_nStatus and the rules in m_Regels. The helpers copy those rules into plain structs, so a table
 * of expected values can be compared with them. Errors in the text show up either as a status or
 * as a box in the recording sink.
 */
#include "delvo3/description/condition_rule_set.h"

#include "platform/recording_message_sink.h"

#include <gtest/gtest.h>

#include <vector>

namespace delvo3 {
namespace {

struct Regel {
    std::string conditie;
    std::string consequentie;
    std::string melding;
};

std::vector<Regel> regelsVan(const cVoorwaarden& voorwaarden) {
    std::vector<Regel> regels;
    // The rule list counts from 1, so the loop runs up to and including GetCount().
    for (int k = 1; k <= voorwaarden.m_Regels.GetCount(); ++k) {
        const cVoorwaarde* regel = voorwaarden.m_Regels.GetAt(k);
        regels.push_back({regel->m_sConditie, regel->m_sConsequentie, regel->m_sMelding});
    }
    return regels;
}

void expectRegels(const std::vector<Regel>& gekregen, const std::vector<Regel>& verwacht,
                  const std::string& tekst) {
    // The sizes must agree before the loop indexes both vectors. A failed ASSERT leaves only this
    // helper, and the calling test goes on with its next case.
    ASSERT_EQ(gekregen.size(), verwacht.size()) << tekst;
    for (std::size_t i = 0; i < verwacht.size(); ++i) {
        EXPECT_EQ(gekregen[i].conditie, verwacht[i].conditie) << tekst;
        EXPECT_EQ(gekregen[i].consequentie, verwacht[i].consequentie) << tekst;
        EXPECT_EQ(gekregen[i].melding, verwacht[i].melding) << tekst;
    }
}

// A ";" parts the rules and the first "." outside a message ends the set, even within braces. A
// ";" inside quotes or braces does not split. A comment in braces is dropped but the blanks around
// it stay, hence "A>1  " with two. Without a message the default one is built from condition and
// consequence, with "()" for an empty condition.
TEST(ConditionRules, ParsesRulesIntoConditionConsequenceAndMessage) {
    struct Case {
        std::string tekst;
        std::vector<Regel> regels;
    };
    const std::vector<Case> cases = {
        {"if (A=1) B=2 'B moet 2 zijn'.", {{"A=1", "B=2 ", "B moet 2 zijn"}}},
        {"$X.", {{"", "$X", "Voorwaarde overtreden: \n'if () $X'"}}},
        {"if (A=1) B=2.", {{"A=1", "B=2", "Voorwaarde overtreden: \n'if (A=1) B=2'"}}},
        {"if ((A+1)*2>4) $B 'x';C>1,5 'y'.", {{"(A+1)*2>4", "$B ", "x"}, {"", "C>1,5 ", "y"}}},
        {"A>1 'een; twee';B<2.",
         {{"", "A>1 ", "een; twee"}, {"", "B<2", "Voorwaarde overtreden: \n'if () B<2'"}}},
        {"A>1 {opmerking; met puntkomma} 'm'.", {{"", "A>1  ", "m"}}},
        {"A>1 {een punt. eindigt alles} 'm'.",
         {{"", "A>1 ", "Voorwaarde overtreden: \n'if () A>1 '"}}},
        {"if (A=1)B=2 'm'.", {{"A=1", "B=2 ", "m"}}},
        {".", {}},
        {";;.", {}},
        {"A>1 'm'. daarna genegeerd", {{"", "A>1 ", "m"}}},
    };
    platform::RecordingMessageSink meldingen;
    for (const auto& c : cases) {
        cVoorwaarden voorwaarden(c.tekst, "A", meldingen);
        EXPECT_EQ(voorwaarden.m_nStatus, 0) << c.tekst;
        expectRegels(regelsVan(voorwaarden), c.regels, c.tekst);
    }
    // One sink serves the whole table, so this single check covers each case above.
    EXPECT_TRUE(meldingen.boxes().empty());
}

TEST(ConditionRules, TextWithoutPointHasNoRules) {
    platform::RecordingMessageSink meldingen;
    cVoorwaarden voorwaarden("A>1 'm'", "A", meldingen);
    EXPECT_EQ(voorwaarden.m_nStatus, kVoorwaardeZonderPunt);
    EXPECT_EQ(voorwaarden.m_Regels.GetCount(), 0);
}

// The second text has a sound first rule; one unbalanced rule is enough to give the whole set the
// failing status.
TEST(ConditionRules, UnbalancedParenthesesRefuseTheRuleSet) {
    platform::RecordingMessageSink meldingen;
    for (const std::string tekst : {"if ((A=1) B=2.", "B=1;if (A=1 B=2 'm'."}) {
        cVoorwaarden voorwaarden(tekst, "A", meldingen);
        EXPECT_EQ(voorwaarden.m_nStatus, kRegelNietGemaakt) << tekst;
    }
}

TEST(ConditionRules, MissingClosingQuoteIsReportedEveryTimeTheRuleIsParsed) {
    // One answer is scripted for each parse, the constructor's and the one in Reset.
    platform::RecordingMessageSink meldingen{platform::AnswerOk, platform::AnswerOk};
    cVoorwaarden voorwaarden("if (A=1) B=2 'niet gesloten.", "A", meldingen);
    EXPECT_EQ(voorwaarden.m_nStatus, 0);
    // An unclosed message leaves the message empty and does not bring in the default text; the
    // rule itself stays usable.
    expectRegels(regelsVan(voorwaarden), {{"A=1", "B=2 ", ""}}, "open quote");
    voorwaarden.Reset("if (A=1) B=2 'niet gesloten.", "A");

    ASSERT_EQ(meldingen.boxes().size(), 2u);
    const auto& box = meldingen.boxes().front();
    EXPECT_EQ(box.text, "Fout in abm-file: ' ontbreekt.\nif (A=1) B=2 'niet gesloten");
    EXPECT_EQ(box.buttons, platform::Buttons::Ok);
}

} // namespace
} // namespace delvo3
