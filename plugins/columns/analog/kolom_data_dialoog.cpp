/*
 * Carries a curve's settings to and from the controls of its property dialog and writes its
 * readings as lines of text. Lees fills a CurveStaat from the curve; Pas puts the edited state
 * back through the curve's setters. Numbers travel as text with 5 decimals, so applying a state
 * nobody edited still rounds a finer value: 0.123456 comes back as 0.12346.
 */
#include "plugins/columns/analog/kolom_data_dialoog.h"

#include "framework/helpers/conversion_helpers.h"
#include "platform/text.h"
#include "plugins/columns/analog/analoge_waarden.h"

#include <algorithm>
#include <iterator>

namespace kolom_data_dialoog {

std::string Getal(double waarde) {
    return platform::formatFixed(waarde, 5);
}

CurveStaat Lees(const kzlClass_AnalogeReeks& curve) {
    CurveStaat staat;
    staat.orientatie = curve.GetOrientatie();
    staat.puntverbinding = curve.GetPuntverbinding();
    staat.minimumForceren = curve.IsBeginGegeven();
    staat.beginWaarde = Getal(curve.GetBeginWaarde());
    staat.absoluut = curve.IsAbsoluut();
    // The list holds texts, so the percentage is matched as one: 150 gives "150%", which is an
    // item, while 130 gives "130%", which is not, and shows geenSchaalItem.
    const std::string item = std::to_string(curve.GetSchaalPercentage()) + "%";
    const bool bekend =
        std::find(std::begin(schaalItems), std::end(schaalItems), item) != std::end(schaalItems);
    staat.schaal = bekend ? item : geenSchaalItem;
    staat.factor = Getal(curve.GetFactor());
    staat.buitenTekenen = curve.IsBuitenTekenen();
    staat.schaalWeergave = curve.GetSchaalWeergave();
    staat.stapgrootte = Getal(curve.GetStapgrootte());
    staat.font = curve.GetFont();
    staat.hulplijnen = curve.HeeftHulplijnen();
    staat.verbergen = curve.IsVerborgen();
    return staat;
}

void Pas(const CurveStaat& staat, kzlClass_AnalogeReeks& curve) {
    // "150%" leaves "150". geenSchaalItem has no percent sign, so it goes whole to the number
    // reader, gives 0, and the curve keeps its percentage.
    const std::string percentage = staat.schaal.substr(0, staat.schaal.find('%'));
    curve.SetSchaalPercentage(static_cast<std::int32_t>(analoge_waarden::Getal(percentage)));
    curve.SetOrientatie(staat.orientatie);
    curve.SetPuntverbinding(staat.puntverbinding);
    curve.SetVerborgen(staat.verbergen);
    curve.SetBegin(staat.minimumForceren, analoge_waarden::Getal(staat.beginWaarde));
    curve.ResetBereik();
    curve.SetBuitenTekenen(staat.buitenTekenen);
    curve.SetAbsoluut(staat.absoluut);
    curve.SetFactor(analoge_waarden::Getal(staat.factor));
    curve.SetSchaalWeergave(staat.schaalWeergave);
    curve.SetStapgrootte(analoge_waarden::Getal(staat.stapgrootte));
    curve.SetFont(staat.font);
    curve.SetHulplijnen(staat.hulplijnen);
}

std::vector<std::string> WaardeRegels(const kzlClass_AnalogeReeks& curve) {
    std::vector<std::string> regels;
    const kzlClass_AnalogeReeks::Metingen& metingen = curve.GetMetingen();
    for (std::size_t i = 0; i < metingen.size(); ++i) {
        const kzlClass_AnalogeReeks::Meting meting = metingen[i];
        // Depths are in millimetres: 1500 gives "1.500 m - ". A missing reading gets a line too.
        regels.push_back(platform::formatFixed(meting.diepte * 0.001, 3) + " m - " +
                         DoubleToStr(meting.waarde, 3) + " " + curve.GetEenheid());
    }
    return regels;
}

} // namespace kolom_data_dialoog
