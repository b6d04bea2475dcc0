/*
 * Translates between the values in the document settings and the text of one edit field.
 * ToonWaarde and SchrijfWaarde are each other's counterpart: the first multiplies a whole number
 * by the factor, the second divides by it. Both choose by parameter type, and the link lists are
 * an exception within the word type.
 */
#include "talvenor/dialogs/templates/template_parameter_waarde.h"

#include <cmath>

#include "framework/helpers/conversion_helpers.h"
#include "framework/helpers/text_helpers.h"
#include "talvenor/document/doc_ini.h"

namespace template_parameter {

namespace {

// A factor of 0 or no number counts as none.
double Factor(const std::string& factor) {
    return TrimStr(factor).empty() ? 0.0 : StrToDouble(factor);
}

} // namespace

bool IsLijst(int code) {
    return code == DEF_INTERPRET_KOPPELING || code == INTERPRET_RORUDOZ_KOPPELING;
}

std::string InvoerHint(long type, int code) {
    // Tested before the type, because a link list with the word type would otherwise get the hint
    // to type a word.
    if (IsLijst(code))
        return "Druk op de \"Aanpassen\" knop.";
    switch (type) {
    case heelGetal:
    case geheelGetal:
        return "Vul een nummer in zonder decimalen";
    case decimaalGetal:
        return "Vul een nummer in waarbij de decimalen gescheiden zijn door een '.' ";
    case woord:
        return "Vul een woord in.";
    case jaNee:
        return "Vul \"true\" (juist) of \"false\" (onjuist) in";
    case lettertype:
        return "Druk op de \"Aanpassen\" knop om het lettertype te bewerken";
    default:
        return {};
    }
}

Weergave ToonWaarde(const kzlClass_DocIni& instellingen, int code, long type,
                    const std::string& factor) {
    switch (type) {
    case geheelGetal:
    case jaNee: {
        std::int32_t waarde = 0;
        instellingen.GetParameter(code, &waarde);
        if (type == jaNee)
            return {true, waarde != 0 ? "TRUE" : "FALSE"};
        // With factor 10 a stored 3 is shown as 30. SchrijfWaarde turns 30 back into 3; a typed 34
        // gives 3.4 and is rounded to 3.
        const double vermenigvuldig = Factor(factor);
        if (vermenigvuldig == 0.0)
            return {true, LongToStr(waarde)};
        return {true, LongToStr(std::lround(vermenigvuldig * waarde))};
    }
    case woord: {
        // Only the first line of a link list is shown, and an empty list gives an empty field.
        if (IsLijst(code)) {
            kzlClass_DocIni::Regels regels;
            instellingen.GetLijst(code, regels);
            return {true, regels.empty() ? std::string() : regels.front()};
        }
        std::string tekst;
        instellingen.GetTekstParameter(code, tekst);
        return {true, tekst};
    }
    case lettertype:
        // Shown as empty text, which clears the field, unlike the default case, which leaves it
        // alone.
        return {true, {}};
    default:
        return {};
    }
}

Resultaat SchrijfWaarde(kzlClass_DocIni& instellingen, int code, long type,
                        const std::string& factor, const std::string& tekst) {
    switch (type) {
    case geheelGetal: {
        if (StrToInt(tekst) == 0)
            return Resultaat::ongeldig;
        const double vermenigvuldig = Factor(factor);
        const long waarde = vermenigvuldig == 0.0
                                ? StrToInt(tekst)
                                : std::lround(StrToDouble(tekst) / vermenigvuldig);
        instellingen.SetParameter(code, static_cast<std::int32_t>(waarde));
        return Resultaat::opgeslagen;
    }
    case jaNee: {
        // Case and surrounding blanks do not matter: " true " and "1" both store 1. Other text,
        // including an empty field, stores nothing.
        const std::string woordTekst = ToUpper(TrimStr(tekst));
        if (woordTekst == "TRUE" || woordTekst == "1")
            instellingen.SetParameter(code, 1);
        else if (woordTekst == "FALSE" || woordTekst == "0")
            instellingen.SetParameter(code, 0);
        else
            return Resultaat::ongeldig;
        return Resultaat::opgeslagen;
    }
    case woord:
        // The field holds no more than the first line of the list, so it cannot stand for the
        // whole list.
        if (IsLijst(code))
            return Resultaat::nietVeranderbaar;
        instellingen.SetTekstParameter(code, tekst);
        return Resultaat::opgeslagen;
    // heelGetal, decimaalGetal and lettertype end here, and the settings stay untouched.
    default:
        return Resultaat::nietVeranderbaar;
    }
}

} // namespace template_parameter
