/*
 * Checks the stored form of a root object and of an object list, and how the list deals with ids,
 * contexts, ownership and failed reads. Column embeds the list and is its factory, so reading a
 * record goes through CreateElement to make each Layer. Layer counts its live instances in
 * liveLayers, which shows what the list has deleted or left behind. Expected bytes come from
 * layerRecord and threeLayers; load feeds them to an object and Store gives back what an object
 * writes.
 */
#include "framework/object_list.h"

#include "platform/archive.h"
#include "tools/testsupport/archive_bytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr long layerType = 7;
// Shared by the tests of one run, so a test takes the value at its start and compares against
// that, not against zero.
int liveLayers = 0;

// An element with a record of its own after the root part.
class Layer : public kzlClass_Object {
public:
    explicit Layer(std::uint8_t code = 0) : code(code) { ++liveLayers; }
    ~Layer() override { --liveLayers; }

    // The root part goes first in both directions, and the version and code follow in the same
    // order, as the record has no field names to find them by.
    void Serialize(platform::Archive& archive) override {
        kzlClass_Object::Serialize(archive);
        if (archive.isStoring()) {
            archive << VersionRecord(2) << code;
        } else {
            std::string version;
            // The version text is read only to get past it; its value is not looked at.
            archive >> version >> code;
        }
        // Taken while the element is being stored or read, so a test can tell that the list had
        // set the contexts by then and not just afterwards.
        seenFirst = GetFirstContext();
        seenSecond = GetSecondContext();
    }

    std::uint8_t code;
    kzlClass_Object* seenFirst = nullptr;
    kzlClass_Object* seenSecond = nullptr;
};

// A container as the profile model has them: it embeds a list and makes its elements.
class Column : public kzlClass_Object {
public:
    // A code other than layerType gives a plain object, which is no Layer; the test with type 999
    // relies on this.
    std::unique_ptr<kzlClass_Object> CreateElement(long typeCode) override {
        if (typeCode == layerType)
            return std::make_unique<Layer>();
        return std::make_unique<kzlClass_Object>();
    }

    // The arguments are whether the list owns its elements, the object whose CreateElement makes
    // them, and the type code.
    kzlClass_ObjectLijst<Layer> layers{true, this, layerType};
};

using namespace archive_bytes;

// "VERSION=1", the id, "VERSION=2", the code.
Bytes layerRecord(std::uint8_t id, std::uint8_t code) {
    // Each text has its length in front: 0x09 for the nine characters of "VERSION=1". The id takes
    // four bytes, lowest first, so it sits at offsets 10 to 13 of the 25-byte record.
    return Bytes{0x09, 'V',  'E', 'R', 'S', 'I', 'O', 'N', '=', '1', id,  0x00, 0x00,
                 0x00, 0x09, 'V', 'E', 'R', 'S', 'I', 'O', 'N', '=', '2', code};
}

// The count 3 in four bytes, lowest first, then the records, then the name "Lagen" behind its
// length 5.
const Bytes threeLayers = Bytes{0x03, 0x00, 0x00, 0x00} + layerRecord(1, 0xA1) +
                          layerRecord(2, 0xA2) + layerRecord(3, 0xA3) +
                          Bytes{0x05, 'L', 'a', 'g', 'e', 'n'};

// Errors from the archive pass through to the caller, which the tests of broken records need.
void load(kzlClass_Object& object, const Bytes& bytes) {
    auto archive = platform::Archive::loadFromBuffer(bytes);
    object.Serialize(archive);
}

std::vector<std::uint8_t> codesOf(const kzlClass_ObjectLijst<Layer>& list) {
    std::vector<std::uint8_t> codes;
    for (const Layer* layer : list)
        codes.push_back(layer->code);
    return codes;
}

} // namespace

TEST(ObjectRoot, WritesVersionOneAndTheId) {
    kzlClass_Object object;
    object.SetObjectId(0x01020304);
    EXPECT_EQ((Bytes{0x09, 'V', 'E', 'R', 'S', 'I', 'O', 'N', '=', '1', 0x04, 0x03, 0x02, 0x01}),
              Store(object));
}

TEST(ObjectRoot, ReadsTheIdWhateverTheVersionText) {
    kzlClass_Object object;
    load(object, Bytes{0x03, 'X', 'Y', 'Z', 0x2A, 0x00, 0x00, 0x00});
    EXPECT_EQ(42u, object.GetObjectId());
}

