#include "talvenor/document/objectnummer_indeling.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <numeric>
#include <optional>
#include <set>
#include <tuple>
#include <unordered_map>

namespace {

// Whether two rectangles (y upwards) come closer than the room between them.
bool TeDichtBij(const platform::Rect& a, const platform::Rect& b, std::int32_t tussenruimte) {
    return a.left < b.right + tussenruimte && b.left < a.right + tussenruimte &&
           a.bottom < b.top + tussenruimte && b.bottom < a.top + tussenruimte;
}

bool IsLeeg(const platform::Rect& rect) {
    return rect.right <= rect.left || rect.top <= rect.bottom;
}

platform::Rect Verschoven(platform::Rect rect, std::int32_t dx, std::int32_t dy) {
    return {rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy};
}

// The rectangles taken so far, in the order they were taken, also found by
// their place: a name on its own line only meets what stands near it, so a
// profile of many records asks about its neighbours, not about all.
class BezetteVlakken {
public:
    // Cells of the size given with the room on both sides.
    BezetteVlakken(std::int32_t tussenruimte, platform::Size cel)
        : m_Tussenruimte(tussenruimte),
          m_CelBreedte(std::max<std::int64_t>(std::int64_t(cel.cx) + 2 * tussenruimte, 1)),
          m_CelHoogte(std::max<std::int64_t>(std::int64_t(cel.cy) + 2 * tussenruimte, 1)) {}

    void Neem(const platform::Rect& rect) {
        const std::size_t index = m_Rects.size();
        m_Rects.push_back(rect);
        m_Rechterkanten.insert({std::int64_t(rect.right) + m_Tussenruimte, index});
        m_Linkerkanten.insert({std::int64_t(rect.left) - m_Tussenruimte, index});
        const Cellen cellen = CellenVan(
            std::int64_t(rect.left) - m_Tussenruimte, std::int64_t(rect.right) + m_Tussenruimte,
            std::int64_t(rect.bottom) - m_Tussenruimte, std::int64_t(rect.top) + m_Tussenruimte);
        if (!cellen.Klein()) {
            m_Overal.push_back(index);
            return;
        }
        for (std::int64_t x = cellen.links; x <= cellen.rechts; ++x)
            for (std::int64_t y = cellen.onder; y <= cellen.boven; ++y)
                m_Cellen[{x, y}].push_back(index);
    }

    // Whether anything taken comes closer to `rect` than the room.
    bool Raakt(const platform::Rect& rect) const {
        return Bezoek(rect, [&](const platform::Rect& ander) {
            return TeDichtBij(rect, ander, m_Tussenruimte);
        });
    }

    // The highest top of what comes closer to `rect` than the room; none
    // when nothing does.
    std::optional<std::int32_t> HoogsteRaakt(const platform::Rect& rect) const {
        std::optional<std::int32_t> hoogste;
        Bezoek(rect, [&](const platform::Rect& ander) {
            if (TeDichtBij(rect, ander, m_Tussenruimte) && (!hoogste || ander.top > *hoogste))
                hoogste = ander.top;
            return false;
        });
        return hoogste;
    }

    // The places a name moved aside may take beside what was taken: a
    // rectangle's right side plus the room, and its left side minus the room
    // (less the name's width), each with the index of its rectangle.
    using Kanten = std::set<std::pair<std::int64_t, std::size_t>>;
    const Kanten& Rechterkanten() const { return m_Rechterkanten; }
    const Kanten& Linkerkanten() const { return m_Linkerkanten; }

private:
    // A rectangle over more cells than this is held against every name.
    static constexpr std::int64_t maxCellen = 64;

    struct Cellen {
        std::int64_t links, rechts, onder, boven;
        bool Klein() const {
            return links <= rechts && onder <= boven &&
                   (rechts - links + 1) * (boven - onder + 1) <= maxCellen;
        }
    };

    struct CelHash {
        std::size_t operator()(const std::pair<std::int64_t, std::int64_t>& cel) const {
            return std::hash<std::int64_t>()(cel.first * 1000003 + cel.second);
        }
    };

