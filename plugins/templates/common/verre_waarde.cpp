/*
 * Finds readings at either end of a curve that lie far from the rest, and puts them into words.
 * VerreWaarden goes through each curve once to gather its extremes, their neighbours and their
 * counts, and then judges both ends by the same rule; VerreWaardenTekst makes one line of the
 * results, with KortGetal for the values.
 */
#include "plugins/templates/common/verre_waarde.h"

#include "framework/helpers/conversion_helpers.h"
#include "framework/helpers/vul_waarden.h"

#include <algorithm>
#include <cmath>

std::string KortGetal(double waarde) {
    std::string tekst = DoubleToStr(waarde, 3);
    // 40.100 becomes 40.1 and 50.000 becomes 50. Zeros are taken off only when there is a point,
    // which also stops the loop, so 100 keeps its own zeros.
    if (tekst.find('.') != std::string::npos) {
        while (tekst.back() == '0')
            tekst.pop_back();
        if (tekst.back() == '.')
            tekst.pop_back();
    }
    return tekst;
}

std::vector<VerreWaarde> VerreWaarden(const MeetTabel& tabel) {
    std::vector<VerreWaarde> verre;
    const std::size_t rijen = tabel.GetAantal();
    const std::int32_t* diepten = tabel.GetDiepten().data();
    for (std::size_t curve = 0; curve < tabel.GetCurven().size(); ++curve) {
        const double* waarden = tabel.Waarden(curve);
        vul_waarden::Uitersten einden;
        std::size_t aantal = 0;
        for (std::size_t rij = 0; rij < rijen; ++rij) {
            const double w = waarden[rij];
            if (w == MeetTabel::ontbreekt || !std::isfinite(w))
                continue;
            ++aantal;
            einden.Neem(w);
        }
        // With fewer than three readings there are no others to measure against, and without a
        // second lowest value all readings are alike.
        if (aantal < 3 || einden.naLaagste == vul_waarden::Uitersten::geen)
            continue;
        // A value that comes so often is a fill value, named apart.
        const auto ver = [aantal](std::size_t keer, double sprong, double rest) {
            return vul_waarden::IsVerreWaarde(keer, aantal, sprong, rest);
        };
        // The depth of the first row that holds the value.
        const auto diepte = [&](double waarde) {
            // An exact comparison will do, as the value was taken from these same readings; the
            // position found is also the row of its depth.
            return diepten[std::find(waarden, waarden + rijen, waarde) - waarden];
        };
        const std::string& naam = tabel.GetCurven()[curve].naam;
        const double lo = einden.laagste, lo2 = einden.naLaagste;
        const double hi = einden.hoogste, hi2 = einden.voorHoogste;
        // For 50, 60, -9999, 70, 55 the jump is 50 + 9999 = 10049 and the rest spans 70 - 50 = 20.
        // The others then run from lo2 to hi.
        if (ver(einden.keerLaagste, lo2 - lo, hi - lo2))
            verre.push_back({naam, diepte(lo), lo, einden.keerLaagste, lo2, hi});
        // Judged on its own, so one curve can give two results, the low one first. In the same
        // example the jump is 70 - 60 = 10 against a rest of 10059, so 70 is not named.
        if (ver(einden.keerHoogste, hi - hi2, hi2 - lo))
            verre.push_back({naam, diepte(hi), hi, einden.keerHoogste, lo, hi2});
    }
    return verre;
}

std::string VerreWaardenTekst(const std::vector<VerreWaarde>& waarden) {
    std::string tekst;
    // The separator comes before every entry but the first, and no entries give an empty text.
    // Depths go from millimetres to metres: 26000 reads 26.000 m.
    for (const VerreWaarde& verre : waarden)
        tekst +=
            (tekst.empty() ? "" : "; ") + verre.curve + ": " + KortGetal(verre.waarde) +
            (verre.aantal == 1 ? " op "
                               : " in " + std::to_string(verre.aantal) + " rijen, het eerst op ") +
            DoubleToStr(verre.diepte / 1000.0, 3) + " m, ver buiten de andere metingen (" +
            KortGetal(verre.van) + " tot " + KortGetal(verre.tot) + ")";
    return tekst;
}
