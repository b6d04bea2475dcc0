/*
 * Tests a template's condition against a data text by filling in the values and evaluating the
 * result.
 */
#include "talvenor/document/data_template.h"

#include "framework/expression.h"

std::unique_ptr<kzlClass_Object> kzlClass_DataTemplate::CreateElement(long) {
    return std::make_unique<kzlClass_Object>();
}

bool kzlClass_DataTemplate::IsVoldaan(const std::string& dataTekst) const {
    kzlClass_Expressie expressie;
    const std::string ingevuld = expressie.VulVariabelenIn(m_Voorwaarde, dataTekst);
    // Validity is checked on the filled-in text, so an invalid expression counts as not met.
    if (!expressie.IsGeldig(ingevuld))
        return false;
    expressie.SetExpressie(ingevuld);
    return expressie.Evaluate() != 0.0L;
}
