/*
 * Turns the domain text of an attribute into a type code, a maximum length or a list of entries.
 * The cWaardeType constructor picks the kind from the first character, or from the whole text for
 * the fixed kinds, and hands each piece of a value list to cWaardeItem, which splits it into code
 * and description. The type code it leaves behind is what Describe later uses as an index.
 */
#include "delvo3/description/value_type.h"

#include "framework/helpers/conversion_helpers.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string_view>

namespace delvo3 {

namespace {

constexpr std::string_view kGeenOmschrijving = "<geen omschrijving bekend>";

struct VasteSoort {
    std::string_view domein;
    int type;
};

// Matched against the whole domain text, "#" included, so "@INTEGER" without ";#" falls through to
// free text.
constexpr std::array<VasteSoort, 8> kVasteSoorten = {{
    {"@INTEGER;#", kGeheel},
    {"@INTEGERPOS;#", kGeheelPositief},
    {"@REAL;#", kDecimaal},
    {"@REALPOS;#", kDecimaalPositief},
    {"@DATUM;#", kDatum},
    {"@DATUMTIJD;#", kDatumTijd},
    {"@TIJDSDUUR;#", kTijdsduur},
    {"@KENMERKGROEP;#", kKenmerkGroep},
}};

// Indexed by WaardeTypeCode, so the order must follow that enum; the empty text at 8 is the shared
// domain.
constexpr std::array<std::string_view, 12> kOmschrijvingen = {
    "<Geen toekenning toegestaan>",
    "<Gehele getallen>",
    "<Gehele positieve getallen>",
    "<Decimale getallen>",
    "<Decimale positieve getallen>",
    "<Datum: ddmmjjjj>",
    "<Alfanumeriek tussen ' en ' >",
    "<Waardelijst>",
    "",
    "<Datum-tijd: ddmmjjjj-uumm>",
    "<Tijdsduur: uummsshh>",
    "<Dit is een kenmerkgroep>",
};

} // namespace

cWaardeItem::cWaardeItem(const std::string& tekst) {
    const auto quote = tekst.find('\'');
    // Without a quote the whole text is the code: "A B 'x'" and "A B" both give "AB".
    std::copy_if(tekst.begin(), quote == std::string::npos ? tekst.end() : tekst.begin() + quote,
                 std::back_inserter(m_sCode), [](char c) { return c != ' '; });
    if (quote != std::string::npos) {
        const auto sluit = tekst.find('\'', quote + 1);
        if (sluit != std::string::npos) {
            m_sOmschrijving = tekst.substr(quote + 1, sluit - quote - 1);
        }
    }
    if (m_sOmschrijving.empty()) {
        m_sOmschrijving = kGeenOmschrijving;
    }
}

cWaardeType::cWaardeType(const std::string& domein) : m_sDomein(domein) {
    if (domein.find('#') == std::string::npos) {
        m_nStatus = kDomeinZonderHekje;
    }
    if (domein == "0;#") {
        m_nType = kGeenToekenning;
    } else if (domein.starts_with('@')) {
        const auto vast = std::find_if(kVasteSoorten.begin(), kVasteSoorten.end(),
                                       [&](const VasteSoort& s) { return s.domein == domein; });
        m_nType = vast != kVasteSoorten.end() ? vast->type : kVrijeTekst;
        if (m_nType == kVrijeTekst) {
            // The text after "@" goes in with its tail, so "@40;#" passes "40;#".
            m_nMaxLengte = StrToInt(std::string_view(domein).substr(1));
        }
    } else if (domein.starts_with('>')) {
        m_nType = kGedeeld;
    } else {
        m_nType = kWaardelijst;
        // Remarks in braces vanish; a ";" or "#" inside them still ends the entry.
        bool accolade = false;
        std::size_t p = 0;
        // A domain without "#" already has its status set, so it gets no entries at all.
        while (p < domein.size() && domein[p] != '#' && m_nStatus == 0) {
            std::string item;
            while (p < domein.size() && domein[p] != ';' && domein[p] != '#') {
                const char c = domein[p++];
                if (c == '{') {
                    accolade = true;
                }
                // Tested between the two brace checks so that both braces are dropped too. The
                // flag outlives the entry: "A{x;y}B 'b';#" gives "A" and "B 'b'".
                if (!accolade) {
                    item.push_back(c);
                }
                if (c == '}') {
                    accolade = false;
                }
            }
            // Nothing between two separators, or only a remark, makes no entry.
            if (!item.empty()) {
                m_Items.Insert(0, new cWaardeItem(item));
            }
            if (p < domein.size() && domein[p] == ';') {
                ++p;
            }
        }
    }
}

cWaardeType::~cWaardeType() {
    // The list holds raw pointers made in the constructor; they are freed here, which is why
    // copying is deleted.
    DeleteElements(m_Items);
}

std::string cWaardeType::Describe() const {
    // m_nType is a public field, so the index is checked before use.
    if (m_nType < 0 || m_nType >= static_cast<int>(kOmschrijvingen.size())) {
        return {};
    }
    return std::string(kOmschrijvingen[static_cast<std::size_t>(m_nType)]);
}

} // namespace delvo3
