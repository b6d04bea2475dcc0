#include "plugins/templates/common/verre_waarde.h"

#include "framework/helpers/conversion_helpers.h"

#include <algorithm>
#include <cmath>

namespace {

// How far beyond the span of the others a reading lies before it is named.
constexpr double verreWaardeFactor = 100;

} // namespace

std::string KortGetal(double waarde) {
    std::string tekst = DoubleToStr(waarde, 3);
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
    for (std::size_t curve = 0; curve < tabel.GetCurven().size(); ++curve) {
        const double* waarden = tabel.Waarden(curve);
        // The two lowest and two highest readings, by row.
        std::size_t laagste = rijen, opEenNaLaagste = rijen, hoogste = rijen,
                    opEenNaHoogste = rijen;
        std::size_t aantal = 0;
        for (std::size_t rij = 0; rij < rijen; ++rij) {
            const double w = waarden[rij];
            if (w == MeetTabel::ontbreekt || !std::isfinite(w))
                continue;
            ++aantal;
            if (laagste == rijen || w < waarden[laagste]) {
                opEenNaLaagste = laagste;
                laagste = rij;
            } else if (opEenNaLaagste == rijen || w < waarden[opEenNaLaagste]) {
                opEenNaLaagste = rij;
            }
            if (hoogste == rijen || w > waarden[hoogste]) {
                opEenNaHoogste = hoogste;
                hoogste = rij;
            } else if (opEenNaHoogste == rijen || w > waarden[opEenNaHoogste]) {
                opEenNaHoogste = rij;
            }
        }
        if (aantal < 3)
            continue;
        const auto ver = [](double sprong, double rest) {
            return rest > 0 && sprong > verreWaardeFactor * rest;
        };
        const std::string& naam = tabel.GetCurven()[curve].naam;
        const std::int32_t* diepten = tabel.GetDiepten().data();
        const double lo = waarden[laagste], lo2 = waarden[opEenNaLaagste];
        const double hi = waarden[hoogste], hi2 = waarden[opEenNaHoogste];
        if (ver(lo2 - lo, hi - lo2))
            verre.push_back({naam, diepten[laagste], lo, lo2, hi});
        if (ver(hi - hi2, hi2 - lo))
            verre.push_back({naam, diepten[hoogste], hi, lo, hi2});
    }
    return verre;
}

std::string VerreWaardenTekst(const std::vector<VerreWaarde>& waarden) {
    std::string tekst;
    for (const VerreWaarde& verre : waarden)
        tekst += (tekst.empty() ? "" : "; ") + verre.curve + ": " + KortGetal(verre.waarde) +
                 " op " + DoubleToStr(verre.diepte / 1000.0, 3) +
                 " m, ver buiten de andere metingen (" + KortGetal(verre.van) + " tot " +
                 KortGetal(verre.tot) + ")";
    return tekst;
}
