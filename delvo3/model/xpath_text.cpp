#include "delvo3/model/xpath_text.h"

#include "delvo3/description/attribute_set.h"
#include "delvo3/description/header_data_value.h"
#include "delvo3/description/value_type.h"
#include "framework/helpers/text_helpers.h"

#include <algorithm>

namespace delvo3 {

namespace {

std::string zonderBlanks(const std::string& tekst) {
    std::string uit;
    std::copy_if(tekst.begin(), tekst.end(), std::back_inserter(uit),
                 [](char c) { return c != ' '; });
    return uit;
}

bool tussen(const std::string& tekst, char teken) {
    return tekst.size() >= 2 && tekst.front() == teken && tekst.back() == teken;
}

} // namespace

void sExtractWaarden(const std::string& tekst, const std::string& code,
                     std::vector<std::string>& waarden) {
    waarden.clear();
    // Searched outside quoted values, so that a value holding " code=" adds nothing.
    // A record's text is asked for each of its attributes in turn: its mask,
    // and where each " name=" stands in it, are kept while it stays the same.
    struct Toekenning {
        std::size_t naam;
        std::size_t lengte;
    };
    thread_local std::string gemaskeerd;
    thread_local std::string masker;
    thread_local std::vector<Toekenning> toekenningen;
    if (tekst != gemaskeerd) {
        masker = cKenmerkSet::MaskeerQuotes(tekst);
        toekenningen.clear();
        // A text that begins with a name is read as if a blank stood in front,
        // as it does once the text is in canonical form.
        const auto naamVanaf = [](std::size_t naam) {
            const auto einde = masker.find_first_of(" =", naam);
            if (einde != std::string::npos && masker[einde] == '=') {
                toekenningen.push_back({naam, einde - naam});
            }
        };
        if (!masker.starts_with(' ')) {
            naamVanaf(0);
        }
        for (auto blank = masker.find(' '); blank != std::string::npos;
             blank = masker.find(' ', blank + 1)) {
            naamVanaf(blank + 1);
        }
        gemaskeerd = tekst;
    }
    const auto voegToe = [&](std::size_t waarde) {
        waarden.push_back(LeesKopWaarde(std::string_view(tekst).substr(waarde)).waarde);
    };
    if (code.find_first_of(" =") == std::string::npos) {
        // " code=" can only stand where a name without blank or "=" does.
        for (const Toekenning& toekenning : toekenningen) {
            if (masker.compare(toekenning.naam, toekenning.lengte, code) == 0) {
                voegToe(toekenning.naam + toekenning.lengte + 1);
            }
        }
        return;
    }
    const std::string patroon = " " + code + "=";
    if (masker.starts_with(patroon.substr(1))) {
        voegToe(patroon.size() - 1);
    }
    for (auto plek = masker.find(patroon); plek != std::string::npos;
         plek = masker.find(patroon, plek + patroon.size())) {
        voegToe(plek + patroon.size());
    }
}

std::string sSplitLastStep(std::string& xpath) {
    const auto streep = xpath.rfind('/');
    if (streep == std::string::npos) {
        std::string stap;
        stap.swap(xpath);
        return stap;
    }
    std::string stap = xpath.substr(streep);
    xpath.resize(streep);
    return stap;
}

std::string sSplitPredicates(const std::string& stap, std::vector<std::string>& predicaten) {
    std::string rest = stap;
    for (;;) {
        const auto open = rest.find('[');
        const auto dicht = rest.find(']');
        // A "]" before the first "[" closes nothing; stopping keeps the loop finite.
        if (open == std::string::npos || dicht == std::string::npos || dicht < open) {
            break;
        }
        predicaten.push_back(TrimStr(rest.substr(open + 1, dicht - open - 1)));
        rest.erase(open, dicht - open + 1);
    }
    return TrimStr(rest);
}

bool sIsSimplePredicate(const std::string& predicaat) {
    return predicaat.find_first_of("<>()/!") == std::string::npos &&
           !zonderBlanks(predicaat).starts_with('.');
}

void sSplitPredicate(const std::string& predicaat, std::string& links, std::string& rechts) {
    const auto gelijk = predicaat.find('=');
    links = predicaat.substr(0, gelijk);
    rechts = gelijk == std::string::npos ? std::string() : predicaat.substr(gelijk + 1);
    if (tussen(rechts, '\'') || tussen(rechts, '"')) {
        rechts = rechts.substr(1, rechts.size() - 2);
    }
}

bool IsAlleenEerste(const std::string& predicaat) {
    return ToUpper(zonderBlanks(predicaat)) == "POSITION()=1";
}

std::string sUnquote(const std::string& tekst) {
    return tussen(tekst, '\'') ? tekst.substr(1, tekst.size() - 2) : tekst;
}

std::string sUnquoteWaarde(const std::string& tekst, int type) {
    if (type != kVrijeTekst) {
        return tekst;
    }
    std::string uit = tekst;
    if (!uit.empty()) {
        uit.pop_back();
    }
    if (!uit.empty()) {
        uit.erase(0, 1);
    }
    return uit;
}

std::string sStripLeadingZeros(const std::string& tekst) {
    const auto begin = tekst.find_first_not_of('0');
    // Zero is a value: "00" is "0", only nothing stays nothing.
    if (begin == std::string::npos) {
        return tekst.empty() ? std::string() : std::string("0");
    }
    return tekst.substr(begin);
}

} // namespace delvo3
