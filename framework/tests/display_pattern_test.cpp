/*
 * Tests the display pattern in its two forms: a plain one that holds pen, brush, colours and font
 * itself, and a wrapper that passes its work on to a component. Drawing is checked on a recording
 * device context, where BeginDraw sets up the drawing tools and EndDraw puts the old pen back.
 * Storing is checked by a round trip through an archive buffer and byte by byte. Components come
 * from a replaceable factory, and failures end up in a log list or a recorded message box.
 */
#include "framework/display_pattern.h"
#include "framework/framework_services.h"
#include "platform/archive.h"
#include "platform/recording_device_context.h"
#include "platform/recording_message_sink.h"

#include <gtest/gtest.h>

using platform::Archive;
using platform::rgb;

namespace {

// A pattern component that writes one marker byte and remembers what it got.
class FakePatternComponent : public IWeergavePatroonInterface {
public:
    void Draw(platform::DeviceContext*) override {}
    void Serialize(platform::Archive& archive) override {
        if (archive.isStoring()) {
            // One byte is enough to show that the component wrote right after the wrapper's own
            // data and read from the same place.
            archive << std::uint8_t(0xAB);
        } else {
            archive >> marker;
        }
    }
    void ModifyProperties(void*) override {}
    void setObj(ContractTag, void*) override {}
    void getObj(ContractTag, void*) override {}
    void setKey(const std::string& k) override { key = k; }
    void setRect(const platform::Rect& r) override { rect = r; }
    void setName(const std::string& n) override { name = n; }
    std::string getName() override { return name; }

    std::uint8_t marker = 0;
    std::string key;
    std::string name;
    platform::Rect rect;
};

class DisplayPatternTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The lambda writes to the fixture's own list. It holds the fixture's address, which is
        // fine as the services are a member of that same fixture.
        services.drawingLog = [this](const std::string& line) { log.push_back(line); };
        services.messages = &messages;
    }
    // The factory is set through a free function and not kept in the fixture, so without this the
    // fake would still be there for the next test.
    void TearDown() override { SetWeergavePatroonFactory(nullptr); }
    void installFakeFactory() {
        SetWeergavePatroonFactory(
            [](const std::string& progId) -> std::unique_ptr<IWeergavePatroonInterface> {
                // Refusing other names makes the load test notice a ProgID that was stored or read
                // wrongly: the wrapper would then have no component to return.
                if (progId != "tlvSbb5.Patroon") {
                    return nullptr;
                }
                return std::make_unique<FakePatternComponent>();
            });
    }

    std::vector<std::string> log;
    platform::RecordingMessageSink messages;
    FrameworkServices services;
    platform::RecordingDeviceContext dc;
};

} // namespace

TEST_F(DisplayPatternTest, PlainPatternHasItsDefaults) {
    kzlClass_WeergavePatroon pattern;
    // Style 6 is the inside-frame pen and brush 5 the null brush, as the tests below show, so a
    // default pattern draws an outline and fills nothing.
    EXPECT_EQ(pattern.GetPenStyle(), 6);
    EXPECT_EQ(pattern.GetLijndikte(), 1);
    EXPECT_EQ(pattern.GetBrush(), 5);
    EXPECT_EQ(pattern.GetAchtergrondkleur(), platform::white);
    EXPECT_EQ(pattern.GetLogFont().height, 10);
    EXPECT_EQ(pattern.GetLogFont().width, 10);
    EXPECT_EQ(pattern.GetLogFont().weight, 400);
    EXPECT_EQ(pattern.GetLogFont().faceName(), "Arial");
    EXPECT_EQ(pattern.GetROP2Modus(), 13);
    EXPECT_FALSE(pattern.HeeftComponent());
    EXPECT_EQ(pattern.getName(), "<ActiveX component does not exists>");
}

