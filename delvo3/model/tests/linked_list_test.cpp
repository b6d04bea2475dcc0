/*
 * Checks the position rules of cLijst, a list of pointers whose positions run from 1, with short
 * lists written as strings: one letter per element. ListFixture builds such a list, owns the
 * elements and turns the list back into a string, so tables of cases can compare contents before
 * and after. Removing and clearing must leave the elements themselves alone; DeleteElements is the
 * call that destroys them.
 */
#include "delvo3/model/linked_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace delvo3 {
namespace {

struct Element {
    char naam;
};

// Builds a list of the named elements (appended in order) and reads it back.
class ListFixture {
public:
    explicit ListFixture(const std::string& namen) {
        // The list stores pointers into this vector, and growing beyond the reserved room would
        // move the elements and leave those pointers dangling. A test may therefore create at most
        // 16 elements per fixture.
        m_elementen.reserve(16);
        for (char naam : namen) {
            m_lijst.Insert(0, Maak(naam));
        }
    }
    Element* Maak(char naam) {
        m_elementen.push_back(Element{naam});
        return &m_elementen.back();
    }
    std::string Inhoud() const {
        std::string namen;
        for (int k = 1; k <= m_lijst.GetCount(); ++k) {
            namen.push_back(m_lijst.GetAt(k)->naam);
        }
        return namen;
    }
    cLijst<Element> m_lijst;

private:
    std::vector<Element> m_elementen;
};

struct InsertCase {
    std::string voor;
    int positie;
    int resultaat;
    std::string na;
};

TEST(LinkedList, InsertFollowsPositionRules) {
    // Position 0 appends; 1 up to the count inserts before the element now there, so 3 in "pqr"
    // gives "pqsr". One past the end is refused rather than taken as an append, and an empty list
    // accepts only 0. A refusal leaves the list as it was.
    const std::vector<InsertCase> cases = {
        {"", 0, kLijstGelukt, "s"},
        {"", 1, kInsertOngeldigePositie, ""},
        {"", -1, kInsertOngeldigePositie, ""},
        {"pqr", 0, kLijstGelukt, "pqrs"},
        {"pqr", 1, kLijstGelukt, "spqr"},
        {"pqr", 3, kLijstGelukt, "pqsr"},
        {"pqr", 4, kInsertOngeldigePositie, "pqr"},
        {"pqr", -1, kInsertOngeldigePositie, "pqr"},
    };
    for (const auto& c : cases) {
        ListFixture lijst(c.voor);
        EXPECT_EQ(lijst.m_lijst.Insert(c.positie, lijst.Maak('s')), c.resultaat)
            << c.voor << " at " << c.positie;
        EXPECT_EQ(lijst.Inhoud(), c.na) << c.voor << " at " << c.positie;
    }
}

struct RemoveCase {
    std::string voor;
    int positie;
    int resultaat;
    char uit;
    std::string na;
};

TEST(LinkedList, RemoveAtFollowsPositionRules) {
    // An empty list has a result code of its own, which differs from that for a position outside a
    // filled list.
    const std::vector<RemoveCase> cases = {
        {"pqr", 2, kLijstGelukt, 'q', "pr"},
        {"pqr", 3, kLijstGelukt, 'r', "pq"},
        {"pqr", 1, kLijstGelukt, 'p', "qr"},
        {"p", 1, kLijstGelukt, 'p', ""},
        {"", 1, kRemoveLegeLijst, '-', ""},
        {"pqr", 0, kRemoveOngeldigePositie, '-', "pqr"},
        {"pqr", 4, kRemoveOngeldigePositie, '-', "pqr"},
    };
    for (const auto& c : cases) {
        ListFixture lijst(c.voor);
        // Stands in for "no element": when RemoveAt refuses, the caller's pointer must still point
        // here.
        Element onaangeroerd{'-'};
        Element* uit = &onaangeroerd;
        EXPECT_EQ(lijst.m_lijst.RemoveAt(uit, c.positie), c.resultaat)
            << c.voor << " " << c.positie;
        EXPECT_EQ(uit->naam, c.uit) << c.voor << " " << c.positie;
        EXPECT_EQ(lijst.Inhoud(), c.na) << c.voor << " " << c.positie;
    }
}

TEST(LinkedList, GetAtOutsideRangeGivesNewest) {
    ListFixture lijst("pqr");
    // Any position outside 1 to 3 gives the last element, so a caller cannot use a null result to
    // detect the end of a filled list.
    const std::vector<std::pair<int, char>> cases = {{1, 'p'}, {2, 'q'}, {3, 'r'},
                                                     {4, 'r'}, {0, 'r'}, {-7, 'r'}};
    for (const auto& [positie, naam] : cases) {
        EXPECT_EQ(lijst.m_lijst.GetAt(positie)->naam, naam) << positie;
    }
}

TEST(LinkedList, EmptyListCountsZeroAndGivesNoElement) {
    cLijst<Element> lijst;
    EXPECT_EQ(lijst.GetCount(), 0);
    // With no last element to fall back on, the result is null.
    EXPECT_EQ(lijst.GetAt(1), nullptr);
    EXPECT_EQ(lijst.GetAt(0), nullptr);
}

TEST(LinkedList, RemoveAllLeavesElementsAlive) {
    ListFixture lijst("pqr");
    Element* eerste = lijst.m_lijst.GetAt(1);
    lijst.m_lijst.RemoveAll();
    EXPECT_EQ(lijst.m_lijst.GetCount(), 0);
    EXPECT_EQ(eerste->naam, 'p');
}

TEST(LinkedList, DeleteElementsDeletesFromOldestEnd) {
    // Static because a local class cannot use an automatic variable of the function around it.
    static std::string volgorde;
    struct Gevolgd {
        char naam;
        ~Gevolgd() { volgorde.push_back(naam); }
    };
    cLijst<Gevolgd> lijst;
    for (char naam : std::string("abc")) {
        lijst.Insert(0, new Gevolgd{naam});
    }
    DeleteElements(lijst);
    EXPECT_EQ(volgorde, "abc");
    EXPECT_EQ(lijst.GetCount(), 0);
}

} // namespace
} // namespace delvo3
