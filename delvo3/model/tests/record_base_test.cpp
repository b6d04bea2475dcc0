/*
 * Builds a bare record to check that destroying it also destroys its two inserted children, and
 * that the flag for group-member text is raised by that text and dropped once header data is set.
 */
#include "delvo3/model/record_base.h"

#include <gtest/gtest.h>

namespace delvo3 {
namespace {

int gVernietigd = 0;

struct Kind {
    ~Kind() { ++gVernietigd; }
};

TEST(RecordBase, OwnsAndDeletesItsChildren) {
    gVernietigd = 0;
    {
        // The inner scope destroys the record before the count is read.
        cGegevensLijst<Kind> record;
        record.m_Kinderen.Insert(0, new Kind);
        record.m_Kinderen.Insert(0, new Kind);
    }
    EXPECT_EQ(gVernietigd, 2);
}

TEST(RecordBase, GroupMemberTextIsFlaggedUntilHeaderDataIsSet) {
    cGegevensLijst<Kind> record;
    EXPECT_TRUE(record.m_bOk);
    EXPECT_EQ(record.m_nStatus, 0);

    record.SetGroepLedenTekst("m=5 n=6", "G");
    EXPECT_EQ(record.GetKopGegevens(), " G=1 m=5 n=6 ");
    EXPECT_TRUE(record.m_bGroepLedenTekst);

    EXPECT_EQ(record.SetKopGegevens("A=1"), 1);
    EXPECT_EQ(record.GetKopGegevens(), "A=1");
    EXPECT_FALSE(record.m_bGroepLedenTekst);
}

} // namespace
} // namespace delvo3
