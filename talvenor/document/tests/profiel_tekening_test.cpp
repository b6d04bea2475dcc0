#include "talvenor/document/profiel_tekening.h"

#include <algorithm>

#include "framework/dxf_writer.h"
#include "platform/archive.h"
#include "platform/recording_device_context.h"
#include "talvenor/document/locatie_record.h"
#include "talvenor/document/profiel_instellingen_wizard.h"
#include "talvenor/document/profiel_root.h"
#include "talvenor/document/profiel_tekening_ui.h"
#include "talvenor/document/talvenor_doc_host.h"
#include "talvenor/document/tests/profiel_test_wereld.h"
#include "tools/testsupport/archive_bytes.h"

namespace {

using platform::DrawingCall;

// Tests on this fixture set the template through standaard() first and build the root afterwards.
// The profile copies the template in its constructor, so a setting made later in the template
// would not reach it.
class ProfielTekeningTest : public ProfielTest {
protected:
    // Clears the recorder first, so the result holds the calls of this one draw. The printing flag
    // is set before this call and has to survive the clear.
    std::vector<DrawingCall> Teken(kzlClass_ProfielRoot& root) {
        dc.clear();
        root.GetTekening()->Draw(&dc, nullptr);
        return dc.calls();
    }

    platform::RecordingDeviceContext dc;
};

TEST_F(ProfielTekeningTest, TheSheetCoversThePaperOfTheTemplate) {
    kzlClass_ProfielRoot root(&definities, diensten);
    platform::Rect papier;
    standaard().GetRect(INI_PROFILE_OUTER_RECT, &papier);
    EXPECT_EQ(root.GetTekening()->getBoundRect(), papier);
    // Root, profile and sheet have to agree on each other, so the link is followed from both ends.
    EXPECT_EQ(root.GetProfiel()->GetTekening(), root.GetTekening());
    EXPECT_EQ(root.GetTekening()->GetProfiel(), root.GetProfiel());
}

TEST_F(ProfielTekeningTest, DraftModeShowsARedFrameOnScreenOnly) {
    // Colour and width in the last row are not compared, because a printer gets no frame.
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
        kzlClass_ProfielRoot root(&definities, diensten);
        root.GetProfiel()->SetDetailModus(c.detail);
        dc.setPrinting(c.printen);
        const std::vector<DrawingCall> calls = Teken(root);
        ASSERT_FALSE(calls.empty());
        // The frame is drawn before the profile. The first call is therefore the frame if there is
        // one, and otherwise the background of the profile.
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
    // Mode 1 draws header and footer on the sheet itself. With mode 2 the sheet leaves them out.
    standaard().SetParameter(PROFIEL_HEADERFOOTER_MODE, 1);
    kzlClass_ProfielRoot root(&definities, diensten);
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
    // Two lines of the header come first, then two of the footer. Indices 0 and 2 are the lines
    // nearest to the edges of the paper. As y grows upward, the header line lies at top minus 200
    // and the footer line at bottom plus 200.
    ASSERT_EQ(lijnHoogten.size(), 4u);
    EXPECT_EQ(lijnHoogten[0], r.top - 200);
    EXPECT_EQ(lijnHoogten[2], r.bottom + 200);
}

TEST_F(ProfielTekeningTest, ABlankHeaderDrawsNothing) {
    // A header of blanks counts as empty, even though the mode asks for headers on the sheet.
    standaard().SetTekstParameter(PROFIEL_HEADER, "   ");
    standaard().SetTekstParameter(PROFIEL_HEADER_LOGO, "/bestaat/niet.bmp");
    standaard().SetParameter(PROFIEL_HEADERFOOTER_MODE, 1);
    kzlClass_ProfielRoot root(&definities, diensten);
    for (const DrawingCall& call : Teken(root)) {
        EXPECT_NE(call.kind, DrawingCall::Kind::textOut);
        EXPECT_NE(call.kind, DrawingCall::Kind::picture);
    }
}

TEST_F(ProfielTekeningTest, TheSheetStoresItsFrameAfterItsGraphicalPart) {
    // The four numbers are left, top, right and bottom. The bottom is below the top, hence -1000.
    kzlClass_ProfielTekening tekening(nullptr, 0, 0, 1000, -1000, platform::rgb(255, 0, 0), 3);
    const archive_bytes::Bytes bytes = archive_bytes::Store(tekening);
    using archive_bytes::operator+;
    // The colour is stored with red in the lowest byte, so rgb(255, 0, 0) becomes 0x0000FF. The
    // width follows it as the last value.
    const archive_bytes::Bytes staart =
        archive_bytes::text("VERSION=1") + archive_bytes::dword(0x0000FF) + archive_bytes::dword(3);
    ASSERT_GE(bytes.size(), staart.size());
    // Comparing backwards from the end checks the tail without knowing how long the graphical part
    // before it is. The size check above keeps the comparison within the bytes.
    EXPECT_TRUE(std::equal(staart.rbegin(), staart.rend(), bytes.rbegin()));
    // Starts with zeros everywhere, so the values checked below can only come from the archive.
    kzlClass_ProfielTekening gelezen(nullptr, 0, 0, 0, 0, 0, 0);
    archive_bytes::Load(gelezen, bytes);
    EXPECT_EQ(gelezen.GetKaderKleur(), platform::rgb(255, 0, 0));
    EXPECT_EQ(gelezen.GetKaderDikte(), 3);
    EXPECT_EQ(gelezen.getBoundRect(), (platform::Rect{0, 0, 1000, -1000}));
}

// The test owns the sheet here, while the root keeps referring to it. Draws can therefore go
// straight to the sheet, and a setting changed through Instellingen() shows in the next draw.
class ProfielBlad : public ProfielWereld {
protected:
    void SetUp() override {
        ProfielWereld::SetUp();
        root = std::make_unique<kzlClass_ProfielRoot>(&definities, diensten);
        tekening = root->TakeTekening();
    }
    // The root goes first because it still refers to the sheet. The base class comes last, since
    // the root was built on its definitions and services.
    void TearDown() override {
        root.reset();
        tekening.reset();
        ProfielWereld::TearDown();
    }

