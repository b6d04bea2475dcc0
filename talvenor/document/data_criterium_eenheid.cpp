/*
 * Decides whether a layer's data text meets one condition, either by evaluating an expression or
 * by comparing text.
 */
#include "talvenor/document/data_criterium_eenheid.h"

#include "framework/expression.h"
#include "talvenor/document/criterium_eenheid.h"

std::unique_ptr<kzlClass_Object> kzlClass_DataCriteriumEenheid::CreateElement(long) {
    return std::make_unique<kzlClass_Object>();
}

std::string kzlClass_DataCriteriumEenheid::GetEenheidCode() const {
    return m_pEenheid ? m_pEenheid->GetCode() : std::string();
}

bool kzlClass_DataCriteriumEenheid::IsVoldaan(const std::string& dataTekst) const {
    switch (m_Orientatie) {
    case expressieOrientatie:
        return Evalueer(dataTekst) != 0.0L;
    case waardeOrientatie:
        // The condition "(Z)" and the condition "Z" both match the data text "Z"; case and inner
        // spaces count.
        return m_Voorwaarde == dataTekst || m_Voorwaarde == "(" + dataTekst + ")";
    default:
        return false;
    }
}

long double kzlClass_DataCriteriumEenheid::Evalueer(const std::string& dataTekst) const {
    kzlClass_Expressie expressie;
    // The data text's values must be in place before the expression is set and evaluated.
    expressie.SetExpressie(expressie.VulVariabelenIn(m_Voorwaarde, dataTekst));
    return expressie.Evaluate();
}
