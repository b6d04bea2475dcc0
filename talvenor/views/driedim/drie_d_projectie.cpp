/*
 * Turns profile locations into screen rectangles in perspective. The constructor does all the
 * work: it measures the ranges, picks one scale, shifts and scales each location, divides by its
 * distance from the eye and sorts the blocks from far to near. Without locations the scale stays 1
 * and the list empty.
 */
#include "talvenor/views/driedim/drie_d_projectie.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

struct Bereik {
    double min = 0;
    double max = 0;
    double Breedte() const { return max - min; }
};

// Reads front() first, so the list must not be empty; the constructor returns before calling it on
// an empty one.
template <class Waarde> Bereik BereikVan(const std::vector<DrieDLocatie>& locaties, Waarde waarde) {
    Bereik bereik{waarde(locaties.front()), waarde(locaties.front())};
    for (const DrieDLocatie& locatie : locaties) {
        bereik.min = std::min(bereik.min, waarde(locatie));
        bereik.max = std::max(bereik.max, waarde(locatie));
    }
    return bereik;
}

// Cuts towards zero, so 2.7 gives 2 and -2.7 gives -2; the value must fit in 32 bits.
std::int32_t Geheel(double waarde) {
    return static_cast<std::int32_t>(std::trunc(waarde));
}

} // namespace

DrieDProjectie::DrieDProjectie(const std::vector<DrieDLocatie>& locaties, platform::Point midden) {
    if (locaties.empty())
        return;
    const Bereik x = BereikVan(locaties, [](const DrieDLocatie& l) { return l.x; });
    const Bereik y = BereikVan(locaties, [](const DrieDLocatie& l) { return l.y; });
    const Bereik maaiveld = BereikVan(locaties, [](const DrieDLocatie& l) { return l.maaiveld; });
    const double grootste = std::max({x.Breedte(), y.Breedte(), maaiveld.Breedte()});
    double diepste = 0;
    for (const DrieDLocatie& locatie : locaties)
        diepste = std::max(diepste, double(locatie.onderdiepte));
    // An x range of 6000 and a y range of 2000 give scale 0.1, so they span 600 and 200 units.
    // With no range, depth 3000 gives 150 / 120000 = 0.00125. If the depths are 0 too, the scale
    // stays 1, which avoids dividing by zero.
    if (grootste > 0)
        m_Schaal = bereik / grootste;
    else if (diepste > 0)
        m_Schaal = eenPlaatsHoogte / (40 * diepste);
    // Offsets from the minima, so negative coordinates stay in front of the eye.
    const double offX = -x.min - x.Breedte() / 2;
    const double offMaaiveld = -maaiveld.min - maaiveld.Breedte() / 2;
    const double offY = -y.min;
    for (const DrieDLocatie& locatie : locaties) {
        // The minus sign mirrors x. With x from 0 to 6000 and scale 0.1, x = 0 gives 300 and x =
        // 6000 gives -300. The 64-bit type leaves room for the multiplication by 256 below.
        const std::int64_t X = Geheel(-m_Schaal * (locatie.x + offX));
        const std::int64_t V = Geheel(m_Schaal * (20 * locatie.maaiveld + offMaaiveld));
        const std::int64_t Z = Geheel(m_Schaal * (locatie.y + offY));
        const std::int64_t A = Geheel(locatie.onderdiepte * m_Schaal * 40);
        const std::int64_t B = Geheel(locatie.onderdiepte * m_Schaal * 12);
        // Z runs from 0 to about 600, so F stays between 125 and 725 and the divisions below never
        // meet zero.
        const std::int64_t F = Z + ooghoogte;
        DrieDBlok blok;
        const auto links = static_cast<std::int32_t>(X * 256 / F + midden.x);
        const auto boven = static_cast<std::int32_t>(midden.y - V * 256 / F);
        const auto rechts = static_cast<std::int32_t>((B + X) * 256 / F + midden.x);
        const auto onder = static_cast<std::int32_t>((A - V) * 256 / F + midden.y);
        // The absolute differences keep right and bottom from falling before left and top, even
        // for a negative depth.
        blok.rect = {links, boven, links + std::abs(rechts - links),
                     boven + std::abs(boven - onder)};
        // Same projection as for V = -100: the floor lies 100 units below eye level.
        blok.vloerY = static_cast<std::int32_t>(25600 / F + midden.y);
        blok.afstand = static_cast<std::int32_t>(F);
        m_Blokken.push_back(blok);
    }
    // Stable, so locations at equal distance keep their profile order and the later one is drawn
    // on top.
    std::stable_sort(m_Blokken.begin(), m_Blokken.end(),
                     [](const DrieDBlok& a, const DrieDBlok& b) { return a.afstand > b.afstand; });
}
