#pragma once

#include <string>

// The start text of a silent new profile ("profile template, import
// template, input for the template"): the first two parts are trimmed and
// upper-cased; everything after the second comma goes to the template as it
// stands. Missing parts are empty.
struct StartTekst {
    std::string profielTemplate;
    std::string importTemplate;
    std::string invoertekst;

    static StartTekst Ontleed(std::string tekst);
};
