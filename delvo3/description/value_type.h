#pragma once

#include "delvo3/model/linked_list.h"

#include <string>

namespace delvo3 {

// The kinds of value domain of an attribute ("[KENMERK WAARDEN]").
enum WaardeTypeCode : int {
    kGeenToekenning = 0,   // "0;#"
    kGeheel = 1,           // "@INTEGER;#"
    kGeheelPositief = 2,   // "@INTEGERPOS;#"
    kDecimaal = 3,         // "@REAL;#"
    kDecimaalPositief = 4, // "@REALPOS;#"
    kDatum = 5,            // "@DATUM;#"
    kVrijeTekst = 6,       // any other "@" text, with the maximum length: "@40;#"
    kWaardelijst = 7,      // entries "code 'description';"
    kGedeeld = 8,          // ">code;#": the domain of another attribute of the set
    kDatumTijd = 9,        // "@DATUMTIJD;#"
    kTijdsduur = 10,       // "@TIJDSDUUR;#"
    kKenmerkGroep = 11,    // "@KENMERKGROEP;#": the members carry the values
};

// A domain text without "#".
inline constexpr int kDomeinZonderHekje = -79;

// One entry of a value list.
class cWaardeItem {
public:
    // "code 'description'": blanks in the code are dropped.
    explicit cWaardeItem(const std::string& tekst);

    std::string m_sCode;
    std::string m_sOmschrijving;
};

class cWaardeType {
public:
    explicit cWaardeType(const std::string& domein);
    cWaardeType(const cWaardeType&) = delete;
    cWaardeType& operator=(const cWaardeType&) = delete;
    ~cWaardeType();

    // The Dutch description of the type; empty for a shared domain.
    std::string Describe() const;

    std::string m_sDomein;
    int m_nType = kGeenToekenning;
    int m_nMaxLengte = 0;
    int m_nStatus = 0;
    cLijst<cWaardeItem> m_Items;
};

} // namespace delvo3
