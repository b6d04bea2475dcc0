#include "talvenor/document/objectnummer_indeling.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

namespace {

// Whether two rectangles (y upwards) come closer than the room between them.
bool TeDichtBij(const platform::Rect& a, const platform::Rect& b, std::int32_t tussenruimte) {
    return a.left < b.right + tussenruimte && b.left < a.right + tussenruimte &&
           a.bottom < b.top + tussenruimte && b.bottom < a.top + tussenruimte;
}

bool IsLeeg(const platform::Rect& rect) {
    return rect.right <= rect.left || rect.top <= rect.bottom;
}

bool RaaktIets(const platform::Rect& naam, const std::vector<platform::Rect>& bezet,
               std::int32_t tussenruimte) {
    return std::any_of(bezet.begin(), bezet.end(), [&](const platform::Rect& ander) {
        return TeDichtBij(naam, ander, tussenruimte);
    });
}

platform::Rect Verschoven(platform::Rect rect, std::int32_t dx, std::int32_t dy) {
    return {rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy};
}

// The name risen above everything it runs into.
platform::Rect Opgestapeld(platform::Rect naam, const std::vector<platform::Rect>& bezet,
                           std::int32_t tussenruimte) {
    // Every rise passes the top of what it ran into, so this ends.
    for (bool geraakt = true; geraakt;) {
        geraakt = false;
        for (const platform::Rect& ander : bezet)
            if (TeDichtBij(naam, ander, tussenruimte)) {
                naam = Verschoven(naam, 0, ander.top + tussenruimte - naam.bottom);
                geraakt = true;
            }
    }
    return naam;
}

// The name on its own line, moved aside as little as it must to be clear of
// everything, within the room; none when there is no such place.
std::optional<platform::Rect> Opzij(const platform::Rect& naam,
                                    const std::vector<platform::Rect>& bezet,
                                    std::int32_t tussenruimte, const ObjectnummerRuimte& ruimte) {
    const std::int32_t breedte = naam.right - naam.left;
    std::vector<std::int32_t> kandidaten = {ruimte.links, ruimte.rechts - breedte};
    for (const platform::Rect& ander : bezet) {
        kandidaten.push_back(ander.right + tussenruimte);
        kandidaten.push_back(ander.left - tussenruimte - breedte);
    }
    std::optional<platform::Rect> beste;
    for (const std::int32_t links : kandidaten) {
        const platform::Rect plek = Verschoven(naam, links - naam.left, 0);
        if (links < ruimte.links || plek.right > ruimte.rechts ||
            RaaktIets(plek, bezet, tussenruimte))
            continue;
        if (!beste || std::abs(links - naam.left) < std::abs(beste->left - naam.left))
            beste = plek;
    }
    return beste;
}

} // namespace

std::vector<platform::Size> ObjectnummersIndelen(const std::vector<ObjectnummerTekst>& teksten,
                                                 std::int32_t tussenruimte,
                                                 const ObjectnummerRuimte& ruimte) {
    std::vector<platform::Size> verschuiving(teksten.size(), platform::Size{0, 0});
    std::vector<platform::Rect> bezet;
    for (const ObjectnummerTekst& tekst : teksten)
        if (!IsLeeg(tekst.koppen))
            bezet.push_back(tekst.koppen);

    std::vector<std::size_t> volgorde(teksten.size());
    std::iota(volgorde.begin(), volgorde.end(), std::size_t(0));
    const auto links = [&teksten](std::size_t i) {
        return teksten[i].naam ? teksten[i].naam->left : 0;
    };
    std::stable_sort(volgorde.begin(), volgorde.end(),
                     [&links](std::size_t a, std::size_t b) { return links(a) < links(b); });
    for (const std::size_t i : volgorde) {
        if (!teksten[i].naam)
            continue;
        const platform::Rect& eigen = *teksten[i].naam;
        platform::Rect naam = Opgestapeld(eigen, bezet, tussenruimte);
        if (naam.top > ruimte.boven)
            naam = Opzij(eigen, bezet, tussenruimte, ruimte).value_or(naam);
        verschuiving[i] = {naam.left - eigen.left, naam.bottom - eigen.bottom};
        bezet.push_back(naam);
    }
    return verschuiving;
}
