#pragma once

#include "framework/object.h"
#include "framework/object_list.h"

#include <string>

class kzlClass_CriteriumEenheid;
class kzlClass_WeergavePatroon;

// One unit of a legend: its key, the criterion unit it stands for and the
// display pattern that draws it. Unit and pattern belong to the registry.
// Its record is the root part only.
class kzlClass_RorudozEenheidWeergave : public kzlClass_Object {
public:
    // Its element type in a legend's unit list.
    static constexpr long elementType = 120;

    const std::string& GetSleutel() const { return m_Sleutel; }
    void SetSleutel(const std::string& sleutel) { m_Sleutel = sleutel; }
    kzlClass_WeergavePatroon* GetWeergavePatroon() const { return m_pWeergavePatroon; }
    void SetWeergavePatroon(kzlClass_WeergavePatroon* patroon) { m_pWeergavePatroon = patroon; }
    kzlClass_CriteriumEenheid* GetEenheid() const { return m_pEenheid; }
    void SetEenheid(kzlClass_CriteriumEenheid* eenheid) { m_pEenheid = eenheid; }

private:
    std::string m_Sleutel;
    kzlClass_WeergavePatroon* m_pWeergavePatroon = nullptr;
    kzlClass_CriteriumEenheid* m_pEenheid = nullptr;
};

using kzlClass_RorudozEenheidWeergaveLijst = kzlClass_ObjectLijst<kzlClass_RorudozEenheidWeergave>;
