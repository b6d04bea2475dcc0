/*
 * Tests the list template that numbers its elements, walks them by position, may own them, and
 * stores and loads them through an archive. A list does not delete its elements unless
 * setByValue() is called, which is why many tests can use objects on the stack. The stored form is
 * a count followed by the data of each element, which for the plain objects used here is only the
 * id.
 */
#include "velto/velto_aggregatie.h"

#include <gtest/gtest.h>

namespace {

// Counts its destructions so that ownership can be checked.
class Counted : public kzlClass_VeltoObject {
public:
    // The counter belongs to the caller and must outlive the object, since the destructor writes
    // to it.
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
    // Numbers follow the order of insertion and not the place in the list, so the new head gets 3.
    // The number 2 freed by removing b is not given out again: d gets 4, and the order is then c,
    // a, d.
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
    // Must be called before the first insertion, otherwise that element would be renumbered.
    // Duplicates are accepted: both keep 17, a lookup finds the first of them, and the next number
    // stays 1.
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
    // GetNext returns the element at p and moves p on; after the last element p is null, which
    // ends the loop.
    for (VeltoPosition p = list.GetHeadPosition(); p;)
        forward.push_back(list.GetNext(p));
    EXPECT_EQ((std::vector<kzlClass_VeltoObject*>{&a, &b, &c}), forward);
    VeltoPosition p = list.GetTailPosition();
    // GetPrev works the same way backwards: it returns c and leaves p on b.
    EXPECT_EQ(&c, list.GetPrev(p));
    EXPECT_EQ(&b, list.GetAt(p));
    EXPECT_EQ(&c, list.GetAt(list.FindIndex(2)));
    EXPECT_EQ(nullptr, list.FindIndex(3));
    EXPECT_EQ(nullptr, list.FindIndex(-1));
    // The second argument is the position after which the search starts, so a is not found behind
    // itself.
    EXPECT_EQ(nullptr, list.Find(&a, list.Find(&a)));
    EXPECT_EQ(&a, list.RemoveHead());
    EXPECT_EQ(&c, list.RemoveTail());
    // Only b is left at this point. The calls below show that an empty list answers with null.
    list.RemoveAll();
    EXPECT_EQ(1, list.IsEmpty());
    EXPECT_EQ(nullptr, list.GetHeadPosition());
    EXPECT_EQ(nullptr, list.GetHead());
    EXPECT_EQ(nullptr, list.RemoveTail());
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

    // Lives on the stack, so a list that deleted it would destroy it twice. It is declared after
    // the counter, which therefore still exists when this object is destroyed at the end of the
    // test.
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
        // SetAt hands the old element back to the caller's care, even in an owning list. The new
        // one is numbered as a fresh insertion and gets 2.
        owning.SetAt(position, new Counted(&destroyed));
        EXPECT_EQ(2u, owning.GetHead()->get_store_and_load_id());
    }
    // Only the replacement went with the list; the replaced object is deleted by hand below.
    EXPECT_EQ(1, destroyed);
    delete replaced;
}

namespace {

// Makes plain library objects for a list being loaded.
class Creator : public kzlClass_VeltoObject {
public:
    // Returns a heap object, so a list that loads through this needs setByValue() to delete it.
    kzlClass_VeltoObject* CreateNewAggregate(int classId) override {
        lastClassId = classId;
        return new kzlClass_VeltoObject;
    }
    int lastClassId = -1;
};

// Takes a list that is not const because Serialize both stores and loads, depending on the
// archive.
platform::Archive::Bytes stored(List& list) {
    platform::Archive archive = platform::Archive::storeToBuffer();
    list.Serialize(archive);
    return archive.buffer();
}

} // namespace

TEST(VeltoAggregatie, StoresCountAndIds) {
    List list;
    kzlClass_VeltoObject a, b, c;
    list.AddTail(&a);
    list.AddTail(&b);
    list.AddTail(&c);
    // Four-byte values with the low byte first: the count 3, then the ids 1, 2 and 3.
    EXPECT_EQ((platform::Archive::Bytes{3, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0}),
              stored(list));
}

TEST(VeltoAggregatie, LoadsElementsThroughItsCreator) {
    Creator creator;
    kzlClass_VeltoObject context;
    List list;
    list.setByValue();
    // The creator, the class id and the context pointer must be set before Serialize, which uses
    // them for each element it makes.
    list.SetCreator(&creator);
    list.SetClsid(7);
    list.set_store_and_load_pointer(&context);
    platform::Archive archive =
        platform::Archive::loadFromBuffer({3, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0});
    list.Serialize(archive);
    ASSERT_EQ(3, list.GetCount());
    EXPECT_EQ(7, creator.lastClassId);
    EXPECT_EQ(3u, list.GetTail()->get_store_and_load_id());
    EXPECT_EQ(&context, list.GetHead()->get_store_and_load_pointer());
    // Numbering goes on after the highest loaded id, so elements added later do not clash with
    // loaded ones.
    EXPECT_EQ(4u, list.GetNextStoreAndLoadId());
}

TEST(VeltoAggregatie, LoadsNothingForACountOfZeroOrLess) {
    Creator creator;
    // Four bytes of 0xFF are the count -1. The extra byte 9 must be left in the archive, which
    // shows that nothing after the count was read.
    for (platform::Archive::Bytes bytes : {platform::Archive::Bytes{0, 0, 0, 0, 9},
                                           platform::Archive::Bytes{0xFF, 0xFF, 0xFF, 0xFF, 9}}) {
        List list;
        list.SetCreator(&creator);
        platform::Archive archive = platform::Archive::loadFromBuffer(bytes);
        list.Serialize(archive);
        EXPECT_EQ(0, list.GetCount());
        EXPECT_EQ(1u, archive.remaining());
    }
}

TEST(VeltoAggregatie, RefusesElementsItCannotCreate) {
    // No creator is set, so the one announced element cannot be made. The load throws and adds
    // nothing to the list.
    List list;
    platform::Archive archive = platform::Archive::loadFromBuffer({1, 0, 0, 0, 1, 0, 0, 0});
    EXPECT_THROW(list.Serialize(archive), platform::ArchiveError);
    EXPECT_EQ(0, list.GetCount());
}
