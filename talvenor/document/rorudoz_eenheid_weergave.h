#pragma once

#include "framework/object.h"
#include "framework/object_list.h"

#include <string>

class kzlClass_WeergavePatroon;

// One unit of a legend: the key of a criterion unit and the display pattern
// that draws it. The pattern belongs to the registry. Its record is the
// root part only.
class kzlClass_RorudozEenheidWeergave : public kzlClass_Object {
public:
    // Its element type in a legend's unit list.
    static constexpr long elementType = 120;

    const std::string& GetSleutel() const { return m_Sleutel; }
    void SetSleutel(const std::string& sleutel) { m_Sleutel = sleutel; }
    kzlClass_WeergavePatroon* GetWeergavePatroon() const { return m_pWeergavePatroon; }
    void SetWeergavePatroon(kzlClass_WeergavePatroon* patroon) { m_pWeergavePatroon = patroon; }

private:
    std::string m_Sleutel;
    kzlClass_WeergavePatroon* m_pWeergavePatroon = nullptr;
};

using kzlClass_RorudozEenheidWeergaveLijst = kzlClass_ObjectLijst<kzlClass_RorudozEenheidWeergave>;
