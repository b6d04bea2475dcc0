/*
 * Exercises the two pattern plugins through their contract interface, as a host would: they are
 * created by ProgID from the test registry, given a rectangle, a key and tags, and then drawn or
 * serialized. Results are read from a recording context, a DXF writer's entity count or the
 * archive bytes. The last two tests go through the host wrapper, which has to recreate its
 * component when it reads an archive.
 */
#include "framework/contracts/contract_calls.h"
#include "framework/contracts/weergave_patroon_interface.h"
#include "framework/display_pattern.h"
#include "framework/dxf_writer.h"
#include "platform/archive.h"
#include "platform/components/component_loader.h"
#include "platform/recording_device_context.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

constexpr const char* sbb5ProgId = "Var5Ozizeze.WeergavePatroon.1";
constexpr const char* nenProgId = "DER5104AdiduviDazovizev.WeergavePatroon.1";

namespace tag = weergave_patroon;

class PatternPluginTest : public ::testing::Test {
protected:
    // Runs before each test, so the registry is in place before Create asks for a component.
    void SetUp() override {
        platform::ComponentLoader::setProcessRegistry(PATTERN_PLUGIN_REGISTRY);
    }

    static std::unique_ptr<IWeergavePatroonInterface> Create(const char* progId) {
        std::string error;
        auto component = CreateContractComponent<IWeergavePatroonInterface>(progId, error);
        // A non-fatal check, because ASSERT_ macros cannot be used in a function that returns a
        // value. Create can therefore return null, and callers must assert on the result before
        // using it.
        EXPECT_TRUE(component) << progId << ": " << error;
        return component;
    }
};

} // namespace

TEST_F(PatternPluginTest, BothAreMadeByProgIdAndVersionIndependentProgId) {
    for (const char* name : {sbb5ProgId, "Var5Ozizeze.WeergavePatroon", nenProgId,
                             "DER5104AdiduviDazovizev.WeergavePatroon"}) {
        EXPECT_TRUE(Create(name)) << name;
    }
}

TEST_F(PatternPluginTest, AnswerTheirNamesAndAboutTexts) {
    auto sbb5 = Create(sbb5ProgId);
    auto nen = Create(nenProgId);
    ASSERT_TRUE(sbb5 && nen);
    // getName gives two blanks here while the name tag below gives one; they are separate texts,
    // and both are pinned.
    EXPECT_EQ(sbb5->getName(), "Sbb5  Weergave");
    EXPECT_EQ(nen->getName(), "NEN 5104 Weergave");
    const auto about = GetObjText(*sbb5, tag::get_tag::aboutText);
    ASSERT_TRUE(about);
    // The two lines with their line breaks take 14 + 19 characters and the sentence 84, together
    // 117.
    EXPECT_EQ(about->size(), 117u);
    EXPECT_EQ(
        *about,
        "Sbb5 Weergave\n------------------\n"
        "Dit component geeft de lithologische symbolen gedefineerd volgens de Sbb5 norm weer.");
    EXPECT_EQ(GetObjText(*sbb5, tag::get_tag::name), "Sbb5 Weergave");
    EXPECT_EQ(GetObjText(*nen, tag::get_tag::name), "NEN 5104 Weergave");
    EXPECT_EQ(
        GetObjText(*nen, tag::get_tag::aboutText),
        "NEN 5104 Weergave\n------------------\n"
        "Dit component geeft de lithologische symbolen gedefineerd volgens de NEN 5104 norm weer.");
    // A tag without a text gives an empty result, which differs from an empty string.
    EXPECT_FALSE(GetObjText(*sbb5, 5));

    std::string name = "Mijn patroon";
    sbb5->setName(name);
    // Clearing the caller's string shows that the component keeps its own copy of the name.
    name.clear();
    EXPECT_EQ(sbb5->getName(), "Mijn patroon");
}

TEST_F(PatternPluginTest, Sbb5StoresItsRectangleAndKeyAndReadsThemBack) {
    auto sbb5 = Create(sbb5ProgId);
    ASSERT_TRUE(sbb5);
    sbb5->setRect({0, 1000, 700, 0});
    sbb5->setKey("Zs1");
    sbb5->ModifyProperties(nullptr);
    auto out = platform::Archive::storeToBuffer();
    sbb5->Serialize(out);
    // Four little-endian 32-bit numbers in the order left, top, right, bottom, then a length byte
    // and the key: 1000 is 0x03E8, stored as E8 03 00 00, and 700 is 0x02BC, stored as BC 02 00
    // 00.
    const platform::Archive::Bytes expected{0x00, 0x00, 0x00, 0x00, 0xE8, 0x03, 0x00,
                                            0x00, 0xBC, 0x02, 0x00, 0x00, 0x00, 0x00,
                                            0x00, 0x00, 0x03, 'Z',  's',  '1'};
    EXPECT_EQ(out.buffer(), expected);

    auto read = Create(sbb5ProgId);
    auto in = platform::Archive::loadFromBuffer(out.buffer());
    // The same Serialize call stores or loads, depending on how the archive was opened.
    read->Serialize(in);
    platform::RecordingDeviceContext first, second;
    sbb5->Draw(&first);
    read->Draw(&second);
    EXPECT_FALSE(first.calls().empty());
    EXPECT_EQ(first.calls().size(), second.calls().size());
}

