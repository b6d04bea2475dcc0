#include "plugins/columns/text/tekst_koppelingen.h"

#include "framework/helpers/text_helpers.h"

namespace tekst_koppelingen {

std::string ZoekTekstweergave(const std::string& koppelingen, const std::string& sleutel) {
    std::string rest = koppelingen + "\n";
    if (rest == "\n")
        return {};
    // Every round takes at least one line: the text always ends in a line feed.
    while (!rest.empty()) {
        const std::string sleutelDeel = sGetNextPartNoCase(rest, "\t", true);
        const std::string naam = sGetNextPartNoCase(rest, "\n", true);
        if (ToUpper(TrimStr(sleutelDeel)) == sleutel)
            return naam;
    }
    return {};
}

} // namespace tekst_koppelingen