    // Calls `f` on every rectangle taken that may come near `rect` (some
    // more than once) until it returns true; whether it did.
    template <typename F> bool Bezoek(const platform::Rect& rect, F f) const {
        const auto bij = [&](std::size_t i) { return f(m_Rects[i]); };
        if (std::any_of(m_Overal.begin(), m_Overal.end(), bij))
            return true;
        const Cellen cellen = CellenVan(rect.left, rect.right, rect.bottom, rect.top);
        if (!cellen.Klein())
            return std::any_of(m_Rects.begin(), m_Rects.end(), f);
        for (std::int64_t x = cellen.links; x <= cellen.rechts; ++x)
            for (std::int64_t y = cellen.onder; y <= cellen.boven; ++y)
                if (const auto cel = m_Cellen.find({x, y});
                    cel != m_Cellen.end() &&
                    std::any_of(cel->second.begin(), cel->second.end(), bij))
                    return true;
        return false;
    }

    static std::int64_t Cel(std::int64_t waarde, std::int64_t maat) {
        return waarde >= 0 ? waarde / maat : -((-waarde + maat - 1) / maat);
    }

    Cellen CellenVan(std::int64_t links, std::int64_t rechts, std::int64_t onder,
                     std::int64_t boven) const {
        return {Cel(links, m_CelBreedte), Cel(rechts, m_CelBreedte), Cel(onder, m_CelHoogte),
                Cel(boven, m_CelHoogte)};
    }

    std::int32_t m_Tussenruimte;
    std::int64_t m_CelBreedte;
    std::int64_t m_CelHoogte;
    std::vector<platform::Rect> m_Rects;
    std::unordered_map<std::pair<std::int64_t, std::int64_t>, std::vector<std::size_t>, CelHash>
        m_Cellen;
    std::vector<std::size_t> m_Overal;
    Kanten m_Rechterkanten;
    Kanten m_Linkerkanten;
};

// The name risen to the lowest place where it runs into nothing. Every place
// below the highest top of what it runs into runs into that, so it rises
// there at once, asking only what stands near it; each rise passes a top, so
// this ends.
platform::Rect Opgestapeld(platform::Rect naam, const BezetteVlakken& bezet,
                           std::int32_t tussenruimte) {
    while (const std::optional<std::int32_t> top = bezet.HoogsteRaakt(naam))
        naam = Verschoven(naam, 0, *top + tussenruimte - naam.bottom);
    return naam;
}

// One side's edges walked outwards from a place, one place at a time: those
// at or right of it upwards, those left of it downwards.
class Kantenloop {
public:
    using Kanten = BezetteVlakken::Kanten;

    Kantenloop(const Kanten& kanten, std::int64_t verschuiving, std::int64_t vanaf, bool omhoog,
               std::size_t eersteVolgorde)
        : m_Kanten(kanten), m_Verschuiving(verschuiving), m_Omhoog(omhoog),
          m_EersteVolgorde(eersteVolgorde), m_Grens(kanten.lower_bound({vanaf - verschuiving, 0})) {
    }

    bool Klaar() const { return m_Grens == (m_Omhoog ? m_Kanten.end() : m_Kanten.begin()); }

    // The next place (while not Klaar()).
    std::int64_t Plek() const {
        return (m_Omhoog ? m_Grens : std::prev(m_Grens))->first + m_Verschuiving;
    }

    // Where the next place comes first among the places a name may take:
    // of the edges there, the one of the rectangle taken first.
    std::size_t Volgorde() const {
        return m_EersteVolgorde + 2 * m_Kanten.lower_bound({Plek() - m_Verschuiving, 0})->second;
    }