TEST_F(PatternPluginTest, NenStoresNothing) {
    auto nen = Create(nenProgId);
    ASSERT_TRUE(nen);
    nen->setRect({0, 1000, 1000, 0});
    nen->setKey("Zs1");
    auto out = platform::Archive::storeToBuffer();
    nen->Serialize(out);
    // Not even a length is written, although rectangle and key are set, so a host has to supply
    // both again after reading.
    EXPECT_TRUE(out.buffer().empty());
}

TEST_F(PatternPluginTest, DxfTagsRouteTheDrawingThroughTheDxfTarget) {
    for (const char* progId : {sbb5ProgId, nenProgId}) {
        auto component = Create(progId);
        ASSERT_TRUE(component);
        component->setRect({0, 1000, 1000, 0});
        component->setKey("Zs1");
        component->setObj(tag::set_tag::dxfOn, nullptr);
        platform::RecordingDeviceContext behind;
        kzlClass_DXFWriter writer("unused.dxf", behind);
        component->Draw(&writer);
        EXPECT_GT(writer.GetEntityCount(), 0u) << progId;

        component->setObj(tag::set_tag::dxfOff, nullptr);
        platform::RecordingDeviceContext again;
        kzlClass_DXFWriter unused("unused.dxf", again);
        // A DXF writer is passed in both halves, so the tag and not the type of context decides:
        // with DXF off no entities are counted and the calls reach the context behind the writer.
        component->Draw(&unused);
        EXPECT_EQ(unused.GetEntityCount(), 0u) << progId;
        EXPECT_FALSE(again.calls().empty()) << progId;
    }
}

TEST_F(PatternPluginTest, NenOutlineFollowsTagOneAndSbb5IgnoresIt) {
    auto nen = Create(nenProgId);
    auto sbb5 = Create(sbb5ProgId);
    ASSERT_TRUE(nen && sbb5);
    for (auto* component : {nen.get(), sbb5.get()}) {
        component->setRect({0, 1000, 1000, 0});
        component->setKey("V");
    }
    auto firstIsOutline = [](IWeergavePatroonInterface& component) {
        platform::RecordingDeviceContext dc;
        component.Draw(&dc);
        // The outline is recognised as a rectangle in first place; the empty check must come
        // first, since a pattern may draw nothing.
        return !dc.calls().empty() && dc.calls()[0].kind == platform::DrawingCall::Kind::rectangle;
    };
    EXPECT_FALSE(firstIsOutline(*nen));
    // For NEN this tag works as a switch: the first call turns the outline on, the second turns it
    // off again.
    nen->setObj(tag::set_tag::refresh, nullptr);
    EXPECT_TRUE(firstIsOutline(*nen));
    nen->setObj(tag::set_tag::refresh, nullptr);
    EXPECT_FALSE(firstIsOutline(*nen));
    sbb5->setObj(tag::set_tag::refresh, nullptr);
    EXPECT_FALSE(firstIsOutline(*sbb5));
}

TEST_F(PatternPluginTest, Sbb5KeepsItsLayoutWhenTheRectangleComesAfterTheKey) {
    auto sbb5 = Create(sbb5ProgId);
    ASSERT_TRUE(sbb5);
    sbb5->setRect({0, 1000, 700, 0});
    sbb5->setKey("BLK");
    platform::RecordingDeviceContext before;
    sbb5->Draw(&before);
    // Width and height double after the key was set, yet the number of calls must stay equal: a
    // new rectangle alone does not refit the pattern with more or fewer elements.
    sbb5->setRect({0, 2000, 1400, 0});
    platform::RecordingDeviceContext after;
    sbb5->Draw(&after);
    EXPECT_EQ(before.calls().size(), after.calls().size());
}

TEST_F(PatternPluginTest, HostWrapperStoresTheSbb5PatternAndMakesItAgainWhenReading) {
    kzlClass_WeergavePatroon pattern(true, sbb5ProgId);
    ASSERT_TRUE(pattern.GetComponent());
    pattern.setRect({0, 1000, 700, 0});
    pattern.setKey("Zs1h2g3");
    auto out = platform::Archive::storeToBuffer();
    pattern.Serialize(out);

    // Built without a ProgID, so the component it holds after reading must come from what the
    // archive says.
    kzlClass_WeergavePatroon read;
    auto in = platform::Archive::loadFromBuffer(out.buffer());
    read.Serialize(in);
    // Reading must use up exactly what was written; a leftover would shift whatever a host stores
    // after the pattern.
    EXPECT_EQ(in.remaining(), 0u);
    ASSERT_TRUE(read.GetComponent());
    platform::RecordingDeviceContext first, second;
    pattern.GetComponent()->Draw(&first);
    read.GetComponent()->Draw(&second);
    ASSERT_FALSE(first.calls().empty());
    EXPECT_EQ(first.calls().size(), second.calls().size());
}

TEST_F(PatternPluginTest, HostWrapperOfTheNenPatternStoresNoPayload) {
    kzlClass_WeergavePatroon pattern(true, nenProgId);
    ASSERT_TRUE(pattern.GetComponent());
    pattern.setRect({0, 1000, 1000, 0});
    pattern.setKey("Zs1");
    auto out = platform::Archive::storeToBuffer();
    pattern.Serialize(out);
    kzlClass_WeergavePatroon read;
    auto in = platform::Archive::loadFromBuffer(out.buffer());
    read.Serialize(in);
    EXPECT_EQ(in.remaining(), 0u);
    ASSERT_TRUE(read.GetComponent());
    // Made again without a key, it draws nothing until the host sets one.
    platform::RecordingDeviceContext dc;
    read.GetComponent()->Draw(&dc);
    EXPECT_TRUE(dc.calls().empty());
}