    // The profile's own copy of the settings, not the template. Changing it after SetUp works
    // because the sheet reads it again while drawing.
    kzlClass_DocIni& Instellingen() { return root->GetProfiel()->GetDocIni(); }
    platform::Rect Blad() { return tekening->getBoundRect(); }

    // Uses a new recorder for each draw, so calls of an earlier draw cannot be counted twice.
    std::vector<DrawingCall> Teken(bool printen = false) {
        platform::RecordingDeviceContext dc;
        dc.setPrinting(printen);
        tekening->Draw(&dc, nullptr);
        return dc.calls();
    }
    static std::vector<DrawingCall> Van(const std::vector<DrawingCall>& calls,
                                        DrawingCall::Kind kind) {
        std::vector<DrawingCall> gekozen;
        std::copy_if(calls.begin(), calls.end(), std::back_inserter(gekozen),
                     [kind](const DrawingCall& call) { return call.kind == kind; });
        return gekozen;
    }
    // The sheet's frame: its rectangle drawn that much inside its edges.
    std::vector<DrawingCall> Kaders(const std::vector<DrawingCall>& calls, std::int32_t breedte) {
        platform::Rect kader = Blad();
        // The sheet's top has the larger y, so the edges are put in order before shrinking.
        // Otherwise a width of 3 could move top and bottom outward instead of inward.
        kader.normalize();
        kader.deflate(breedte, breedte);
        std::vector<DrawingCall> gekozen;
        std::copy_if(calls.begin(), calls.end(), std::back_inserter(gekozen),
                     [&](const DrawingCall& call) {
                         // The rectangle has to match exactly, so a frame shrunk by another width
                         // is not found.
                         return call.kind == DrawingCall::Kind::rectangle && call.rect == kader;
                     });
        return gekozen;
    }
    // The horizontal lines at that y across the sheet, 300 in from both sides.
    bool HeeftLijn(const std::vector<DrawingCall>& calls, std::int32_t y, std::int32_t breedte) {
        const platform::Rect blad = Blad();
        return std::any_of(calls.begin(), calls.end(), [&](const DrawingCall& call) {
            // Both end points are compared in order. A line drawn from right to left, or in two
            // pieces, does not count.
            return call.kind == DrawingCall::Kind::lineTo &&
                   call.points ==
                       std::vector<platform::Point>{{blad.left + 300, y}, {blad.right - 300, y}} &&
                   call.state.pen.width == breedte && call.state.pen.colour == platform::black;
        });
    }

