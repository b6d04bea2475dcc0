#pragma once

#include "platform/geometry.h"

#include <cstdint>
#include <memory>

class kzlClass_Profiel;

// What a column reads of its profile: the conversions between depths
// (millimetres, growing downwards) and paper (logical units, y up) and the
// profile's drawing area.
class ProfielSchaal {
public:
    virtual ~ProfielSchaal();
    virtual std::int32_t DiepteNaarPapier(std::int32_t diepte) const = 0;
    virtual std::int32_t PapierNaarDiepte(std::int32_t py) const = 0;
    virtual platform::Rect Tekengebied() const = 0;
};

// The conversions of a profile of the document model; null gives null.
std::unique_ptr<ProfielSchaal> MaakProfielSchaal(const kzlClass_Profiel* profiel);
