#include "talvenor/document/profiel_tekening.h"

#include "platform/archive.h"
#include "platform/recording_device_context.h"
#include "talvenor/document/profiel_root.h"
#include "talvenor/document/tests/archive_bytes.h"
#include "talvenor/document/tests/profiel_test_support.h"

namespace {

using platform::DrawingCall;

class ProfielTekeningTest : public ProfielTest {
protected:
    std::vector<DrawingCall> Teken(kzlClass_ProfielRoot& root) {
        dc.clear();
        root.GetTekening()->Draw(&dc, nullptr);
        return dc.calls();
    }

    platform::RecordingDeviceContext dc;
};

TEST_F(ProfielTekeningTest, TheSheetCoversThePaperOfTheTemplate) {
    kzlClass_ProfielRoot root(&definities);
    platform::Rect papier;
    standaard().GetRect(INI_PROFILE_OUTER_RECT, &papier);
    EXPECT_EQ(root.GetTekening()->getBoundRect(), papier);
    EXPECT_EQ(root.GetProfiel()->GetTekening(), root.GetTekening());
    EXPECT_EQ(root.GetTekening()->GetProfiel(), root.GetProfiel());
}

TEST_F(ProfielTekeningTest, DraftModeShowsARedFrameOnScreenOnly) {
    const struct {
        std::int32_t detail;
        bool printen;
        bool kader;
        platform::Colour kleur;
        std::int32_t dikte;
    } cases[] = {
        {0, false, true, platform::rgb(255, 0, 0), 3},
        {1, false, true, platform::rgb(255, 255, 255), 0},
        {0, true, false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.detail << " " << c.printen);
        kzlClass_ProfielRoot root(&definities);
        root.GetProfiel()->SetDetailModus(c.detail);
        dc.setPrinting(c.printen);
        const std::vector<DrawingCall> calls = Teken(root);
        ASSERT_FALSE(calls.empty());
        const DrawingCall& eerste = calls.front();
        ASSERT_EQ(eerste.kind, DrawingCall::Kind::rectangle);
        // The profile's background is drawn grey with a pen of 1.
        const bool kader = eerste.state.pen.colour != platform::rgb(0xE6, 0xE6, 0xE6);
        EXPECT_EQ(kader, c.kader);
        if (kader) {
            EXPECT_EQ(eerste.state.pen.colour, c.kleur);
            EXPECT_EQ(eerste.state.pen.width, c.dikte);
        }
    }
}

TEST_F(ProfielTekeningTest, HeaderAndFooterStandAroundTheProfile) {
    standaard().SetTekstParameter(PROFIEL_HEADER, "Profiel A-B");
    standaard().SetTekstParameter(PROFIEL_FOOTER, "Blad 1");
    standaard().SetParameter(PROFIEL_HEADERFOOTER_MODE, 1);
    kzlClass_ProfielRoot root(&definities);
    const platform::Rect r = root.GetTekening()->getBoundRect();
    std::vector<std::string> teksten;
    std::vector<std::int32_t> lijnHoogten;
    for (const DrawingCall& call : Teken(root)) {
        if (call.kind == DrawingCall::Kind::textOut)
            teksten.push_back(call.text);
        if (call.kind == DrawingCall::Kind::lineTo && call.state.pen.width >= 25)
            lijnHoogten.push_back(call.points.front().y);
    }
    EXPECT_EQ(teksten, (std::vector<std::string>{"Profiel A-B", "Blad 1"}));
    ASSERT_EQ(lijnHoogten.size(), 4u);
    EXPECT_EQ(lijnHoogten[0], r.top - 200);
    EXPECT_EQ(lijnHoogten[2], r.bottom + 200);
}

TEST_F(ProfielTekeningTest, ABlankHeaderDrawsNothing) {
    standaard().SetTekstParameter(PROFIEL_HEADER, "   ");
    standaard().SetTekstParameter(PROFIEL_HEADER_LOGO, "/bestaat/niet.bmp");
    standaard().SetParameter(PROFIEL_HEADERFOOTER_MODE, 1);
    kzlClass_ProfielRoot root(&definities);
    for (const DrawingCall& call : Teken(root)) {
        EXPECT_NE(call.kind, DrawingCall::Kind::textOut);
        EXPECT_NE(call.kind, DrawingCall::Kind::picture);
    }
}

TEST_F(ProfielTekeningTest, TheSheetStoresItsFrameAfterItsGraphicalPart) {
    kzlClass_ProfielTekening tekening(nullptr, 0, 0, 1000, -1000, platform::rgb(255, 0, 0), 3);
    const archive_bytes::Bytes bytes = archive_bytes::Store(tekening);
    using archive_bytes::operator+;
    const archive_bytes::Bytes staart = archive_bytes::text("VERSION=1") +
                                        archive_bytes::dword(0x0000FF) + archive_bytes::dword(3);
    ASSERT_GE(bytes.size(), staart.size());
    EXPECT_TRUE(std::equal(staart.rbegin(), staart.rend(), bytes.rbegin()));
    kzlClass_ProfielTekening gelezen(nullptr, 0, 0, 0, 0, 0, 0);
    archive_bytes::Load(gelezen, bytes);
    EXPECT_EQ(gelezen.GetKaderKleur(), platform::rgb(255, 0, 0));
    EXPECT_EQ(gelezen.GetKaderDikte(), 3);
    EXPECT_EQ(gelezen.getBoundRect(), (platform::Rect{0, 0, 1000, -1000}));
}

} // namespace
