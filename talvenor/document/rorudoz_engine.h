#pragma once

#include "framework/object.h"
#include "framework/object_list.h"

#include <cstdint>

class FrameworkServices;
class kzlClass_Definities;
class kzlClass_DefinitieKoppeling;
class kzlClass_InterpretatieKoppeling;
class kzlClass_KolomData;
class kzlClass_Locatie;
class kzlClass_Rorudoz;

// What a legend engine's record needs of its first context, the profile: the
// registry that names its legend and the definition links whose interpretation
// links the engine stores by id. The profile implements it.
class RorudozEngineContext {
public:
    virtual ~RorudozEngineContext();
    virtual kzlClass_Definities* GetDefinities() const = 0;
    virtual kzlClass_ObjectLijst<kzlClass_DefinitieKoppeling>& GetKoppelingen() const = 0;
};

// A legend engine: one column data of one location bound to an
// interpretation link and its legend. Column wrappers list their engines and
// hand each to their column component, which reads these fields to draw; the
// engine owns none of them. An engine of column data only (the vertical
// scale) has no link.
class kzlClass_RorudozEngine : public kzlClass_Object {
public:
    // Its element type in a location record's list.
    static constexpr long elementType = 130;

    // Stores the ids of its column data and link and its own legend's key.
    // Reading finds the column data in the engine's location, which must be
    // set before, and the link in the profile's definition links; a legend
    // the registry no longer has is left out without a message.
    void Serialize(platform::Archive& archive) override;

    kzlClass_KolomData* GetKolomData() const { return m_pKolomData; }
    void SetKolomData(kzlClass_KolomData* data) { m_pKolomData = data; }
    kzlClass_Locatie* GetLocatie() const { return m_pLocatie; }
    void SetLocatie(kzlClass_Locatie* locatie) { m_pLocatie = locatie; }
    kzlClass_InterpretatieKoppeling* GetInterpretatieKoppeling() const { return m_pKoppeling; }
    void SetInterpretatieKoppeling(kzlClass_InterpretatieKoppeling* link) { m_pKoppeling = link; }
    kzlClass_Rorudoz* GetRorudoz() const { return m_pRorudoz; }
    void SetRorudoz(kzlClass_Rorudoz* legend) { m_pRorudoz = legend; }
    bool IsAlleenKolomData() const { return m_bAlleenKolomData; }
    void SetAlleenKolomData(bool only) { m_bAlleenKolomData = only; }

private:
    void Store(platform::Archive& archive, const kzlClass_Definities* definities) const;
    void Load(platform::Archive& archive, RorudozEngineContext* context,
              kzlClass_Definities* definities);
    kzlClass_InterpretatieKoppeling* ZoekKoppeling(RorudozEngineContext& context, std::uint32_t id,
                                                   const FrameworkServices* services) const;

    kzlClass_KolomData* m_pKolomData = nullptr;
    kzlClass_Locatie* m_pLocatie = nullptr;
    kzlClass_InterpretatieKoppeling* m_pKoppeling = nullptr;
    kzlClass_Rorudoz* m_pRorudoz = nullptr;
    bool m_bAlleenKolomData = false;
};

using kzlClass_RorudozEngineLijst = kzlClass_ObjectLijst<kzlClass_RorudozEngine>;
