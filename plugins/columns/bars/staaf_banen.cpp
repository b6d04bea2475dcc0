/*
 * Assigns lanes to bars by their vertical extent and turns each lane number into a left and right
 * edge. The lane is kept in the bars themselves, so choices made earlier in the list limit the
 * later ones.
 */
#include "plugins/columns/bars/staaf_banen.h"

#include "plugins/columns/bars/staaf_weergave.h"

namespace staaf_banen {

namespace {

bool Tussen(std::int32_t y, const platform::Rect& r) {
    return r.bottom < y && y < r.top;
}

// Whether q stands in p's way (y grows upwards: a top is above its bottom).
bool Botst(const platform::Rect& p, const platform::Rect& q) {
    // With p from 100 down to 50, a q from 80 to 20 clashes because 50 < 80 < 100, while a q from
    // 50 to 20 does not.
    return Tussen(q.top, p) || Tussen(q.bottom, p) || (q.top > p.top && q.bottom < p.bottom);
}

bool BaanVrij(const std::vector<kzlClass_StaafWeergave*>& staven, const kzlClass_StaafWeergave& p,
              std::int32_t baan) {
    const platform::Rect rp = p.getBoundRect();
    for (const kzlClass_StaafWeergave* q : staven)
        if (q != &p && q->GetBaan() == baan && Botst(rp, q->getBoundRect()))
            return false;
    return true;
}

} // namespace

void VerdeelBanen(const std::vector<kzlClass_StaafWeergave*>& staven, const BaanMaten& maten) {
    // The search below starts at 1, so lane 0 keeps bars not yet assigned from blocking others
    // with an old lane.
    for (kzlClass_StaafWeergave* staaf : staven)
        staaf->SetBaan(0);
    for (kzlClass_StaafWeergave* staaf : staven) {
        std::int32_t baan = 1;
        while (!BaanVrij(staven, *staaf, baan))
            ++baan;
        staaf->SetBaan(baan);
    }
    PlaatsBanen(staven, maten);
}

void PlaatsBanen(const std::vector<kzlClass_StaafWeergave*>& staven, const BaanMaten& maten) {
    for (kzlClass_StaafWeergave* staaf : staven) {
        platform::Rect r = staaf->getBoundRect();
        // With the default sizes lane 2 runs from 0 + 100 + 1 * 300 = 400 to 600.
        r.left = maten.kolomLinks + maten.linkermarge +
                 (staaf->GetBaan() - 1) * (maten.staafbreedte + maten.staafmarge);
        r.right = r.left + maten.staafbreedte;
        staaf->setBoundRect(r);
    }
}

} // namespace staaf_banen
