#include "velto/velto_aggregatie.h"

#include <gtest/gtest.h>

namespace {

// Counts its destructions so that ownership can be checked.
class Counted : public kzlClass_VeltoObject {
public:
    explicit Counted(int* destroyed) : destroyed_(destroyed) {}
    ~Counted() override { ++*destroyed_; }

private:
    int* destroyed_;
};

using List = kzlClass_VeltoAggregatie<kzlClass_VeltoObject>;

} // namespace

TEST(VeltoAggregatie, NumbersInsertedElementsAndNeverReusesANumber) {
    List list;
    kzlClass_VeltoObject a, b, c, d;
    list.AddTail(&a);
    list.AddTail(&b);
    list.AddHead(&c);
    EXPECT_EQ(1u, a.get_store_and_load_id());
    EXPECT_EQ(2u, b.get_store_and_load_id());
    EXPECT_EQ(3u, c.get_store_and_load_id());
    list.RemoveAt(list.Find(&b));
    list.AddTail(&d);
    EXPECT_EQ(4u, d.get_store_and_load_id());
    EXPECT_EQ(3, list.GetCount());
    EXPECT_EQ(&c, list.GetHead());
    EXPECT_EQ(&d, list.GetTail());
}

TEST(VeltoAggregatie, KeepsIdsWhenAskedTo) {
    List list;
    list.DoNotChangeStoreAndLoadIDs();
    kzlClass_VeltoObject a, b;
    a.set_store_and_load_id(17);
    b.set_store_and_load_id(17);
    list.AddTail(&a);
    list.AddTail(&b);
    EXPECT_EQ(17u, a.get_store_and_load_id());
    EXPECT_EQ(1u, list.GetNextStoreAndLoadId());
    EXPECT_EQ(&a, list.GetElementWithStoreAndLoadId(17));
    EXPECT_EQ(nullptr, list.GetElementWithStoreAndLoadId(1));
}

TEST(VeltoAggregatie, WalksAndInsertsByPosition) {
    List list;
    kzlClass_VeltoObject a, b, c;
    VeltoPosition pa = list.AddTail(&a);
    list.InsertAfter(pa, &c);
    list.InsertBefore(list.Find(&c), &b);
    std::vector<kzlClass_VeltoObject*> forward;
    for (VeltoPosition p = list.GetHeadPosition(); p;)
        forward.push_back(list.GetNext(p));
    EXPECT_EQ((std::vector<kzlClass_VeltoObject*>{&a, &b, &c}), forward);
    VeltoPosition p = list.GetTailPosition();
    EXPECT_EQ(&c, list.GetPrev(p));
    EXPECT_EQ(&b, list.GetAt(p));
    EXPECT_EQ(&c, list.GetAt(list.FindIndex(2)));
    EXPECT_EQ(nullptr, list.FindIndex(3));
    EXPECT_EQ(nullptr, list.FindIndex(-1));
    EXPECT_EQ(nullptr, list.Find(&a, list.Find(&a)));
    EXPECT_EQ(&a, list.RemoveHead());
    EXPECT_EQ(&c, list.RemoveTail());
    list.RemoveAll();
    EXPECT_EQ(1, list.IsEmpty());
    EXPECT_EQ(nullptr, list.GetHeadPosition());
}

TEST(VeltoAggregatie, DeletesElementsOnlyWhenItOwnsThem) {
    int destroyed = 0;
    {
        List owning;
        owning.setByValue();
        owning.AddTail(new Counted(&destroyed));
        owning.AddTail(new Counted(&destroyed));
    }
    EXPECT_EQ(2, destroyed);

    Counted kept(&destroyed);
    {
        List plain;
        plain.AddTail(&kept);
    }
    {
        List referring;
        referring.setByReference();
        referring.AddTail(&kept);
        EXPECT_EQ(1, referring.ByReference());
        EXPECT_EQ(0, referring.ByValue());
    }
    EXPECT_EQ(2, destroyed);
}

TEST(VeltoAggregatie, SetAtLeavesTheReplacedElementAlive) {
    int destroyed = 0;
    auto* replaced = new Counted(&destroyed);
    {
        List owning;
        owning.setByValue();
        VeltoPosition position = owning.AddTail(replaced);
        owning.SetAt(position, new Counted(&destroyed));
        EXPECT_EQ(2u, owning.GetHead()->get_store_and_load_id());
    }
    EXPECT_EQ(1, destroyed);
    delete replaced;
}