TEST_F(DisplayPatternTest, BeginDrawPreparesTheDeviceContextOnce) {
    kzlClass_WeergavePatroon pattern;
    pattern.SetLijnkleur(rgb(10, 20, 30));
    pattern.SetLijndikte(4);
    pattern.SetBrush(2);
    pattern.SetAchtergrondkleur(rgb(1, 2, 3));
    pattern.SetTekstkleur(rgb(4, 5, 6));
    pattern.SetROP2Modus(10);
    // The device context still has its default pen here, and that is the one BeginDraw must
    // remember for EndDraw.
    pattern.BeginDraw(&dc, nullptr);
    EXPECT_EQ(dc.pen(), (platform::Pen{platform::PenStyle::insideFrame, 4, rgb(10, 20, 30)}));
    EXPECT_EQ(dc.brush(), *platform::Brush::stock(2));
    EXPECT_EQ(dc.backgroundMode(), platform::BackgroundMode::opaque);
    EXPECT_EQ(dc.backgroundColour(), rgb(1, 2, 3));
    EXPECT_EQ(dc.textColour(), rgb(4, 5, 6));
    EXPECT_EQ(dc.rasterOperation(), platform::RasterOperation::notXorPen);

    // A pen other than the pattern's own is selected, so that a second BeginDraw that did its work
    // again would be seen.
    dc.selectPen(platform::Pen{});
    pattern.BeginDraw(&dc, nullptr);
    EXPECT_EQ(dc.pen(), platform::Pen{}) << "a second BeginDraw does nothing";
    // The dotted pen is neither the pattern's pen nor the remembered one. Finding the default pen
    // afterwards therefore proves that EndDraw put it back.
    dc.selectPen(platform::Pen{platform::PenStyle::dot, 1, 0});
    pattern.EndDraw(&dc, nullptr);
    EXPECT_EQ(dc.pen(), platform::Pen{}) << "the pen BeginDraw replaced comes back";
    EXPECT_EQ(dc.brush(), *platform::Brush::stock(2)) << "the brush stays";
}

TEST_F(DisplayPatternTest, EndDrawWithoutBeginDrawDoesNothing) {
    kzlClass_WeergavePatroon pattern;
    // Without a BeginDraw there is no remembered pen. The red one would be lost if EndDraw
    // selected a default instead.
    const platform::Pen red{platform::PenStyle::solid, 1, rgb(255, 0, 0)};
    dc.selectPen(red);
    pattern.EndDraw(&dc, nullptr);
    EXPECT_EQ(dc.pen(), red);
}

TEST_F(DisplayPatternTest, NoHatchAndBrushFiveSelectTheNullBrush) {
    // Two different numbers must end in the same empty brush, so the number cannot be passed
    // straight on as a stock brush.
    for (const std::int32_t brush : {15, 5}) {
        kzlClass_WeergavePatroon pattern;
        pattern.SetBrush(brush);
        pattern.BeginDraw(&dc, nullptr);
        EXPECT_EQ(dc.brush(), platform::Brush::null()) << brush;
        pattern.EndDraw(&dc, nullptr);
    }
}

TEST_F(DisplayPatternTest, RefusedBackgroundColourIsLoggedOnceAndDrawingGoesOn) {
    kzlClass_WeergavePatroon pattern;
    pattern.SetFrameworkServices(&services);
    pattern.SetTekstkleur(rgb(7, 7, 7));
    dc.refuseBackgroundColour(true);
    // Both rounds are complete pairs, because a BeginDraw without an EndDraw before it returns
    // early and would not try the colour again. The pattern therefore meets the refusal twice and
    // logs it once.
    for (int i = 0; i < 2; ++i) {
        pattern.BeginDraw(&dc, nullptr);
        pattern.EndDraw(&dc, nullptr);
    }
    EXPECT_EQ(log, std::vector<std::string>{"Kan achtergrondkleur niet instellen"});
    // The text colour still arrives, so the refusal did not cut BeginDraw short.
    EXPECT_EQ(dc.textColour(), rgb(7, 7, 7));
    EXPECT_TRUE(messages.boxes().empty());
}

