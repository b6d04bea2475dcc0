/*
 * Looks a layer's key up in the engine's legend in two steps: the key itself first, then
 * sbb5Direct if that gives null.
 */
#include "plugins/columns/installation/boorgat_patroon.h"

#include "plugins/columns/common/rorudoz_sleutel.h"

kzlClass_WeergavePatroon* BoorgatPatroon(const kzlClass_RorudozEngine& engine,
                                         const std::string& sleutel) {
    if (sleutel.empty())
        return nullptr;
    if (kzlClass_WeergavePatroon* patroon = GetWeergavePatroon(engine, sleutel))
        return patroon;
    return GetWeergavePatroon(engine, sbb5Direct);
}
