#pragma once

#include <memory>
#include <string>

#include "framework/object.h"

class kzlClass_CriteriumEenheid;

// One condition of a data interpretation: when it holds for a layer's data
// text, the layer belongs to its unit. The orientation is the one in force
// when the condition was added to its interpretation.
class kzlClass_DataCriteriumEenheid : public kzlClass_Object {
public:
    static constexpr long elementType = 220;
    // Orientations of a criterion: conditions are expressions or literal values.
    static constexpr long expressieOrientatie = 1;
    static constexpr long waardeOrientatie = 2;

    // A condition has no lists: a plain object for every code.
    std::unique_ptr<kzlClass_Object> CreateElement(long typeCode) override;

    void SetOrientatie(long orientatie) { m_Orientatie = orientatie; }
    void SetEenheid(kzlClass_CriteriumEenheid* eenheid) { m_pEenheid = eenheid; }
    void SetVoorwaarde(std::string voorwaarde) { m_Voorwaarde = std::move(voorwaarde); }
    long GetOrientatie() const { return m_Orientatie; }
    kzlClass_CriteriumEenheid* GetEenheid() const { return m_pEenheid; }
    std::string GetVoorwaarde() const { return m_Voorwaarde; }
    // "" without a unit.
    std::string GetEenheidCode() const;

    // Expressions hold when their value is not 0, literal values when they
    // equal the data text, bare or in brackets; other orientations never hold.
    bool IsVoldaan(const std::string& dataTekst) const;
    // The condition as an expression with the data text's values filled in;
    // 0 for a text the evaluator cannot read.
    long double Evalueer(const std::string& dataTekst) const;

private:
    long m_Orientatie = 0;
    kzlClass_CriteriumEenheid* m_pEenheid = nullptr;
    std::string m_Voorwaarde;
};
