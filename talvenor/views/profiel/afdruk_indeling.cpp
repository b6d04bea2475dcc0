/*
 * Divides a sheet into equal tiles, one per printed page, and places header, content and footer on
 * the page. The constructor fixes the tile size and page counts, from which the other methods
 * calculate. Measures are in hundredths of a millimetre.
 */
#include "talvenor/views/profiel/afdruk_indeling.h"

#include <algorithm>

#include "framework/helpers/conversion_helpers.h"

namespace {

// A printer that reports no printable size still gets pages of 1 mm.
constexpr std::int32_t kleinstePagina = 100;

// Tiles of `tegel` needed for `lengte`, at least one.
int Aantal(std::int32_t lengte, std::int32_t tegel) {
    if (lengte <= 0)
        return 1;
    // A length of 42000 with tiles of 25200 gives 1 and a remainder, so 2; 50400 gives exactly 2.
    return int(lengte / tegel + (lengte % tegel != 0 ? 1 : 0));
}

} // namespace

AfdrukIndeling::AfdrukIndeling(platform::Size papier, platform::Size pagina, std::int32_t kopHoogte,
                               std::int32_t voetHoogte)
    : m_Papier(papier), m_Pagina{std::max(kleinstePagina, pagina.cx),
                                 std::max(kleinstePagina, pagina.cy)},
      m_nKopHoogte(std::max(0, kopHoogte)), m_nVoetHoogte(std::max(0, voetHoogte)) {
    // Bands that fill the page are dropped, which keeps the tile height above zero for the
    // division below.
    if (m_nKopHoogte + m_nVoetHoogte >= m_Pagina.cy)
        m_nKopHoogte = m_nVoetHoogte = 0;
    m_Tegel = {m_Pagina.cx, m_Pagina.cy - m_nKopHoogte - m_nVoetHoogte};
    m_nPaginasHorizontaal = Aantal(m_Papier.cx, m_Tegel.cx);
    m_nPaginasVerticaal = Aantal(m_Papier.cy, m_Tegel.cy);
    m_nPaginas = m_nPaginasHorizontaal * m_nPaginasVerticaal;
}

// Pages count from 1, row by row: with three across, page 4 is column 0, row 1.
int AfdrukIndeling::Kolom(int pagina) const {
    return (pagina - 1) % m_nPaginasHorizontaal;
}

int AfdrukIndeling::Rij(int pagina) const {
    return (pagina - 1) / m_nPaginasHorizontaal;
}

platform::Rect AfdrukIndeling::Tegel(int pagina) const {
    const std::int32_t links = Kolom(pagina) * m_Tegel.cx;
    const std::int32_t boven = Rij(pagina) * m_Tegel.cy;
    // On the sheet y falls downwards, hence the minus signs; the page rectangles below count
    // downwards from 0.
    return {links, -boven, links + m_Tegel.cx, -(boven + m_Tegel.cy)};
}

platform::Rect AfdrukIndeling::KopRect() const {
    return {0, 0, m_Tegel.cx, m_nKopHoogte};
}

platform::Rect AfdrukIndeling::InhoudRect() const {
    return {0, m_nKopHoogte, m_Tegel.cx, m_nKopHoogte + m_Tegel.cy};
}

platform::Rect AfdrukIndeling::VoetRect() const {
    const std::int32_t boven = m_nKopHoogte + m_Tegel.cy;
    return {0, boven, m_Tegel.cx, boven + m_nVoetHoogte};
}

std::string AfdrukIndeling::PaginaTekst(int pagina) const {
    return IntToStr(pagina) + " / " + IntToStr(m_nPaginas);
}