    // Past every edge at the next place.
    void Verder() {
        const std::int64_t kant = Plek() - m_Verschuiving;
        m_Grens =
            m_Omhoog ? m_Kanten.upper_bound({kant, SIZE_MAX}) : m_Kanten.lower_bound({kant, 0});
    }

private:
    const Kanten& m_Kanten;
    std::int64_t m_Verschuiving;
    bool m_Omhoog;
    std::size_t m_EersteVolgorde;
    // Upwards the next edge; downwards the one after the next.
    Kanten::const_iterator m_Grens;
};

// The name on its own line, moved aside as little as it must to be clear of
// everything, within the room; none when there is no such place. The places
// it may take are the background's sides and the edges of what was taken;
// of places equally near, the first in that order wins.
std::optional<platform::Rect> Opzij(const platform::Rect& naam, const BezetteVlakken& bezet,
                                    const ObjectnummerRuimte& ruimte) {
    const std::int64_t eigen = naam.left;
    const std::int64_t breedte = std::int64_t(naam.right) - naam.left;
    const std::int64_t laagste = ruimte.links;
    const std::int64_t hoogste = ruimte.rechts - breedte;
    const auto past = [&](std::int64_t links) {
        return links >= laagste && links <= hoogste &&
               !bezet.Raakt(Verschoven(naam, std::int32_t(links - eigen), 0));
    };
    // Order 0 and 1: the sides; then each rectangle's right and left edge.
    std::vector<std::pair<std::int64_t, std::size_t>> zijden = {{laagste, 0}, {hoogste, 1}};
    Kantenloop lopen[] = {
        {bezet.Rechterkanten(), 0, eigen, true, 2},
        {bezet.Rechterkanten(), 0, eigen, false, 2},
        {bezet.Linkerkanten(), -breedte, eigen, true, 3},
        {bezet.Linkerkanten(), -breedte, eigen, false, 3},
    };
    const std::int64_t verste = std::max(eigen - laagste, hoogste - eigen);
    for (;;) {
        std::optional<std::int64_t> afstand;
        const auto neem = [&afstand, eigen](std::int64_t plek) {
            if (!afstand || std::abs(plek - eigen) < *afstand)
                afstand = std::abs(plek - eigen);
        };
        for (const auto& zijde : zijden)
            neem(zijde.first);
        for (const Kantenloop& loop : lopen)
            if (!loop.Klaar())
                neem(loop.Plek());
        if (!afstand || *afstand > verste)
            return std::nullopt;
        // At most two places: left and right of the name's own.
        std::optional<std::size_t> beste;
        std::int64_t besteLinks = 0;
        const auto overweeg = [&](std::int64_t links, std::size_t volgorde) {
            if ((!beste || volgorde < *beste) && past(links)) {
                beste = volgorde;
                besteLinks = links;
            }
        };
        for (auto zijde = zijden.begin(); zijde != zijden.end();)
            if (std::abs(zijde->first - eigen) == *afstand) {
                overweeg(zijde->first, zijde->second);
                zijde = zijden.erase(zijde);
            } else {
                ++zijde;
            }
        for (Kantenloop& loop : lopen)
            if (!loop.Klaar() && std::abs(loop.Plek() - eigen) == *afstand) {
                overweeg(loop.Plek(), loop.Volgorde());
                loop.Verder();
            }
        if (beste)
            return Verschoven(naam, std::int32_t(besteLinks - eigen), 0);
    }
}

} // namespace

std::vector<platform::Size> ObjectnummersIndelen(const std::vector<ObjectnummerTekst>& teksten,
                                                 std::int32_t tussenruimte,
                                                 const ObjectnummerRuimte& ruimte) {
    std::vector<platform::Size> verschuiving(teksten.size(), platform::Size{0, 0});
    // Cells the size of the largest name: a name asks about the few
    // rectangles of the cells it stands in.
    platform::Size cel{1, 1};
    for (const ObjectnummerTekst& tekst : teksten)
        if (tekst.naam) {
            cel.cx = std::max(cel.cx, tekst.naam->right - tekst.naam->left);
            cel.cy = std::max(cel.cy, tekst.naam->top - tekst.naam->bottom);
        }
    BezetteVlakken bezet(tussenruimte, cel);
    for (const ObjectnummerTekst& tekst : teksten)
        if (!IsLeeg(tekst.koppen))
            bezet.Neem(tekst.koppen);

    std::vector<std::size_t> volgorde(teksten.size());
    std::iota(volgorde.begin(), volgorde.end(), std::size_t(0));
    const auto links = [&teksten](std::size_t i) {
        return teksten[i].naam ? teksten[i].naam->left : 0;
    };
    std::stable_sort(volgorde.begin(), volgorde.end(),
                     [&links](std::size_t a, std::size_t b) { return links(a) < links(b); });
    // Where each name rose to, by the place it rose from. Nothing taken is
    // given back, so a name at the same place as one before rises at least
    // as far: names piled at one place (a profile longer than its sheet)
    // each climb on from where the last one ended, not over the whole pile.
    std::map<std::tuple<std::int32_t, std::int32_t, std::int32_t, std::int32_t>, platform::Rect>
        opgestapeld;
    for (const std::size_t i : volgorde) {
        if (!teksten[i].naam)
            continue;
        const platform::Rect& eigen = *teksten[i].naam;
        const auto vorige =
            opgestapeld.try_emplace({eigen.left, eigen.top, eigen.right, eigen.bottom}, eigen)
                .first;
        platform::Rect naam = Opgestapeld(vorige->second, bezet, tussenruimte);
        vorige->second = naam;
        if (naam.top > ruimte.boven)
            naam = Opzij(eigen, bezet, ruimte).value_or(naam);
        verschuiving[i] = {naam.left - eigen.left, naam.bottom - eigen.bottom};
        bezet.Neem(naam);
    }
    return verschuiving;
}
