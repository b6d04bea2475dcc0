/*
 * Finds the services for a column's messages: the drawing profile's when there is one, else the
 * base class's.
 */
#include "plugins/columns/common/column_display.h"

#include "talvenor/document/profiel.h"

const FrameworkServices* kzlClass_KolomWeergaveObject::GetFrameworkServices() const {
    const kzlClass_Profiel* profiel = KolomProfiel();
    return profiel ? profiel->GetFrameworkServices()
                   : kzlClass_GrafischeComponent::GetFrameworkServices();
}
