/*
 * Searches a column's layers from front to back for an exact depth.
 */
#include "plugins/templates/tarvik-boreholes/tarvik_object.h"

TarvikLaag* TarvikKolom::LaagOp(std::int32_t diepte) {
    for (TarvikLaag& laag : lagen)
        if (laag.diepte == diepte)
            return &laag;
    return nullptr;
}
