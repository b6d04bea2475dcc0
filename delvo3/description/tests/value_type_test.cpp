/*
 * Tests how a value type is read from the text of a domain: which type is recognised, which codes
 * a value list yields and how the type is described. Each test constructs cWaardeType directly
 * from a text and reads its public fields, without a file or shared state. The texts end in "#",
 * which the constructor needs: without it the type carries a status and no list entries.
 */
#include "delvo3/description/value_type.h"

#include <gtest/gtest.h>

#include <vector>

namespace delvo3 {
namespace {

TEST(ValueType, RecognisesEveryDomain) {
    struct Case {
        std::string domein;
        int type;
        int maxLengte;
        std::string omschrijving;
    };
    // Spelling decides the type. "0;" forbids a value, while "0 ;" with a blank is a value list
    // holding the code 0. Keywords are case-sensitive, so "@integer" falls back to free text with
    // length 0, just as "@" alone does.
    const std::vector<Case> cases = {
        {"0;#", kGeenToekenning, 0, "<Geen toekenning toegestaan>"},
        {"@INTEGER;#", kGeheel, 0, "<Gehele getallen>"},
        {"@INTEGERPOS;#", kGeheelPositief, 0, "<Gehele positieve getallen>"},
        {"@REAL;#", kDecimaal, 0, "<Decimale getallen>"},
        {"@REALPOS;#", kDecimaalPositief, 0, "<Decimale positieve getallen>"},
        {"@DATUM;#", kDatum, 0, "<Datum: ddmmjjjj>"},
        {"@DATUMTIJD;#", kDatumTijd, 0, "<Datum-tijd: ddmmjjjj-uumm>"},
        {"@TIJDSDUUR;#", kTijdsduur, 0, "<Tijdsduur: uummsshh>"},
        {"@KENMERKGROEP;#", kKenmerkGroep, 0, "<Dit is een kenmerkgroep>"},
        {"@40;#", kVrijeTekst, 40, "<Alfanumeriek tussen ' en ' >"},
        {"@;#", kVrijeTekst, 0, "<Alfanumeriek tussen ' en ' >"},
        {"@integer;#", kVrijeTekst, 0, "<Alfanumeriek tussen ' en ' >"},
        {"Z 'zand';#", kWaardelijst, 0, "<Waardelijst>"},
        {"0 ;#", kWaardelijst, 0, "<Waardelijst>"},
        {">GS;#", kGedeeld, 0, ""},
    };
    for (const auto& c : cases) {
        const cWaardeType type(c.domein);
        EXPECT_EQ(type.m_nType, c.type) << c.domein;
        EXPECT_EQ(type.m_nMaxLengte, c.maxLengte) << c.domein;
        EXPECT_EQ(type.m_nStatus, 0) << c.domein;
        EXPECT_EQ(type.Describe(), c.omschrijving) << c.domein;
    }
}

// Copies the entries into pairs, so that a whole list, order and length included, is compared in
// one expectation.
std::vector<std::pair<std::string, std::string>> itemsVan(const cWaardeType& type) {
    std::vector<std::pair<std::string, std::string>> items;
    for (int k = 1; k <= type.m_Items.GetCount(); ++k) {
        items.emplace_back(type.m_Items.GetAt(k)->m_sCode, type.m_Items.GetAt(k)->m_sOmschrijving);
    }
    return items;
}

TEST(ValueType, ParsesValueListEntries) {
    using Items = std::vector<std::pair<std::string, std::string>>;
    // Blanks inside a code disappear, so "Z s" becomes Zs. Text after the closing quote is
    // dropped, an entry made up of a remark in braces or of nothing yields no item, and a quote
    // left open counts as no description.
    const std::vector<std::pair<std::string, Items>> cases = {
        {"A 'x';B;#", {{"A", "x"}, {"B", "<geen omschrijving bekend>"}}},
        {"Z s 'zand, sterk siltig';#", {{"Zs", "zand, sterk siltig"}}},
        {"{alleen opmerking};K 'klei' {vet};#", {{"K", "klei"}}},
        {"{a;b}Z;#", {{"Z", "<geen omschrijving bekend>"}}}, // ";" inside braces ends the entry
        {"V 'veen;#", {{"V", "<geen omschrijving bekend>"}}},
        {"0 ;#", {{"0", "<geen omschrijving bekend>"}}},
        {"G 'grind' rest;;;#", {{"G", "grind"}}},
    };
    for (const auto& [domein, items] : cases) {
        EXPECT_EQ(itemsVan(cWaardeType(domein)), items) << domein;
    }
}

TEST(ValueType, DomainWithoutHashHasStatusAndNoItems) {
    // The type is still recognised as a value list, so a caller has to look at the status and not
    // only at the type.
    const cWaardeType type("A;B;");
    EXPECT_EQ(type.m_nStatus, kDomeinZonderHekje);
    EXPECT_EQ(type.m_nType, kWaardelijst);
    EXPECT_EQ(type.m_Items.GetCount(), 0);
}

TEST(ValueType, DescribesUnknownCodesAsEmpty) {
    cWaardeType type("@INTEGER;#");
    // The type is overwritten after construction, which shows that Describe goes by the present
    // m_nType and not by the domain text.
    type.m_nType = 12;
    EXPECT_EQ(type.Describe(), "");
}

} // namespace
} // namespace delvo3