TEST_F(DisplayPatternTest, UnknownPenStyleIsLoggedNotFatal) {
    kzlClass_WeergavePatroon pattern;
    pattern.SetFrameworkServices(&services);
    pattern.SetPenStyle(9);
    pattern.BeginDraw(&dc, nullptr);
    // The device context keeps the pen it had when the style number has no pen style to go with
    // it.
    EXPECT_EQ(dc.pen(), platform::Pen{});
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(DisplayPatternTest, PlainPatternRoundTripsFontAndDrawingValues) {
    kzlClass_WeergavePatroon pattern(false, "SBB5_DIRECT");
    platform::LogicalFont font;
    font.height = -13;
    font.width = 2;
    font.escapement = 900;
    font.orientation = 900;
    font.weight = 700;
    font.italic = 1;
    font.underline = 1;
    font.strikeOut = 1;
    // The numbers 2 to 6 differ from each other, so two of these fields changing places between
    // writing and reading would be noticed.
    font.charSet = 2;
    font.outPrecision = 3;
    font.clipPrecision = 4;
    font.quality = 5;
    font.pitchAndFamily = 6;
    font.setFaceName("Liberation Sans Narrow");
    pattern.SetFont(&font);
    // A null font is ignored: the comparison after reading still expects the font set just before.
    pattern.SetFont(nullptr);
    pattern.SetPenStyle(2);
    pattern.SetLijndikte(3);
    pattern.SetLijnkleur(rgb(1, 2, 3));
    pattern.SetBrush(4);
    pattern.SetAchtergrondkleur(rgb(4, 5, 6));
    pattern.SetTekstkleur(rgb(7, 8, 9));
    // The text and the rectangle are set but are not part of the record, so the pattern that is
    // read back has an empty text and an empty rectangle.
    pattern.SetTekst("not written");
    pattern.setRect({1, 2, 3, 4});

    Archive out = Archive::storeToBuffer();
    pattern.Serialize(out);
    Archive in = Archive::loadFromBuffer(out.buffer());
    kzlClass_WeergavePatroon read;
    read.Serialize(in);
    // Reading must use up exactly what was written; a byte more or less would shift whatever
    // follows in a document.
    EXPECT_EQ(in.remaining(), 0u);
    EXPECT_EQ(read.GetKey(), "SBB5_DIRECT");
    EXPECT_EQ(read.GetLogFont(), font);
    EXPECT_EQ(read.GetPenStyle(), 2);
    EXPECT_EQ(read.GetLijndikte(), 3);
    EXPECT_EQ(read.GetLijnkleur(), rgb(1, 2, 3));
    EXPECT_EQ(read.GetBrush(), 4);
    EXPECT_EQ(read.GetAchtergrondkleur(), rgb(4, 5, 6));
    EXPECT_EQ(read.GetTekstkleur(), rgb(7, 8, 9));
    EXPECT_EQ(read.GetTekst(), "");
    EXPECT_EQ(read.GetRect(), platform::Rect{});
}

TEST_F(DisplayPatternTest, PlainPatternRecordBytes) {
    kzlClass_WeergavePatroon pattern;
    Archive out = Archive::storeToBuffer();
    pattern.Serialize(out);
    // The record is 87 bytes: 14 for the root, 15 for version, flag and empty key, 34 for the font
    // and 24 for the drawing values. Numbers take four bytes, lowest first, so weight 400 = 0x190
    // becomes 0x90, 1, 0, 0; the eight small font fields take one byte each. The raster operation
    // is not stored. Existing documents depend on this order, so a change here means a change of
    // format.
    const Archive::Bytes expected = {
        // root part: "VERSION=1" and id 0
        9,
        'V',
        'E',
        'R',
        'S',
        'I',
        'O',
        'N',
        '=',
        '1',
        0,
        0,
        0,
        0,
        // "VERSION=1", no component, empty key
        9,
        'V',
        'E',
        'R',
        'S',
        'I',
        'O',
        'N',
        '=',
        '1',
        0,
        0,
        0,
        0,
        0,
        // font: height 10, width 10, escapement, orientation, weight 400
        10,
        0,
        0,
        0,
        10,
        0,
        0,
        0,
        0,
        0,
        0,
        0,
        0,
        0,
        0,
        0,
        0x90,
        1,
        0,
        0,
        0,
        0,
        0,
        0,
        0,
        0,
        0,
        0,
        5,
        'A',
        'r',
        'i',
        'a',
        'l',
        // pen style 6, width 1, colour 0, brush 5, background white, text colour 0
        6,
        0,
        0,
        0,
        1,
        0,
        0,
        0,
        0,
        0,
        0,
        0,
        5,
        0,
        0,
        0,
        0xFF,
        0xFF,
        0xFF,
        0,
        0,
        0,
        0,
        0,
    };
    EXPECT_EQ(out.buffer(), expected);
}

TEST_F(DisplayPatternTest, ComponentWrapperHandsTheArchiveToItsComponent) {
    installFakeFactory();
    // The factory has to be in place before this constructor, and again during loading, where the
    // wrapper makes its component from the stored ProgID.
    kzlClass_WeergavePatroon pattern(true, "tlvSbb5.Patroon", &services);
    ASSERT_TRUE(pattern.GetComponent());
    Archive out = Archive::storeToBuffer();
    pattern.Serialize(out);
    const Archive::Bytes& bytes = out.buffer();
    const std::string progId = "tlvSbb5.Patroon";
    // root 14 bytes, version 10, flag 4, key 1 + length, then the component's marker
    ASSERT_EQ(bytes.size(), 14u + 10u + 4u + 1u + progId.size() + 1u);
    // Byte 24 is the lowest byte of the flag, right after the 14 root bytes and the 10 of the
    // version text. With a ProgID of 15 characters the whole record is 45 bytes, so no font or pen
    // values are in it.
    EXPECT_EQ(bytes[24], 1);
    EXPECT_EQ(bytes.back(), 0xAB);

    kzlClass_WeergavePatroon read;
    Archive in = Archive::loadFromBuffer(bytes);
    read.Serialize(in);
    ASSERT_TRUE(read.HeeftComponent());
    // HeeftComponent alone is not enough, since it is also true for a component that could not be
    // made. The cast of a null pointer gives null and stops the test here.
    auto* component = dynamic_cast<FakePatternComponent*>(read.GetComponent());
    ASSERT_TRUE(component);
    EXPECT_EQ(component->marker, 0xAB);
    read.setName("Zand");
    EXPECT_EQ(read.getName(), "Zand");
    read.setRect({1, 2, 3, 4});
    EXPECT_EQ(component->rect, (platform::Rect{1, 2, 3, 4}));
    EXPECT_EQ(read.GetRect(), platform::Rect{})
        << "the component keeps the rectangle, not the wrapper";
}

TEST_F(DisplayPatternTest, ComponentThatCannotBeMadeIsReportedAndDrawsNothing) {
    // The answer must be ready before the constructor runs, because the message box comes from the
    // constructor itself.
    messages.script(platform::AnswerOk);
    kzlClass_WeergavePatroon pattern(true, "Onbekend.Patroon", &services);
    ASSERT_EQ(messages.boxes().size(), 1u);
    EXPECT_EQ(messages.boxes()[0].text,
              "CreateDispatch failed (constructor kzlClass_WeergavePatroon)");
    // The wrapper stays a component pattern although it has no component. It does not fall back to
    // plain drawing, so the pen remains untouched.
    EXPECT_TRUE(pattern.HeeftComponent());
    pattern.BeginDraw(&dc, nullptr);
    EXPECT_EQ(dc.pen(), platform::Pen{});
    EXPECT_EQ(pattern.getName(), "<ActiveX component does not exists>");
}