TEST(ObjectList, WritesCountRecordsAndName) {
    Column column;
    // The layers get no id here. The list hands out 1, 2 and 3 as they are added, which are the
    // ids in threeLayers.
    for (std::uint8_t code : {0xA1, 0xA2, 0xA3})
        column.layers.Add(std::make_unique<Layer>(code));
    column.layers.SetNaam("Lagen");
    EXPECT_EQ(threeLayers, Store(column.layers));
}

TEST(ObjectList, ReadsElementsAndContinuesAfterTheHighestId) {
    Column column;
    load(column.layers, threeLayers);
    EXPECT_EQ((std::vector<std::uint8_t>{0xA1, 0xA2, 0xA3}), codesOf(column.layers));
    EXPECT_EQ("Lagen", column.layers.GetNaam());
    // The highest id read is 3, so the next one is 3 + 1 = 4.
    EXPECT_EQ(4u, column.layers.GetNextId());
    auto* added = new Layer;
    column.layers.Add(added);
    EXPECT_EQ(4u, added->GetObjectId());
    // Find goes by id, not by position: id 2 is the second layer, with code 0xA2.
    EXPECT_EQ(column.layers.Find(2)->code, 0xA2);
}

TEST(ObjectList, KeepsTheIdsItReadAndAHigherNextId) {
    Column column;
    // The ids in the record are 7 and 2, which ask for a next id of 8. The list already stands at
    // 10 and must not go back; the fresh list below does take 8. The highest id comes first, so
    // using the last one read would give 3.
    column.layers.SetNextId(10);
    const Bytes bytes =
        Bytes{0x02, 0x00, 0x00, 0x00} + layerRecord(7, 1) + layerRecord(2, 2) + Bytes{0x00};
    load(column.layers, bytes);
    EXPECT_EQ(10u, column.layers.GetNextId());
    EXPECT_EQ(7u, column.layers.GetElements()[0]->GetObjectId());

    Column fresh;
    load(fresh.layers, bytes);
    EXPECT_EQ(8u, fresh.layers.GetNextId());
}

TEST(ObjectList, AppendsReadElementsBehindThoseItHolds) {
    Column column;
    // This layer has id 1, as has the first record read after it; the test looks only at the codes
    // and their order.
    column.layers.Add(std::make_unique<Layer>(0x10));
    load(column.layers, threeLayers);
    EXPECT_EQ((std::vector<std::uint8_t>{0x10, 0xA1, 0xA2, 0xA3}), codesOf(column.layers));
}

TEST(ObjectList, EmptyListWritesCountAndName) {
    Column column;
    // Four bytes for the count 0 and one for the length of an empty name.
    const Bytes empty{0x00, 0x00, 0x00, 0x00, 0x00};
    EXPECT_EQ(empty, Store(column.layers));
    load(column.layers, Bytes{0x00, 0x00, 0x00, 0x00, 0x02, 'L', 'n'});
    EXPECT_TRUE(column.layers.IsEmpty());
    EXPECT_EQ("Ln", column.layers.GetNaam());
}

TEST(ObjectList, HandsItsContextsToEveryElement) {
    Column column;
    kzlClass_Object registry;
    kzlClass_Object profile;
    column.layers.SetContexts(&registry, &profile);
    column.layers.Add(std::make_unique<Layer>(1));
    Store(column.layers);
    EXPECT_EQ(&registry, column.layers.GetElements()[0]->seenFirst);
    EXPECT_EQ(&profile, column.layers.GetElements()[0]->seenSecond);

    Column reader;
    // The two contexts are swapped compared with the first list, so fixed or mixed-up values would
    // show.
    reader.layers.SetContexts(&profile, &registry);
    load(reader.layers, threeLayers);
    EXPECT_EQ(&profile, reader.layers.GetElements()[2]->seenFirst);
    EXPECT_EQ(&registry, reader.layers.GetElements()[2]->GetSecondContext());
}

