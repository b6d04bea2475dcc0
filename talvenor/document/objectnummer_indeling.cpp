#include "talvenor/document/objectnummer_indeling.h"

#include <algorithm>
#include <numeric>

namespace {

// Whether two rectangles (y upwards) come closer than the room between them.
bool TeDichtBij(const platform::Rect& a, const platform::Rect& b, std::int32_t ruimte) {
    return a.left < b.right + ruimte && b.left < a.right + ruimte && a.bottom < b.top + ruimte &&
           b.bottom < a.top + ruimte;
}

bool IsLeeg(const platform::Rect& rect) {
    return rect.right <= rect.left || rect.top <= rect.bottom;
}

} // namespace

std::vector<std::int32_t> ObjectnummersIndelen(const std::vector<ObjectnummerTekst>& teksten,
                                               std::int32_t tussenruimte) {
    std::vector<std::int32_t> ophoging(teksten.size(), 0);
    std::vector<platform::Rect> bezet;
    for (const ObjectnummerTekst& tekst : teksten)
        if (!IsLeeg(tekst.koppen))
            bezet.push_back(tekst.koppen);

    std::vector<std::size_t> volgorde(teksten.size());
    std::iota(volgorde.begin(), volgorde.end(), std::size_t(0));
    std::stable_sort(volgorde.begin(), volgorde.end(), [&teksten](std::size_t a, std::size_t b) {
        const auto links = [&teksten](std::size_t i) {
            return teksten[i].naam ? teksten[i].naam->left : 0;
        };
        return links(a) < links(b);
    });
    for (const std::size_t i : volgorde) {
        if (!teksten[i].naam)
            continue;
        platform::Rect naam = *teksten[i].naam;
        // Every rise passes the top of what it ran into, so this ends.
        for (bool geraakt = true; geraakt;) {
            geraakt = false;
            for (const platform::Rect& ander : bezet)
                if (TeDichtBij(naam, ander, tussenruimte)) {
                    const std::int32_t stijging = ander.top + tussenruimte - naam.bottom;
                    naam.top += stijging;
                    naam.bottom += stijging;
                    ophoging[i] += stijging;
                    geraakt = true;
                }
        }
        bezet.push_back(naam);
    }
    return ophoging;
}
