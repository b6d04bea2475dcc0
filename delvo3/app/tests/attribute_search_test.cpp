/*
 * Runs the attribute search over one small method and compares the hits, flattened to text rows,
 * with the expected ones. Each case writes the method to a temporary folder, loads it, then
 * searches with its own term and check boxes.
 */
#include "delvo3/app/attribute_search.h"
#include "delvo3/model/tests/method_text.h"

#include "tools/testsupport/temporary_folder.h"

#include <gtest/gtest.h>

namespace delvo3 {
namespace {

// domein must bring the ';' after each entry, as in "Z 'zand';K 'klei';"; the lone ';' line after
// the list is added here.
std::string Kenmerk(const std::string& code, const std::string& naam, const std::string& domein) {
    return "[KENMERK] " + code + "\n[KENMERK NAAM] " + naam +
           "\n[KENMERK OMSCHRIJVING] -\n[KENMERK WAARDEN] " + domein +
           "\n;\n[AANTAL VOORKOMENS] 0,1\n[KENMERK VOORWAARDE] .\n[KENMERK XPATH] /x\n"
           "[EINDE KENMERK]\n";
}

struct SearchCase {
    // Becomes part of the test name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* naam;
    std::string term;
    // The flags are, in order: code, name, description and value code.
    ZoekOpties opties;
    std::vector<std::string> rijen; // "kenmerk|waarde|omschrijving"
};

class AttributeSearch : public ::testing::TestWithParam<SearchCase> {};

TEST_P(AttributeSearch, FindsByEachCheckBox) {
    const SearchCase& c = GetParam();
    testsupport::TemporaryFolder map;
    const auto methode = test::LeesMethode(
        map.file("m.abm").string(),
        "[NAAM] Test\n[OBJECT KENMERKEN]\n[SLEUTEL] NR\n" + Kenmerk("0", "Nul", "0;") +
            Kenmerk("1", "Een", "0;") + Kenmerk("NR", "Nummer", "@20;") +
            Kenmerk("DI", "Diepte", "@INTEGER;") +
            Kenmerk("GS", "Grondsoort", "Z 'zand';K 'klei';") + "[EINDE OBJECT KENMERKEN]\n");
    ASSERT_TRUE(methode->m_bOk) << methode->m_sFoutContext;
    std::vector<std::string> rijen;
    for (const ZoekTreffer& t : ZoekKenmerken(*methode, c.term, c.opties)) {
        rijen.push_back(t.kenmerk + "|" + t.waarde + "|" + t.omschrijving);
    }
    // Order and count are compared too, so a row for 0, 1 or the key NR fails the case.
    EXPECT_EQ(rijen, c.rijen);
}

// An attribute without a value list gives one row with an empty middle field; GS, which has a
// list, gives a row per entry found.
const std::string kDiepte = "DI (Diepte)||<Gehele getallen>";

INSTANTIATE_TEST_SUITE_P(
    Cases, AttributeSearch,
    ::testing::Values(
        SearchCase{"EmptyTermListsAllButKeyAndCodesZeroAndOne",
                   "",
                   {},
                   {kDiepte, "GS (Grondsoort)|Z|zand", "GS (Grondsoort)|K|klei"}},
        SearchCase{"NameInLowerCase", "diep", {false, true, false, false}, {kDiepte}},
        SearchCase{"NameOfValueListGivesEveryEntry",
                   "grond",
                   {false, true, false, false},
                   {"GS (Grondsoort)|Z|zand", "GS (Grondsoort)|K|klei"}},
        SearchCase{"CodeOnly", "di", {true, false, false, false}, {kDiepte}},
        SearchCase{
            "DescriptionOfEntry", "klei", {false, false, true, false}, {"GS (Grondsoort)|K|klei"}},
        SearchCase{"ValueCodeOnly", "z", {false, false, false, true}, {"GS (Grondsoort)|Z|zand"}},
        SearchCase{"ValuesNeverListPlainAttributes",
                   "",
                   {false, false, false, true},
                   {"GS (Grondsoort)|Z|zand", "GS (Grondsoort)|K|klei"}},
        SearchCase{"NothingFound", "xyz", {}, {}}),
    [](const auto& info) { return std::string(info.param.naam); });

} // namespace
} // namespace delvo3
