/*
 * Writes a grid-line list into an archive buffer and loads the bytes into a second list through
 * the same Serialize call, with the archive deciding the direction. Each list hangs on an owner
 * whose CreateElement turns a type code into the object to be filled. One test compares name and
 * points after the round trip; the other has the owner make an object of the wrong class.
 */
#include "talvenor/document/definition_lists.h"

#include <gtest/gtest.h>

#include "platform/archive.h"

namespace {

// A holder of grid lines, as the profile is.
class GridLineOwner : public kzlClass_Object {
public:
    // Codes other than the grid-line one yield a plain base object rather than null, which the
    // refusal test relies on.
    std::unique_ptr<kzlClass_Object> CreateElement(long typeCode) override {
        if (typeCode == kzlClass_GridlijnWeergave::elementType)
            return std::make_unique<kzlClass_GridlijnWeergave>();
        return std::make_unique<kzlClass_Object>();
    }

    kzlClass_GridlijnWeergaveLijst gridLines{this, kzlClass_GridlijnWeergave::elementType};
};

TEST(GridlijnWeergaveLijst, ReadsBackItsGridLinesWithTheirPoints) {
    GridLineOwner owner;
    for (int i = 1; i <= 2; ++i) {
        auto line = std::make_unique<kzlClass_GridlijnWeergave>();
        line->SetPoints({{i, i * 10}, {i + 5, 0}});
        owner.gridLines.Add(std::move(line));
    }
    owner.gridLines.SetNaam("gridlijnen");
    platform::Archive out = platform::Archive::storeToBuffer();
    owner.gridLines.Serialize(out);

    GridLineOwner read;
    platform::Archive in = platform::Archive::loadFromBuffer(out.buffer());
    read.gridLines.Serialize(in);
    ASSERT_EQ(read.gridLines.GetCount(), 2u);
    EXPECT_EQ(read.gridLines.GetElements()[1]->GetPoints(),
              (std::vector<platform::Point>{{2, 20}, {7, 0}}));
    EXPECT_EQ(read.gridLines.GetNaam(), "gridlijnen");
}

TEST(GridlijnWeergaveLijst, RefusesAnElementTypeItsOwnerDoesNotMakeIntoGridLines) {
    GridLineOwner owner;
    owner.gridLines.Add(std::make_unique<kzlClass_GridlijnWeergave>());
    platform::Archive out = platform::Archive::storeToBuffer();
    owner.gridLines.Serialize(out);

    GridLineOwner read;
    read.gridLines.SetElementType(kzlClass_HoogteGrid::elementType);
    platform::Archive in = platform::Archive::loadFromBuffer(out.buffer());
    // For this type code the owner makes a plain object, so loading throws and the list stays
    // empty.
    EXPECT_THROW(read.gridLines.Serialize(in), platform::ArchiveError);
    EXPECT_TRUE(read.gridLines.IsEmpty());
}

} // namespace
