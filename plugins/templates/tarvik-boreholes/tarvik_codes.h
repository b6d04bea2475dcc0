#pragma once

#include <cstddef>
#include <string>

#include "plugins/templates/common/append_code.h"
#include "plugins/templates/tarvik-boreholes/tarvik_object.h"
#include "plugins/templates/tarvik-common/tarvik_query.h"

// A column of a statement's rows and the code its value is written under; a
// date is written as TarvikDatum gives it.
struct TarvikCode {
    const char* kolom;
    const char* code;
    bool datum = false;
};

// Writes the codes of the row's columns into the text (as a sublayer's when asked).
template <std::size_t N>
void VoegCodesToe(const TarvikQuery& rij, const TarvikCode (&codes)[N], std::string& tekst,
                  bool subLaag = false) {
    for (const TarvikCode& code : codes) {
        const std::string waarde = rij.Tekst(code.kolom);
        AppendCode(code.code, code.datum ? TarvikDatum(waarde) : waarde, tekst, subLaag);
    }
}

// Throws TarvikLeesFout, naming what was read, when the statement failed.
inline void Eis(const TarvikQuery& query, const std::string& wat) {
    if (query.Mislukt())
        throw TarvikLeesFout(wat);
}

// The reading window's depth field is repainted on rows 1, 6, 11, ...
inline constexpr int rijenPerVerversing = 5;
