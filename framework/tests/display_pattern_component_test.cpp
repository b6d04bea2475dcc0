/*
 * Checks the display pattern wrapper against a component that comes from a registry instead of a
 * fake inside the test. The fixture points the component loader at the stub registry, after which
 * a pattern is made by its ProgID, given a rectangle and a key, and stored. The stored bytes are
 * compared one by one, loaded into a default pattern and stored again, or damaged to see how
 * loading fails. The stub's name text lists the calls it received, which is how the tests see what
 * reached it.
 */
#include "framework/display_pattern.h"
#include "framework/framework_services.h"
#include "platform/archive.h"
#include "platform/components/component_loader.h"
#include "platform/recording_message_sink.h"

#include <gtest/gtest.h>

using platform::Archive;

namespace {

constexpr const char* stubPattern = "Stub.WeergavePatroon.1";

// Display patterns made by the stub plug-in through the component registry.
class PatternComponentTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The registry must be set before a test makes or loads a pattern, since both look up the
        // ProgID.
        platform::ComponentLoader::setProcessRegistry(FRAMEWORK_STUB_REGISTRY);
        services.messages = &messages;
    }

    static Archive::Bytes stored(kzlClass_WeergavePatroon& pattern) {
        Archive out = Archive::storeToBuffer();
        pattern.Serialize(out);
        return out.buffer();
    }

    // Declared before the services that point to it, so it is destroyed after them.
    platform::RecordingMessageSink messages;
    FrameworkServices services;
};

TEST_F(PatternComponentTest, IsMadeByProgIdAndReceivesRectangleAndKey) {
    kzlClass_WeergavePatroon pattern(true, stubPattern, &services);
    ASSERT_TRUE(pattern.GetComponent());
    pattern.setRect({0, 100, 50, 0});
    pattern.setKey("Zs1h2");
    EXPECT_EQ(pattern.getName(), "setRect;setKey Zs1h2;key=Zs1h2");
    EXPECT_TRUE(messages.boxes().empty());
}

TEST_F(PatternComponentTest, PayloadPassesThroughTheArchiveUnchanged) {
    kzlClass_WeergavePatroon pattern(true, stubPattern, &services);
    pattern.setRect({-10, 200, 300, -400});
    pattern.setKey("Kz3");
    const Archive::Bytes first = stored(pattern);

    // "VERSION=1", id 0, "VERSION=1", flag 1, the ProgID, then the payload:
    // the rectangle and the key.
    Archive::Bytes expected = {9,   'V', 'E', 'R', 'S', 'I', 'O', 'N', '=', '1', 0, 0, 0, 0, 9,
                               'V', 'E', 'R', 'S', 'I', 'O', 'N', '=', '1', 1,   0, 0, 0, 22};
    for (char c : std::string(stubPattern))
        expected.push_back(std::uint8_t(c));
    // The numbers are 32-bit, lowest byte first: -10 is F6 FF FF FF, 300 is 0x12C and gives 2C 1 0
    // 0, and -400 gives 70 FE FF FF. The key has its length, 3, in front.
    const Archive::Bytes payload = {0xF6, 0xFF, 0xFF, 0xFF, 200,  0,    0, 0,   0x2C, 1,
                                    0,    0,    0x70, 0xFE, 0xFF, 0xFF, 3, 'K', 'z',  '3'};
    expected.insert(expected.end(), payload.begin(), payload.end());
    EXPECT_EQ(first, expected);

    kzlClass_WeergavePatroon read;
    Archive in = Archive::loadFromBuffer(first);
    read.Serialize(in);
    EXPECT_EQ(in.remaining(), 0u);
    ASSERT_TRUE(read.GetComponent());
    // No setRect or setKey shows up here, so the key came in through Serialize alone.
    EXPECT_EQ(read.getName(), "Serialize;key=Kz3");
    EXPECT_EQ(stored(read), first);
}

TEST_F(PatternComponentTest, ADocumentNamingAnUnknownComponentStopsLoadingWithItsName) {
    kzlClass_WeergavePatroon pattern(true, stubPattern, &services);
    pattern.setKey("Zs1");
    Archive::Bytes bytes = stored(pattern);
    // The same record naming a ProgID of equal length that nobody registered.
    const std::string known = stubPattern;
    const std::string unknown = "Stub.OnbekendPatroon.1";
    ASSERT_EQ(known.size(), unknown.size());
    // The ProgID starts at byte 29: 10 for the first version text, 4 for the id, 10 for the second
    // version text, 4 for the flag and 1 for the length. The equal length keeps that length byte,
    // 22, right.
    std::copy(unknown.begin(), unknown.end(), bytes.begin() + 29);

    kzlClass_WeergavePatroon read;
    Archive in = Archive::loadFromBuffer(bytes);
    try {
        // The record holds no size for the payload, so without the component there is no telling
        // where the next record starts; loading has to stop with an exception.
        read.Serialize(in);
        FAIL() << "reading went on past data it cannot interpret";
    } catch (const platform::ArchiveError& error) {
        EXPECT_EQ(error.cause(), platform::ArchiveError::Cause::badData);
        EXPECT_NE(std::string(error.what())
                      .find("Component \"Stub.OnbekendPatroon.1\" kan niet "
                            "aangemaakt worden"),
                  std::string::npos)
            << error.what();
    }
    EXPECT_TRUE(messages.boxes().empty()) << "the document load shows the one message";
}

} // namespace
