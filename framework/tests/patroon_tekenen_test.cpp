#include "framework/patroon_tekenen.h"

#include "framework/display_pattern.h"
#include "platform/recording_device_context.h"

#include <gtest/gtest.h>

using Kind = platform::DrawingCall::Kind;

TEST(WeergavePatroonTekenen, WithoutHatchDrawsTheBackgroundAndTheTurnedText) {
    kzlClass_WeergavePatroon pattern(false, "K");
    pattern.SetBrush(kzlClass_WeergavePatroon::noHatch);
    pattern.SetTekst("klei");
    pattern.setRect({0, 1000, 400, 0});
    platform::RecordingDeviceContext dc;
    TekenWeergavePatroon(pattern, &dc, &dc);
    EXPECT_EQ(dc.callsOf(Kind::fillSolidRect).size(), 1u);
    EXPECT_TRUE(dc.callsOf(Kind::fillRect).empty());
    const auto texts = dc.callsOf(Kind::extTextOut);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "klei");
    EXPECT_EQ(texts[0].state.font.escapement, 2700);
    EXPECT_EQ(texts[0].options, platform::text_out::clipped);
}
