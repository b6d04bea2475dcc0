#include <gtest/gtest.h>

#include "talvenor/views/profiel/afdruk_indeling.h"

namespace {

struct Geval {
    platform::Size papier;
    platform::Size pagina;
    std::int32_t kop;
    std::int32_t voet;
    int across;
    int down;
};

TEST(AfdrukIndeling, CountsPagesAcrossAndDown) {
    const Geval gevallen[] = {
        {{3000, 2000}, {2800, 1900}, 0, 0, 2, 2},
        // Exactly as large as the page: one page each way.
        {{2800, 1900}, {2800, 1900}, 0, 0, 1, 1},
        // Header and footer take from the page's height.
        {{2800, 1900}, {2800, 1900}, 300, 200, 1, 2},
        {{29700, 21000}, {27700, 19000}, 600, 400, 2, 2},
        // No paper still prints one page.
        {{0, 0}, {2800, 1900}, 0, 0, 1, 1},
        // Header and footer that leave no room are left out.
        {{2800, 1900}, {2800, 1900}, 1000, 900, 1, 1},
        // A page without size does not divide by zero.
        {{3000, 2000}, {0, 0}, 0, 0, 30, 20},
    };
    for (const Geval& geval : gevallen) {
        const AfdrukIndeling indeling(geval.papier, geval.pagina, geval.kop, geval.voet);
        EXPECT_EQ(indeling.GetPaginasHorizontaal(), geval.across) << geval.papier.cx;
        EXPECT_EQ(indeling.GetPaginasVerticaal(), geval.down) << geval.papier.cx;
        EXPECT_EQ(indeling.GetPaginas(), geval.across * geval.down);
    }
}

TEST(AfdrukIndeling, PageShowsItsTileBelowItsHeader) {
    const AfdrukIndeling indeling({3000, 2000}, {2800, 1900}, 300, 200);
    ASSERT_EQ(indeling.GetPaginas(), 4);
    EXPECT_EQ(indeling.GetTegel(), (platform::Size{2800, 1400}));
    const platform::Rect tegels[] = {{0, 0, 2800, -1400},
                                     {2800, 0, 5600, -1400},
                                     {0, -1400, 2800, -2800},
                                     {2800, -1400, 5600, -2800}};
    for (int pagina = 1; pagina <= 4; ++pagina)
        EXPECT_EQ(indeling.Tegel(pagina), tegels[pagina - 1]) << pagina;
    EXPECT_EQ(indeling.Kolom(3), 0);
    EXPECT_EQ(indeling.Rij(3), 1);
    EXPECT_EQ(indeling.KopRect(), (platform::Rect{0, 0, 2800, 300}));
    EXPECT_EQ(indeling.InhoudRect(), (platform::Rect{0, 300, 2800, 1700}));
    EXPECT_EQ(indeling.VoetRect(), (platform::Rect{0, 1700, 2800, 1900}));
    EXPECT_EQ(indeling.PaginaTekst(1), "1 / 4");
    EXPECT_EQ(AfdrukIndeling({3000, 2000}, {1000, 1000}, 0, 0).PaginaTekst(2), "2 / 6");
}

} // namespace