TEST(ObjectList, KeepIdsLeavesIdAndNextIdAlone) {
    Column column;
    column.layers.SetKeepIds(true);
    auto layer = std::make_unique<Layer>();
    // With ids kept, Add leaves 99 in place and uses up no id, so the next id stays 1.
    layer->SetObjectId(99);
    column.layers.Add(std::move(layer));
    EXPECT_EQ(99u, column.layers.GetElements()[0]->GetObjectId());
    EXPECT_EQ(1u, column.layers.GetNextId());
}

TEST(ObjectList, DeletesOnlyTheElementsItOwns) {
    const int before = liveLayers;
    Layer borrowed;
    {
        kzlClass_ObjectLijst<Layer> references(false, nullptr, 0);
        references.Add(&borrowed);
        EXPECT_TRUE(references.Remove(&borrowed));
        EXPECT_FALSE(references.Remove(&borrowed));
        // Added again so that the list still holds the borrowed layer when it is destroyed.
        references.Add(&borrowed);
    }
    // Only borrowed has been added to the count; had the list deleted it, the count would be back
    // at before.
    EXPECT_EQ(before + 1, liveLayers);
    {
        Column column;
        column.layers.Add(std::make_unique<Layer>());
        column.layers.Add(std::make_unique<Layer>());
        EXPECT_EQ(before + 3, liveLayers);
    }
    EXPECT_EQ(before + 1, liveLayers);
}

TEST(ObjectList, NeverHoldsANullElement) {
    Column column;
    // A null pointer is dropped without using up an id.
    column.layers.Add(static_cast<Layer*>(nullptr));
    EXPECT_EQ(0u, column.layers.GetCount());
    EXPECT_EQ(1u, column.layers.GetNextId());
}

TEST(ObjectList, RejectsAnElementTypeItsFactoryDoesNotMake) {
    const int before = liveLayers;
    Column column;
    column.layers.Add(std::make_unique<Layer>(0x10));
    // Column answers type 999 with a plain object, which the list must refuse as a Layer.
    column.layers.SetElementType(999);
    try {
        load(column.layers, threeLayers);
        FAIL() << "a plain object was read into a typed list";
    } catch (const platform::ArchiveError& error) {
        EXPECT_EQ(platform::ArchiveError::Cause::badData, error.cause());
    }
    // The layer held before the failed read is still there with its id 1, so the next id is 2 and
    // one layer more than before is alive.
    EXPECT_EQ((std::vector<std::uint8_t>{0x10}), codesOf(column.layers));
    EXPECT_EQ(2u, column.layers.GetNextId());
    EXPECT_EQ(before + 1, liveLayers);

    kzlClass_ObjectLijst<Layer> withoutFactory(true, nullptr, layerType);
    EXPECT_THROW(load(withoutFactory, threeLayers), platform::ArchiveError);
}

TEST(ObjectList, RefusesAnIdAboveWhichNoNextIdIsLeft) {
    const int before = liveLayers;
    Column column;
    Bytes highest = layerRecord(0xFF, 0xA2);
    // Offsets 10 to 13 hold the id, which becomes 4294967295. One more would wrap to 0 in 32 bits.
    // The record before it is valid, so its layer has to go again too.
    std::fill(highest.begin() + 10, highest.begin() + 14, 0xFF);
    const Bytes bytes =
        Bytes{0x02, 0x00, 0x00, 0x00} + layerRecord(1, 0xA1) + highest + Bytes{0x00};
    try {
        load(column.layers, bytes);
        FAIL() << "the next id wrapped round";
    } catch (const platform::ArchiveError& error) {
        EXPECT_EQ(platform::ArchiveError::Cause::badData, error.cause());
    }
    EXPECT_TRUE(column.layers.IsEmpty());
    EXPECT_EQ(1u, column.layers.GetNextId());
    EXPECT_EQ(before, liveLayers);
}

TEST(ObjectList, LeavesItselfAsItWasWhenTheRecordIsCutShort) {
    const int before = liveLayers;
    Column column;
    // The last ten bytes are the six of the name and four of the third record, so the cut falls
    // inside its "VERSION=2" after two complete elements.
    const Bytes cut(threeLayers.begin(), threeLayers.end() - 10);
    EXPECT_THROW(load(column.layers, cut), platform::ArchiveError);
    EXPECT_TRUE(column.layers.IsEmpty());
    EXPECT_EQ(1u, column.layers.GetNextId());
    EXPECT_EQ(before, liveLayers);
}
