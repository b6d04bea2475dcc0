/*
 * Splits the TAB-separated link lines and joins the two lists into rows, with KoppelingVoor and
 * KoppelingNa applied twice to take a three-part line apart.
 */
#include "talvenor/dialogs/profiellijn/koppeling_regels.h"

#include <algorithm>

#include "platform/text.h"

std::string KoppelingVoor(const std::string& regel) {
    return regel.substr(0, regel.find('\t'));
}

std::string KoppelingNa(const std::string& regel) {
    const std::size_t tab = regel.find('\t');
    return tab == std::string::npos ? std::string() : regel.substr(tab + 1);
}

bool NamenGelijk(const std::string& a, const std::string& b) {
    return platform::toUpper(a) == platform::toUpper(b);
}

std::vector<KolomRij> KolomRijen(const std::vector<std::string>& rorudozKoppelingen,
                                 const std::vector<std::string>& koppelingen) {
    std::vector<KolomRij> rijen;
    for (const std::string& regel : rorudozKoppelingen) {
        KolomRij rij;
        rij.interpretatie = KoppelingVoor(regel);
        // "Klei TAB Kleur TAB 25" leaves "Kleur TAB 25" here, which splits into legend Kleur and
        // width 25; without a second TAB the width is empty.
        const std::string rest = KoppelingNa(regel);
        rij.legenda = KoppelingVoor(rest);
        rij.breedte = KoppelingNa(rest);
        // The first matching line decides when list 1000 links an interpretation more than once.
        const auto koppeling =
            std::find_if(koppelingen.begin(), koppelingen.end(), [&](const std::string& k) {
                return NamenGelijk(KoppelingNa(k), rij.interpretatie);
            });
        if (koppeling == koppelingen.end())
            continue;
        rij.definitie = KoppelingVoor(*koppeling);
        const auto laatste = std::find_if(rijen.rbegin(), rijen.rend(), [&](const KolomRij& r) {
            return NamenGelijk(r.definitie, rij.definitie);
        });
        // The base of a reverse iterator lies just past the row found: with definitions A, A, B a
        // new A goes in at index 2. For a definition not seen yet that base would be the front, so
        // the end is chosen explicitly.
        rijen.insert(laatste == rijen.rend() ? rijen.end() : laatste.base(), rij);
    }
    return rijen;
}
