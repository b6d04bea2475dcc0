#pragma once

#include <memory>
#include <string>

#include "framework/object.h"

// One unit of a criterion: the key by which conditions and legends name it,
// and the name shown for it.
class kzlClass_CriteriumEenheid : public kzlClass_Object {
public:
    static constexpr long elementType = 40;

    // A unit has no lists: a plain object for every code.
    std::unique_ptr<kzlClass_Object> CreateElement(long typeCode) override;

    void SetCode(std::string code) { m_Code = std::move(code); }
    void SetNaam(std::string naam) { m_Naam = std::move(naam); }
    std::string GetCode() const { return m_Code; }
    std::string GetNaam() const { return m_Naam; }

private:
    std::string m_Code;
    std::string m_Naam;
};
