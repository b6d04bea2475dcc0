#pragma once

#include "framework/object.h"
#include "framework/object_list.h"

class kzlClass_Datainterpretatie;
class kzlClass_Definities;
class kzlClass_Rorudoz;

// One pair of data interpretation and legend that a definition link shows as
// a column, with the column's width. Both belong to the registry; either may
// be absent. The changed flag tells, after reading, that the database's
// interpretation or legend has a newer version than the document named.
class kzlClass_InterpretatieKoppeling : public kzlClass_Object {
public:
    // Its element type in a definition link's list.
    static constexpr long elementType = 131;
    // Logical units (0.01 mm).
    static constexpr long standaardKolomBreedte = 800;

    kzlClass_InterpretatieKoppeling() = default;
    kzlClass_InterpretatieKoppeling(kzlClass_Datainterpretatie* interpretatie,
                                    kzlClass_Rorudoz* rorudoz, long kolomBreedte)
        : m_pDatainterpretatie(interpretatie), m_pRorudoz(rorudoz), m_KolomBreedte(kolomBreedte) {}

    // Names the interpretation and legend by key, id and version with the
    // registry's database version (the registry is the first context).
    // Reading finds them again in the registry, or asks the user for a
    // replacement; what stays missing is reported and left out.
    void Serialize(platform::Archive& archive) override;

    kzlClass_Datainterpretatie* GetDatainterpretatie() const { return m_pDatainterpretatie; }
    kzlClass_Rorudoz* GetRorudoz() const { return m_pRorudoz; }
    long GetKolomBreedte() const { return m_KolomBreedte; }
    void SetKolomBreedte(long breedte) { m_KolomBreedte = breedte; }
    bool IsVeranderd() const { return m_bVeranderd; }

private:
    void Store(platform::Archive& archive, const kzlClass_Definities* definities) const;
    void Load(platform::Archive& archive, kzlClass_Definities* definities);

    kzlClass_Datainterpretatie* m_pDatainterpretatie = nullptr;
    kzlClass_Rorudoz* m_pRorudoz = nullptr;
    bool m_bVeranderd = false;
    long m_KolomBreedte = standaardKolomBreedte;
};

using kzlClass_InterpretatieKoppelingLijst = kzlClass_ObjectLijst<kzlClass_InterpretatieKoppeling>;
