/*
 * Supplies the element factory of a class without child lists.
 */
#include "talvenor/document/data_object.h"

std::unique_ptr<kzlClass_Object> kzlClass_DataObject::CreateElement(long) {
    return std::make_unique<kzlClass_Object>();
}
