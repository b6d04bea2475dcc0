/*
 * Runs a table of start texts through StartTekst::Ontleed and compares the three parts. The cut is
 * made at the first two commas, so later commas stay in the input text, and missing parts come
 * back empty.
 */
#include "talvenor/document/start_tekst.h"

#include <gtest/gtest.h>

namespace {

TEST(StartTekst, CutsTwoTrimmedUpperCasedNamesAndLeavesTheRestAsItStands) {
    struct Case {
        const char* tekst;
        StartTekst verwacht;
    };
    // The last case is one Latin-1 byte: \xE9 must become \xC9.
    const Case cases[] = {
        {" Standaard , Sondix.Template.1 , a.gef, b.gef ",
         {"STANDAARD", "SONDIX.TEMPLATE.1", " a.gef, b.gef "}},
        {"standaard,xml", {"STANDAARD", "XML", ""}},
        {"standaard", {"STANDAARD", "", ""}},
        {"", {"", "", ""}},
        {",,", {"", "", ""}},
        {"\xE9,b,c", {"\xC9", "B", "c"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tekst);
        const StartTekst start = StartTekst::Ontleed(c.tekst);
        EXPECT_EQ(start.profielTemplate, c.verwacht.profielTemplate);
        EXPECT_EQ(start.importTemplate, c.verwacht.importTemplate);
        EXPECT_EQ(start.invoertekst, c.verwacht.invoertekst);
    }
}

} // namespace
