#include "velto/velto_object.h"

kzlClass_VeltoObject* kzlClass_VeltoObject::CreateNewAggregate(int) { return nullptr; }