    std::unique_ptr<kzlClass_ProfielRoot> root;
    std::unique_ptr<kzlClass_ProfielTekening> tekening;
};

TEST_F(ProfielBlad, TheRootMakesTheSheetWithContextMenus) {
    EXPECT_NE(dynamic_cast<kzlClass_ProfielTekeningUI*>(tekening.get()), nullptr);
    // Taking the sheet out moves the ownership only; the root still returns the same sheet.
    EXPECT_EQ(root->GetTekening(), tekening.get());
}

TEST_F(ProfielBlad, TheFrameIsDrawnShrunkByItsWidthOnScreenOnly) {
    struct Geval {
        const char* naam;
        std::int32_t detail;
        bool printen;
        bool kader;
    };
    for (const Geval& geval :
         {Geval{"scherm, schets", 0, false, true}, Geval{"printer, schets", 0, true, false},
          Geval{"scherm, detail", 1, false, true}}) {
        SCOPED_TRACE(geval.naam);
        root->SetDetailModus(geval.detail);
        // In detail mode the width is 0, so the frame lies exactly on the edges of the sheet. In
        // draft mode it lies 3 inside them.
        const std::int32_t breedte = geval.detail ? 0 : 3;
        const auto kaders = Kaders(Teken(geval.printen), breedte);
        ASSERT_EQ(kaders.size(), geval.kader ? 1u : 0u);
        // The width follows the detail mode alone. A printer in draft mode still reports 3,
        // although no frame is drawn.
        EXPECT_EQ(tekening->GetKaderDikte(), breedte);
        if (kaders.empty()) {
            continue;
        }
        EXPECT_EQ(kaders[0].state.pen.width, breedte);
        EXPECT_EQ(kaders[0].state.pen.colour,
                  geval.detail ? platform::white : platform::rgb(255, 0, 0));
        // Without a fill the frame is an outline and leaves the inside of the sheet untouched.
        EXPECT_EQ(kaders[0].state.brush.style, platform::BrushStyle::null);
    }
}

TEST_F(ProfielBlad, DxfOutputGetsNoFrame) {
    platform::RecordingDeviceContext scherm;
    // The writer is built on a context that is not printing. On that context alone draft mode
    // would give a frame, so its absence comes from drawing through the writer.
    kzlClass_DXFWriter dxf("profiel.dxf", scherm);
    root->SetDetailModus(0);

    tekening->Draw(&dxf, nullptr);

    EXPECT_TRUE(Kaders(scherm.calls(), 3).empty());
    // During drawing the profile is told which context it is drawn on, here the writer and not the
    // context behind it.
    EXPECT_EQ(root->GetProfiel()->GetTekenDoel(), &dxf);
}

TEST_F(ProfielBlad, HeaderAndFooterTextsAndLinesStandInsideTheSheet) {
    Instellingen().SetTekstParameter(PROFIEL_HEADER, "Profiel A-A'");
    Instellingen().SetTekstParameter(PROFIEL_FOOTER, "Blad 1");
    platform::LogicalFont font;
    // Font heights are drawn twenty times as large as they are set: 10 becomes 200 and 8 becomes
    // 160.
    font.height = 10;
    Instellingen().SetFontParameter(PROFIEL_HEADER_FONT, font);
    font.height = 8;
    Instellingen().SetFontParameter(PROFIEL_FOOTER_FONT, font);

    const auto calls = Teken();

    const platform::Rect blad = Blad();
    const std::int32_t boven = Boven(blad);
    const std::int32_t onder = Onder(blad);
    const auto teksten = Van(calls, DrawingCall::Kind::textOut);
    ASSERT_EQ(teksten.size(), 2u);
    EXPECT_EQ(teksten[0].text, "Profiel A-A'");
    // The text is centred on the sheet and hangs from 400 below the top, which is 200 below the
    // first line.
    EXPECT_EQ(teksten[0].points,
              (std::vector<platform::Point>{{(blad.left + blad.right) / 2, boven - 400}}));
    EXPECT_EQ(teksten[0].state.font.height, 200);
    EXPECT_EQ(teksten[0].state.textAlign, platform::text_align::center | platform::text_align::top);
    const std::int32_t kopHoogte = 200;
    EXPECT_TRUE(HeeftLijn(calls, boven - 200, 50));
    // Counted down from the top: the first line at 200, the text from 400 to 600, then again 200
    // of space. That puts the second line at 800.
    EXPECT_TRUE(HeeftLijn(calls, boven - kopHoogte - 600, 50));

    const std::int32_t voetHoogte = 160;
    EXPECT_EQ(teksten[1].text, "Blad 1");
    // Counted up from the bottom: the first line at 200, the top of the text at 160 + 400 = 560
    // and the second line at 160 + 600 = 760. This leaves 200 between the text and either line.
    EXPECT_EQ(teksten[1].points, (std::vector<platform::Point>{
                                     {(blad.left + blad.right) / 2, onder + voetHoogte + 400}}));
    EXPECT_TRUE(HeeftLijn(calls, onder + 200, 25));
    EXPECT_TRUE(HeeftLijn(calls, onder + voetHoogte + 600, 25));
}

TEST_F(ProfielBlad, AHeaderOfBlanksDrawsNoTextLineOrLogo) {
    Instellingen().SetTekstParameter(PROFIEL_HEADER, "   ");
    // This logo can be drawn, as a later test shows. Its absence here is therefore due to the
    // blank header and not to the logo.
    Instellingen().SetTekstParameter(PROFIEL_HEADER_LOGO, "ORVEL");

    const auto calls = Teken();

    EXPECT_TRUE(Van(calls, DrawingCall::Kind::textOut).empty());
    // The empty profile draws no lines with lineTo itself, so the check can ask for none at all.
    EXPECT_TRUE(Van(calls, DrawingCall::Kind::lineTo).empty());
    EXPECT_TRUE(Van(calls, DrawingCall::Kind::picture).empty());
    EXPECT_EQ(tekening->GetLogoNaam(), "");
}

TEST_F(ProfielBlad, PageHeadersAreLeftToThePrintingViews) {
    Instellingen().SetTekstParameter(PROFIEL_HEADER, "Profiel");
    // The header has a text, so only the mode keeps it off the sheet.
    Instellingen().SetParameter(PROFIEL_HEADERFOOTER_MODE, 2);

    EXPECT_TRUE(Van(Teken(), DrawingCall::Kind::textOut).empty());
}

TEST_F(ProfielBlad, TheBuiltInLogoWordInAnyCaseWithBlanksDrawsTheBuiltInLogo) {
    Instellingen().SetTekstParameter(PROFIEL_HEADER, "Profiel");
    platform::LogicalFont font;
    font.height = 10;
    Instellingen().SetFontParameter(PROFIEL_HEADER_FONT, font);
    const platform::Picture& logo = IngebouwdLogo();
    // The height is a divisor further down, and an empty picture would make the proportions
    // meaningless.
    ASSERT_GT(logo.size.cx, 0);
    ASSERT_GT(logo.size.cy, 0);
    // The word is compared without regard to case and to blanks around it.
    for (const char* tekst : {"ORVEL", "  orvel ", " Orvel  "}) {
        SCOPED_TRACE(tekst);
        Instellingen().SetTekstParameter(PROFIEL_HEADER_LOGO, tekst);
        const auto plaatjes = Van(Teken(), DrawingCall::Kind::picture);
        ASSERT_EQ(plaatjes.size(), 1u);
        EXPECT_EQ(plaatjes[0].border, logo.size);
        // As high as the header text, its width in proportion, hanging down from the text's top.
        const platform::Rect blad = Blad();
        const std::int32_t x = blad.left + 300;
        const std::int32_t y = Boven(blad) - 400;
        // Multiplying before dividing keeps the proportion in whole numbers. A logo of 400 by 100,
        // for example, becomes 800 wide at a height of 200.
        EXPECT_EQ(plaatjes[0].rect,
                  (platform::Rect{x, y, x + logo.size.cx * 200 / logo.size.cy, y - 200}));
    }
}

TEST_F(ProfielBlad, ALogoHigherThanTheTextMovesTheSecondLineDown) {
    Instellingen().SetTekstParameter(PROFIEL_HEADER, "Profiel");
    Instellingen().SetTekstParameter(PROFIEL_HEADER_LOGO, "orvel");
    // This height replaces the default, which is the height of the header text.
    Instellingen().SetParameter(INI_PROFIEL_HEADERLOGOHEIGHT, 900);
    platform::LogicalFont font;
    font.height = 10;
    Instellingen().SetFontParameter(PROFIEL_HEADER_FONT, font);

    const auto calls = Teken();

    const auto plaatjes = Van(calls, DrawingCall::Kind::picture);
    ASSERT_EQ(plaatjes.size(), 1u);
    EXPECT_EQ(plaatjes[0].rect.top - plaatjes[0].rect.bottom, 900);
    EXPECT_TRUE(HeeftLijn(calls, Boven(Blad()) - 200 - 600 - 700, 50));
}

TEST_F(ProfielBlad, AnUnreadableLogoFileDrawsNoLogo) {
    Instellingen().SetTekstParameter(PROFIEL_HEADER, "Profiel");
    Instellingen().SetTekstParameter(PROFIEL_HEADER_LOGO, "/bestaat/niet/logo.bmp");

    const auto calls = Teken();

    EXPECT_TRUE(Van(calls, DrawingCall::Kind::picture).empty());
    // A logo that cannot be read does not take the header text with it.
    EXPECT_EQ(Van(calls, DrawingCall::Kind::textOut).size(), 1u);
}

TEST_F(ProfielBlad, TheRootWritesItselfTheSheetAndTheProfileInThatOrder) {
    auto opslag = platform::Archive::storeToBuffer();
    root->Serialize(opslag);

    auto los = platform::Archive::storeToBuffer();
    // The qualified call writes the base part alone. The root's own Serialize would add the sheet
    // and the profile, which are written separately here to fix their order.
    root->kzlClass_Object::Serialize(los);
    tekening->Serialize(los);
    root->GetProfiel()->Serialize(los);
    EXPECT_EQ(opslag.buffer(), los.buffer());

    kzlClass_ProfielRoot gelezen(&definities, diensten);
    auto lezen = platform::Archive::loadFromBuffer(opslag.buffer());
    gelezen.Serialize(lezen);
    // Nothing may be left over, which shows that reading takes the same parts as writing.
    EXPECT_EQ(lezen.remaining(), 0u);
    EXPECT_EQ(gelezen.GetTekening()->getBoundRect(), Blad());
}

TEST_F(ProfielBlad, MovingShiftsOnlyTheSheet) {
    const platform::Rect voor = Blad();
    tekening->Move({100, -50});
    platform::Rect verwacht = voor;
    // Both edges in each direction shift by the same amount, so the size of the sheet must stay as
    // it was.
    verwacht.offset(100, -50);
    EXPECT_EQ(Blad(), verwacht);
    EXPECT_EQ(tekening->GetOmschrijving(), "");
}

// Menus the views would show: every request is kept and answered.
struct Menus : ProfielTekeningMenus {
    // Notes the logical x and the device x, so a test can see that the two points were not
    // exchanged.
    int LocatieRecordMenu(kzlClass_ProfielTekening&, kzlClass_LocatieRecord& record,
                          platform::Point logisch, platform::Point apparaat, void*) override {
        verzoeken.push_back("record " + std::to_string(logisch.x) + " " +
                            std::to_string(apparaat.x));
        records.push_back(&record);
        return antwoord;
    }
    int AlgemeenMenu(kzlClass_ProfielTekening&, platform::Point, platform::Point, void*) override {
        verzoeken.push_back("algemeen");
        return antwoord;
    }
    // Returned by both menus. A 0 from the record menu makes the sheet go on to the general menu.
    int antwoord = 1;
    std::vector<std::string> verzoeken;
    std::vector<kzlClass_LocatieRecord*> records;
};

TEST_F(ProfielBlad, AContextMenuAsksTheRecordUnderThePointElseTheSheet) {
    kzlClass_Profiel& profiel = *root->GetProfiel();
    PuntMetLocatie(profiel, 0, 0, 0, 5000);
    profiel.GetDocIni().SetParameter(INI_Y_SCALE_AUTOMATIC, 0);
    profiel.Herbereken();
    kzlClass_LocatieRecord* record =
        tekening->ZoekLocatieRecord(*profiel.GetProfiellijn()->GetProfielLocaties().begin());
    ASSERT_NE(record, nullptr);
    const platform::Rect achtergrond = profiel.GetAchtergrondRect();
    // Calls the base version to place the record at a known spot, without going through the
    // record's own version.
    record->kzlClass_GrafischeComponent::setBoundRect(
        {achtergrond.left + 1000, Boven(achtergrond) - 100, achtergrond.left + 2000,
         Onder(achtergrond) + 100});
    // Lies halfway between the record's left and right edges, which are 1000 and 2000 from the
    // background's left.
    const platform::Point binnen{achtergrond.left + 1500, Onder(achtergrond) + 500};

    EXPECT_EQ(tekening->ContextMenu(binnen.x, binnen.y, 7, 8, nullptr), 0) << "no menus installed";

    Menus menus;
    diensten.sheetMenus = &menus;
    EXPECT_EQ(tekening->ContextMenu(binnen.x, binnen.y, 7, 8, nullptr), 1);
    // Ten from the right edge of the background is outside the record, so the general menu is
    // asked at once.
    EXPECT_EQ(tekening->ContextMenu(achtergrond.right - 10, Onder(achtergrond) + 10, 7, 8, nullptr),
              1);
    // With 0 as the answer the same point leads to two requests, first the record menu and then
    // the general one, and the sheet returns 0.
    menus.antwoord = 0;
    EXPECT_EQ(tekening->ContextMenu(binnen.x, binnen.y, 7, 8, nullptr), 0);
    // The menus are a local of this test, while the services belong to the fixture.
    diensten.sheetMenus = nullptr;

    EXPECT_EQ(menus.verzoeken,
              (std::vector<std::string>{"record " + std::to_string(binnen.x) + " 7", "algemeen",
                                        "record " + std::to_string(binnen.x) + " 7", "algemeen"}));
    EXPECT_EQ(menus.records.front(), record);
}

// The host's settings wizard: it keeps the captions it was made with and on
// OK stores a left margin of 333.
struct Wizard : TalvenorDocHost {
    // Works directly on the settings from the request and holds a reference to its host, which
    // therefore has to outlive it.
    struct Blad : SetupWizard {
        Blad(const Wizard& eigenaar, kzlClass_DocIni& doel)
            : wizard(eigenaar), instellingen(doel) {}
        bool PreparePages() override { return true; }
        // Reads ok when the wizard runs, so a test can switch from OK to cancel on the same host.
        bool Voer(bool) override { return wizard.ok; }
        bool StoreSettings() override {
            instellingen.SetParameter(INI_OUTER_LEFT_MARGE, 333);
            return true;
        }
        std::int32_t GetPapierKeuze() const override { return 0; }
        const Wizard& wizard;
        kzlClass_DocIni& instellingen;
    };
    std::unique_ptr<SetupWizard> MaakSetupWizard(const SetupWizardOpdracht& opdracht) override {
        titels.push_back(opdracht.titel);
        return std::make_unique<Blad>(*this, *opdracht.instellingen);
    }
    bool ok = true;
    std::vector<std::string> titels;
};

TEST_F(ProfielBlad, TheSettingsWizardOpensOnlyWhenTheLookMayChange) {
    Wizard wizard;
    diensten.host = &wizard;
    root->GetProfiel()->Herbereken();

    // Without permission to change the look the host is not even asked for a wizard.
    Instellingen().SetParameter(INI_PV_MAY_CHANGE_LOOK, 0);
    tekening->OnEigenschappen();
    EXPECT_TRUE(wizard.titels.empty());

    Instellingen().SetParameter(INI_PV_MAY_CHANGE_LOOK, 1);
    // Leaves only the messages that the wizard run itself causes.
    berichten.clear();
    root->OpenInstellingenWizard();
    EXPECT_EQ(wizard.titels, std::vector<std::string>{"Profielinstellingen"});
    // The stored margin shows up as the left edge of the sheet, so the sheet was laid out again
    // after OK.
    EXPECT_EQ(Blad().left, 333) << "the settings were applied";
    ASSERT_FALSE(berichten.empty());
    EXPECT_EQ(berichten.back().message, 1025u);

    // Now the wizard ends as cancelled, and no message may go out.
    wizard.ok = false;
    berichten.clear();
    tekening->OnEigenschappen();
    EXPECT_TRUE(berichten.empty());
    diensten.host = nullptr;
}

} // namespace
