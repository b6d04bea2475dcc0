#pragma once

#include "plugins/columns/common/profiel_schaal.h"

#include <cstdint>

// 1:100 below the top of its drawing area: a millimetre of depth per logical
// unit, depth 0 at the top.
class LinearSchaal : public ProfielSchaal {
public:
    explicit LinearSchaal(platform::Rect gebied) : m_Gebied(gebied) {}
    std::int32_t DiepteNaarPapier(std::int32_t diepte) const override {
        return m_Gebied.top - diepte;
    }
    std::int32_t PapierNaarDiepte(std::int32_t py) const override { return m_Gebied.top - py; }
    platform::Rect Tekengebied() const override { return m_Gebied; }

private:
    platform::Rect m_Gebied;
};
