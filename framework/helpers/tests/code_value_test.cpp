/*
 * Checks that a value is quoted when it holds a blank or begins with an apostrophe, with inner
 * apostrophes doubled, and that reading undoes this.
 */
#include "framework/helpers/code_value.h"

#include <gtest/gtest.h>

TEST(CodeValue, QuotesWhatHoldsABlankOrBeginsWithAnApostropheAndReadsItBack) {
    const std::pair<std::string, std::string> cases[] = {
        {"Z", "Z"},
        {"de Wit", "'de Wit'"},
        {"O'Brien", "O'Brien"},
        {"'t Zand", "'''t Zand'"},
        {"'t", "'''t'"},
        {"O'Brien en Co", "'O''Brien en Co'"},
    };
    for (const auto& [value, written] : cases) {
        EXPECT_EQ(QuoteCodeValue(value), written) << value;
        if (written.front() == '\'') {
            // The added " B=1" shows that reading stops at the closing quote; the length counts
            // the quotes and doubled apostrophes.
            const QuotedCodeValue read = ReadQuotedCodeValue(written + " B=1");
            EXPECT_EQ(read.value, value);
            EXPECT_EQ(read.length, written.size());
        }
    }
}

TEST(CodeValue, AnUnclosedValueRunsToTheEnd) {
    const QuotedCodeValue read = ReadQuotedCodeValue("'de Wit X=1");
    EXPECT_EQ(read.value, "de Wit X=1");
    EXPECT_EQ(read.length, 11u);
    EXPECT_EQ(ReadQuotedCodeValue("'' B=y").value, "");
}
