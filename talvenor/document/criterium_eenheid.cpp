/*
 * Supplies the element factory of a class without child lists.
 */
#include "talvenor/document/criterium_eenheid.h"

std::unique_ptr<kzlClass_Object> kzlClass_CriteriumEenheid::CreateElement(long) {
    return std::make_unique<kzlClass_Object>();
}
