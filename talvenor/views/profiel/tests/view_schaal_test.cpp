/*
 * Checks the arithmetic and the display texts of the profile view with fixed inputs and worked-out
 * results. A scale mode or percentage goes with margins, paper, window and dpi into a zoom and
 * final margins, and a mapping built from such values turns logical points into pixels. The
 * remaining tests feed positions, tooltips and output names to text functions and compare whole
 * strings, so the padding counts too. The tests share only two constants and can run in any order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "talvenor/views/profiel/muis_uitlezing.h"
#include "talvenor/views/profiel/talvenor_view.h"
#include "talvenor/views/profiel/view_schaal.h"

namespace {

// A3 landscape at 96 dpi.
constexpr platform::Size a3{42000, 29700};
// Paper sizes are in hundredths of a millimetre, so at this dpi 2540 logical units span 96 pixels.
constexpr platform::Size dpi{96, 96};

struct SchaalGeval {
    const char* naam;
    // Either a schaal_modus value or a plain percentage such as 100.
    std::int32_t modus;
    ViewMarges marges;
    platform::Size venster;
    std::int32_t zoom;
    // The horizontal pair comes before the vertical pair: the wide 1200 x 600 window enlarges the
    // first two.
    ViewMarges verwacht;
};

// Worked for 800 x 600: the paper plus 1000 on each side is 44000 x 31700, giving quotients 48 and
// 50. Whole page takes the smaller, 48 + 1 = 49; page height looks at the height alone, 50 + 1 =
// 51.
TEST(ViewSchaal, FitsThePaperAndCentresItOnTheWorkspace) {
    const std::vector<SchaalGeval> gevallen = {
        // zoom min(800·254000/(96·44000), 600·254000/(96·31700)) + 1; the
        // height left over centres the paper vertically.
        {"whole page", schaal_modus::helePagina, {}, {800, 600}, 49, {1000, 1000, 1353, 1353}},
        // A window wider than the paper: only the vertical margins grow.
        {"page width", schaal_modus::paginaBreedte, {}, {800, 600}, 49, {1000, 1000, 1353, 1353}},
        {"page height",
         schaal_modus::paginaHoogte,
         {},
         {1200, 600},
         51,
         {10134, 10134, 1000, 1000}},
        // 100 %: the paper is centred in a window larger than the drawing.
        {"zoom", 100, {}, {2000, 1500}, 100, {4473, 4473, 3997, 3997}},
        // Stored margins above 1000 are clamped first.
        {"clamped", 100, {5000, 5000, 5000, 5000}, {100, 100}, 100, {1000, 1000, 1000, 1000}},
    };
    for (const SchaalGeval& geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        const ViewSchaal schaal = BerekenSchaal(geval.modus, geval.marges, a3, geval.venster, dpi);
        EXPECT_EQ(schaal.zoom, geval.zoom);
        EXPECT_EQ(schaal.marges, geval.verwacht);
    }
}

TEST(ViewSchaal, HundredPercentIsTrueSizeWithYUp) {
    const platform::CoordinateMapping mapping =
        BerekenMapping(a3, ViewMarges{}, 100, dpi).Mapping(dpi, {0, 0});
    // The paper's top left corner lies one workspace margin (10 mm) in, and
    // 254 mm (10 inch) right and down is 960 pixels further.
    const platform::Point hoek = mapping.toDevice(platform::Point{0, 0});
    // Logical y points up and device y down, so -25400 lands lower in the window: 25400 / 2540 *
    // 96 = 960.
    const platform::Point verder = mapping.toDevice(platform::Point{25400, -25400});
    EXPECT_NEAR(hoek.x, 38, 1);
    EXPECT_NEAR(hoek.y, 38, 1);
    EXPECT_NEAR(verder.x - hoek.x, 960, 1);
    EXPECT_NEAR(verder.y - hoek.y, 960, 1);
}

// The number is right-aligned in four positions, which 1200 fills completely.
TEST(ViewSchaal, ScaleTextPadsThePercentage) {
    EXPECT_EQ(SchaalTekst(5), "Schaal: x=   5% y=   5%");
    EXPECT_EQ(SchaalTekst(49), "Schaal: x=  49% y=  49%");
    EXPECT_EQ(SchaalTekst(100), "Schaal: x= 100% y= 100%");
    EXPECT_EQ(SchaalTekst(1200), "Schaal: x=1200% y=1200%");
}

struct PapierGeval {
    platform::Point logisch;
    const char* tekst;
};

TEST(MuisUitlezing, PaperPositionInMillimetresFromTheTopLeftInsideThePaperOnly) {
    const platform::Size papier{42000, 29700};
    const std::vector<PapierGeval> gevallen = {
        {{1000, -2000}, "Mouse position (paper): (  15,  25) mm"},
        {{41999, -29699}, "Mouse position (paper): ( 424, 301) mm"},
        {{100000, -100}, "Mouse position (paper): (--,--) mm"},
        // The edges do not belong to the paper.
        {{0, -2000}, "Mouse position (paper): (--,--) mm"},
        {{1000, 0}, "Mouse position (paper): (--,--) mm"},
        {{1000, -29700}, "Mouse position (paper): (--,--) mm"},
        {{42000, -2000}, "Mouse position (paper): (--,--) mm"},
    };
    // The last two arguments are x and y offsets, added after the inside test: (1000 + 500) / 100
    // = 15 and (2000 + 500) / 100 = 25. Fractions are dropped, so 42499 shows as 424.
    for (const PapierGeval& geval : gevallen)
        EXPECT_EQ(PapierPositieTekst(geval.logisch, papier, 500, 500), geval.tekst)
            << geval.logisch.x << "," << geval.logisch.y;
    // A negative position is padded by its size alone.
    EXPECT_EQ(PapierPositieTekst({100, -100}, papier, -1000, 0),
              "Mouse position (paper): (   -9,   1) mm");
    // (100 - 2000) / 100 = -19: the digits fill four positions and the minus sign makes it five.
    EXPECT_EQ(PapierPositieTekst({100, -100}, papier, -2000, 0),
              "Mouse position (paper): (  -19,   1) mm");
}

// Input is in millimetres, and the second value of the pair is printed for both y and z.
TEST(MuisUitlezing, WorldPositionInMetresWithTheLevelInTheMiddleToo) {
    EXPECT_EQ(WereldPositieTekst(std::pair{12345, -3500}),
              "Mouse position (x,y,z): (  12.345,   -3.500,   -3.500) m");
    EXPECT_EQ(WereldPositieTekst(std::pair{1234567, 0}),
              "Mouse position (x,y,z): (1234.567,   0.000,   0.000) m");
    EXPECT_EQ(WereldPositieTekst(std::nullopt), "Mouse position (x,y,z): (--,--,--) m");
}

// The limit is 80 characters, and a cut text is exactly that long: 75 kept plus the five of
// "(...)".
TEST(MuisUitlezing, LongTooltipsAreCut) {
    EXPECT_EQ(TooltipTekst(std::string(200, 'a')), std::string(75, 'a') + "(...)");
    EXPECT_EQ(TooltipTekst(std::string(81, 'b')), std::string(75, 'b') + "(...)");
    EXPECT_EQ(TooltipTekst(std::string(80, 'c')), std::string(80, 'c'));
    EXPECT_EQ(TooltipTekst(""), "");
}

// The dot is part of the ending, so a bare "dxf" gives nullopt; an accepted name comes back
// unchanged, path and case included.
TEST(StilleExport, OnlyAnOutputTextEndingInDxfOfAnyCaseNamesADrawing) {
    EXPECT_EQ(CTalvenorView::StilleDxfNaam("uit.dxf"), "uit.dxf");
    EXPECT_EQ(CTalvenorView::StilleDxfNaam("/tmp/map.v2/profiel.1.dxf"),
              "/tmp/map.v2/profiel.1.dxf");
    EXPECT_EQ(CTalvenorView::StilleDxfNaam("UP.DXF"), "UP.DXF");
    EXPECT_EQ(CTalvenorView::StilleDxfNaam("uit.Dxf"), "uit.Dxf");
    EXPECT_EQ(CTalvenorView::StilleDxfNaam("uit.dxf.txt"), std::nullopt);
    EXPECT_EQ(CTalvenorView::StilleDxfNaam("dxf"), std::nullopt);
}

} // namespace
