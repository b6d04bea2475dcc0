#pragma once

#include "framework/object.h"
#include "framework/object_list.h"

class kzlClass_KolomData;
class kzlClass_Locatie;
class kzlClass_InterpretatieKoppeling;
class kzlClass_Rorudoz;

// A legend engine: one column data of one location bound to an
// interpretation link and its legend. Column wrappers list their engines and
// hand each to their column component, which reads these fields to draw; the
// engine owns none of them.
class kzlClass_RorudozEngine : public kzlClass_Object {
public:
    // Its element type in a location record's list.
    static constexpr long elementType = 130;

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
    kzlClass_KolomData* m_pKolomData = nullptr;
    kzlClass_Locatie* m_pLocatie = nullptr;
    kzlClass_InterpretatieKoppeling* m_pKoppeling = nullptr;
    kzlClass_Rorudoz* m_pRorudoz = nullptr;
    bool m_bAlleenKolomData = false;
};

using kzlClass_RorudozEngineLijst = kzlClass_ObjectLijst<kzlClass_RorudozEngine>;
