#include "talvenor/document/definitie_koppeling.h"

kzlClass_DefinitieKoppeling::kzlClass_DefinitieKoppeling() : kzlClass_DefinitieKoppeling(nullptr) {}

kzlClass_DefinitieKoppeling::kzlClass_DefinitieKoppeling(kzlClass_Datadefinitie* definitie)
    : m_pDatadefinitie(definitie),
      m_Koppelingen(true, this, kzlClass_InterpretatieKoppeling::elementType) {}

kzlClass_DefinitieKoppeling::~kzlClass_DefinitieKoppeling() = default;

std::unique_ptr<kzlClass_Object> kzlClass_DefinitieKoppeling::CreateElement(long typeCode) {
    if (typeCode == kzlClass_InterpretatieKoppeling::elementType)
        return std::make_unique<kzlClass_InterpretatieKoppeling>();
    return std::make_unique<kzlClass_Object>();
}

kzlClass_InterpretatieKoppeling*
kzlClass_DefinitieKoppeling::ZoekKoppeling(const kzlClass_Datainterpretatie* interpretatie,
                                           const kzlClass_Rorudoz* rorudoz) const {
    for (kzlClass_InterpretatieKoppeling* koppeling : m_Koppelingen)
        if (koppeling->GetDatainterpretatie() == interpretatie && koppeling->GetRorudoz() == rorudoz)
            return koppeling;
    return nullptr;
}

bool kzlClass_DefinitieKoppeling::RemoveKoppeling(kzlClass_InterpretatieKoppeling* koppeling) {
    return m_Koppelingen.Remove(koppeling);
}
