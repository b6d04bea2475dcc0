#pragma once

#include <cstdint>
#include <string>

#include "platform/geometry.h"

// How a profile's paper is cut into printer pages. Every length is in
// 0.01 mm: the paper, the printable page, the header and footer. Each page
// shows one tile of the paper at true size below its header; tiles run
// across first, then down. A page always holds some of the paper: header
// and footer that would leave no room are left out, and there is at least
// one page.
class AfdrukIndeling {
public:
    AfdrukIndeling(platform::Size papier, platform::Size pagina, std::int32_t kopHoogte,
                   std::int32_t voetHoogte);

    int GetPaginasHorizontaal() const { return m_nPaginasHorizontaal; }
    int GetPaginasVerticaal() const { return m_nPaginasVerticaal; }
    int GetPaginas() const { return m_nPaginas; }
    std::int32_t GetKopHoogte() const { return m_nKopHoogte; }
    std::int32_t GetVoetHoogte() const { return m_nVoetHoogte; }
    // The size of one tile: the page less header and footer.
    platform::Size GetTegel() const { return m_Tegel; }

    // Page n (from 1) shows column k and row r of the tiles.
    int Kolom(int pagina) const;
    int Rij(int pagina) const;
    // The paper's part on page n in the profile's coordinates (y up, the
    // paper from 0 down to minus its height).
    platform::Rect Tegel(int pagina) const;
    // On the page, from its printable top-left corner, y down.
    platform::Rect KopRect() const;
    platform::Rect InhoudRect() const;
    platform::Rect VoetRect() const;

    // "n / count".
    std::string PaginaTekst(int pagina) const;

private:
    platform::Size m_Papier;
    platform::Size m_Pagina;
    std::int32_t m_nKopHoogte;
    std::int32_t m_nVoetHoogte;
    platform::Size m_Tegel;
    int m_nPaginasHorizontaal = 1;
    int m_nPaginasVerticaal = 1;
    int m_nPaginas = 1;
};
