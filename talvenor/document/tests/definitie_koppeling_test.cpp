/*
 * Checks the links that tie an interpretation and a legend to a column width, and the definition
 * link that owns a list of them. Links are added to that list, which numbers them, then found by
 * their pair of records or taken out by address. The records themselves are shared between the
 * tests and are compared by pointer.
 */
#include "talvenor/document/definitie_koppeling.h"

#include "talvenor/document/datainterpretatie.h"
#include "talvenor/document/rorudoz.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Registry records; links tell them apart by identity only.
kzlClass_Datainterpretatie* interpretatie(int n) {
    // Static storage keeps the addresses the same for every call, which the pointer comparisons
    // rely on. The index is not checked and must be 0 to 2.
    static kzlClass_Datainterpretatie records[3];
    return &records[n];
}
kzlClass_Rorudoz* rorudoz(int n) {
    static kzlClass_Rorudoz records[3];
    return &records[n];
}

TEST(InterpretatieKoppeling, ANewLinkIsUnchangedAndEightHundredWide) {
    const kzlClass_InterpretatieKoppeling leeg;
    EXPECT_EQ(leeg.GetDatainterpretatie(), nullptr);
    EXPECT_EQ(leeg.GetRorudoz(), nullptr);
    EXPECT_EQ(leeg.GetKolomBreedte(), 800);
    EXPECT_FALSE(leeg.IsVeranderd());

    const kzlClass_InterpretatieKoppeling koppeling(interpretatie(1), rorudoz(1), 1250);
    EXPECT_EQ(koppeling.GetDatainterpretatie(), interpretatie(1));
    EXPECT_EQ(koppeling.GetRorudoz(), rorudoz(1));
    EXPECT_EQ(koppeling.GetKolomBreedte(), 1250);
    // Values given to the constructor do not count as a change.
    EXPECT_FALSE(koppeling.IsVeranderd());
}

TEST(DefinitieKoppeling, NumbersItsInterpretationLinksAsTheyAreAdded) {
    kzlClass_DefinitieKoppeling definitie;
    EXPECT_FALSE(definitie.IsVeranderd());
    EXPECT_FALSE(definitie.IsVerwijderd());
    auto& koppelingen = definitie.GetInterpretatieKoppelingen();
    koppelingen.Add(std::make_unique<kzlClass_InterpretatieKoppeling>());
    koppelingen.Add(std::make_unique<kzlClass_InterpretatieKoppeling>());
    // Numbering starts at 1, not 0.
    EXPECT_EQ(koppelingen.GetElements()[0]->GetObjectId(), 1u);
    EXPECT_EQ(koppelingen.GetElements()[1]->GetObjectId(), 2u);
}

TEST(DefinitieKoppeling, ZoekKoppelingWantsTheSameInterpretationAndLegend) {
    kzlClass_DefinitieKoppeling definitie;
    // The bare pointers are kept for the comparisons below; the list takes ownership of all four
    // in the loop.
    auto* eerste = new kzlClass_InterpretatieKoppeling(interpretatie(1), rorudoz(1), 800);
    auto* tweede = new kzlClass_InterpretatieKoppeling(interpretatie(1), rorudoz(2), 800);
    // Same pair as tweede but another width. Width plays no part in the search, so the link added
    // earlier is found.
    auto* dubbel = new kzlClass_InterpretatieKoppeling(interpretatie(1), rorudoz(2), 900);
    auto* zonderLegenda = new kzlClass_InterpretatieKoppeling(interpretatie(2), nullptr, 800);
    for (auto* koppeling : {eerste, tweede, dubbel, zonderLegenda})
        definitie.GetInterpretatieKoppelingen().Add(
            std::unique_ptr<kzlClass_InterpretatieKoppeling>(koppeling));

    EXPECT_EQ(definitie.ZoekKoppeling(interpretatie(1), rorudoz(1)), eerste);
    EXPECT_EQ(definitie.ZoekKoppeling(interpretatie(1), rorudoz(2)), tweede);
    EXPECT_EQ(definitie.ZoekKoppeling(interpretatie(2), nullptr), zonderLegenda);
    // A missing legend is matched like any other value and is no wildcard: the link without a
    // legend does not answer for legend 1.
    EXPECT_EQ(definitie.ZoekKoppeling(interpretatie(2), rorudoz(1)), nullptr);
    EXPECT_EQ(definitie.ZoekKoppeling(nullptr, nullptr), nullptr);
}

TEST(DefinitieKoppeling, RemoveKoppelingTakesOutOnlyALinkItHoldsAndKeepsItAlive) {
    kzlClass_DefinitieKoppeling definitie;
    kzlClass_InterpretatieKoppeling* gehouden = definitie.GetInterpretatieKoppelingen().Add(
        std::make_unique<kzlClass_InterpretatieKoppeling>(interpretatie(1), rorudoz(1), 800));
    // Equal in content to the held link but a separate object on the stack. Removal goes by
    // address, so this one must be refused and never end up in an owning pointer.
    kzlClass_InterpretatieKoppeling vreemd(interpretatie(1), rorudoz(1), 800);

    EXPECT_FALSE(definitie.RemoveKoppeling(&vreemd));
    EXPECT_EQ(definitie.GetInterpretatieKoppelingen().GetCount(), 1u);

    // Ownership passes to the caller, who decides how long the link lives.
    const std::unique_ptr<kzlClass_InterpretatieKoppeling> losgemaakt =
        definitie.RemoveKoppeling(gehouden);
    EXPECT_TRUE(losgemaakt);
    EXPECT_TRUE(definitie.GetInterpretatieKoppelingen().IsEmpty());
    EXPECT_EQ(losgemaakt->GetKolomBreedte(), 800) << "the removed link is not deleted";
    // The pointer is still valid because losgemaakt holds the link, but the list no longer knows
    // it, so the result is empty.
    EXPECT_FALSE(definitie.RemoveKoppeling(gehouden));
}

TEST(DefinitieKoppeling, MakesInterpretationLinksForTheirTypeAndPlainObjectsOtherwise) {
    kzlClass_DefinitieKoppeling definitie;
    const auto koppeling = definitie.CreateElement(kzlClass_InterpretatieKoppeling::elementType);
    EXPECT_NE(dynamic_cast<kzlClass_InterpretatieKoppeling*>(koppeling.get()), nullptr);
    // An element type that the definition link does not hold still yields an object, just not an
    // interpretation link.
    const auto anders = definitie.CreateElement(kzlClass_DefinitieKoppeling::elementType);
    ASSERT_NE(anders, nullptr);
    EXPECT_EQ(dynamic_cast<kzlClass_InterpretatieKoppeling*>(anders.get()), nullptr);
}

} // namespace
