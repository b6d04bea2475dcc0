#include "plugins/templates/common/verre_waarde.h"

#include "framework/helpers/conversion_helpers.h"
#include "framework/helpers/vul_waarden.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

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

namespace {

// The run of equal readings at one end of a curve and the nearest reading
// beyond it: `voor` says which of two readings lies nearer that end.
template <typename Voor> struct Einde {
    Voor voor;
    std::size_t rij = 0;
    std::size_t aantal = 0;
    double waarde = 0;
    std::optional<double> volgende;

    void Neem(double w, std::size_t r) {
        if (aantal == 0 || voor(w, waarde)) {
            if (aantal > 0)
                volgende = waarde;
            waarde = w;
            rij = r;
            aantal = 1;
        } else if (w == waarde) {
            ++aantal;
        } else if (!volgende || voor(w, *volgende)) {
            volgende = w;
        }
    }
};

} // namespace

std::vector<VerreWaarde> VerreWaarden(const MeetTabel& tabel) {
    std::vector<VerreWaarde> verre;
    const std::size_t rijen = tabel.GetAantal();
    const std::int32_t* diepten = tabel.GetDiepten().data();
    for (std::size_t curve = 0; curve < tabel.GetCurven().size(); ++curve) {
        const double* waarden = tabel.Waarden(curve);
        Einde<std::less<double>> laag;
        Einde<std::greater<double>> hoog;
        std::size_t aantal = 0;
        for (std::size_t rij = 0; rij < rijen; ++rij) {
            const double w = waarden[rij];
            if (w == MeetTabel::ontbreekt || !std::isfinite(w))
                continue;
            ++aantal;
            laag.Neem(w, rij);
            hoog.Neem(w, rij);
        }
        if (aantal < 3 || !laag.volgende || !hoog.volgende)
            continue;
        // A value that comes so often is a fill value, named apart.
        const auto ver = [aantal](std::size_t keer, double sprong, double rest) {
            return vul_waarden::IsVerreWaarde(keer, aantal, sprong, rest);
        };
        const std::string& naam = tabel.GetCurven()[curve].naam;
        const double lo = laag.waarde, lo2 = *laag.volgende;
        const double hi = hoog.waarde, hi2 = *hoog.volgende;
        if (ver(laag.aantal, lo2 - lo, hi - lo2))
            verre.push_back({naam, diepten[laag.rij], lo, laag.aantal, lo2, hi});
        if (ver(hoog.aantal, hi - hi2, hi2 - lo))
            verre.push_back({naam, diepten[hoog.rij], hi, hoog.aantal, lo, hi2});
    }
    return verre;
}

std::string VerreWaardenTekst(const std::vector<VerreWaarde>& waarden) {
    std::string tekst;
    for (const VerreWaarde& verre : waarden)
        tekst +=
            (tekst.empty() ? "" : "; ") + verre.curve + ": " + KortGetal(verre.waarde) +
            (verre.aantal == 1 ? " op "
                               : " in " + std::to_string(verre.aantal) + " rijen, het eerst op ") +
            DoubleToStr(verre.diepte / 1000.0, 3) + " m, ver buiten de andere metingen (" +
            KortGetal(verre.van) + " tot " + KortGetal(verre.tot) + ")";
    return tekst;
}
