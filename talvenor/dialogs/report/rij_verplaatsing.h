#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "framework/helpers/text_helpers.h"

// Moving rows of the two lists of the report settings' list pages ("Niet
// weergeven" and "Weergeven"). A row has a selection flag and texts, the
// first of which the sorted list keeps its order by (case ignored).
namespace rij_verplaatsing {

// Appends every selected row of the source, in order, to the target
// (unselected; into place when the target is sorted) and removes them
// from the source.
template <class Rij>
void VerplaatsGeselecteerd(std::vector<Rij>& van, std::vector<Rij>& naar, bool gesorteerd) {
    std::vector<Rij> blijft;
    for (Rij& rij : van) {
        if (!rij.geselecteerd) {
            blijft.push_back(std::move(rij));
            continue;
        }
        rij.geselecteerd = false;
        if (gesorteerd) {
            const auto plek =
                std::upper_bound(naar.begin(), naar.end(), rij, [](const Rij& a, const Rij& b) {
                    return ToUpper(a.teksten[0]) < ToUpper(b.teksten[0]);
                });
            naar.insert(plek, std::move(rij));
        } else {
            naar.push_back(std::move(rij));
        }
    }
    van = std::move(blijft);
}

// Every selected row whose upper neighbour is not selected swaps with it,
// from the top down: a block moves as a block, and stays at the top.
template <class Rij> void SchuifOmhoog(std::vector<Rij>& rijen) {
    for (std::size_t i = 1; i < rijen.size(); ++i)
        if (rijen[i].geselecteerd && !rijen[i - 1].geselecteerd)
            std::swap(rijen[i], rijen[i - 1]);
}

// As SchuifOmhoog, downwards, from the bottom up.
template <class Rij> void SchuifOmlaag(std::vector<Rij>& rijen) {
    for (std::size_t i = rijen.size(); i-- > 1;)
        if (rijen[i - 1].geselecteerd && !rijen[i].geselecteerd)
            std::swap(rijen[i - 1], rijen[i]);
}

} // namespace rij_verplaatsing
