#pragma once

#include <string>

class kzlClass_DocIni;

// Values of template parameters as the parameter page shows and edits them.
// The type is the absolute value of ref_parameter.typeID; the factor is
// ref_parameter.parameter_multiply_fact (empty: none).
namespace template_parameter {

constexpr long heelGetal = 1;
constexpr long geheelGetal = 2;
constexpr long decimaalGetal = 3;
constexpr long woord = 4;
constexpr long jaNee = 5;
constexpr long lettertype = 6;

// The link lists 1000 and 1001 are edited only through their own dialogs.
bool IsLijst(int code);

// The hint of edit 1236 for the parameter.
std::string InvoerHint(long type, int code);

// The text of the value field; `getoond` false for the types that leave the
// field as it was.
struct Weergave {
    bool getoond = false;
    std::string tekst;
};
Weergave ToonWaarde(const kzlClass_DocIni& instellingen, int code, long type,
                    const std::string& factor);

enum class Resultaat { opgeslagen, ongeldig, nietVeranderbaar };
// Writes the edited text into the settings; nothing is stored unless the
// result is `opgeslagen`.
Resultaat SchrijfWaarde(kzlClass_DocIni& instellingen, int code, long type,
                        const std::string& factor, const std::string& tekst);

} // namespace template_parameter
