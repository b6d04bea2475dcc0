#include "talvenor/document/profiel_maten.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "framework/attribuut_waarde.h"
#include "framework/kolom_data.h"
#include "talvenor/document/locatie.h"
#include "talvenor/document/papier_bereik.h"
#include "talvenor/document/profiel_locatie.h"

namespace profiel_maten {

namespace {

// Room kept below the background when the automatic y scale is computed.
constexpr std::int32_t ySchaalOndermarge = 500;
// Paper below the deepest content, and its share of the content's height.
constexpr std::int32_t ondermarge = 500;
constexpr std::int32_t ondermargeDeler = 19;

} // namespace

std::int32_t NaarInt(std::int64_t waarde) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(waarde, INT32_MIN, INT32_MAX));
}

std::int32_t DiepsteOnderdiepte(const kzlClass_ProfielLocatie& punt) {
    return punt.GetAantalLocaties() > 0 ? punt.GetMaxOnderdiepte() : punt.GetOnderdiepte();
}

std::int32_t HoogsteBovenkant(const kzlClass_ProfielLocatie& punt) {
    std::int64_t bovenkant = punt.GetMaaiveld();
    for (const kzlClass_Locatie* locatie : punt.GetLocaties()) {
        for (const kzlClass_KolomData* data : locatie->GetKolomDataLijst()) {
            // Codes are depths below the data's level, a negative one above it.
            const std::int64_t hoogte =
                std::max<std::int64_t>(0, -std::int64_t(data->GetKleinsteCode().value_or(0)));
            // Data at the location's ground level are drawn from the profile
            // location's; data with a level of their own (a filter's
            // reference level) from that level.
            const std::int64_t niveau = data->GetMaaiveld() == locatie->GetMaaiveld()
                                            ? punt.GetMaaiveld()
                                            : data->GetMaaiveld();
            bovenkant = std::max(bovenkant, niveau + hoogte);
        }
    }
    return NaarInt(bovenkant);
}

std::int32_t OpPapier(double wereld, std::int32_t schaal) {
    const double papier = std::trunc(wereld * 100.0 / (schaal == 0 ? 1 : schaal));
    return static_cast<std::int32_t>(std::clamp(papier, double(INT32_MIN), double(INT32_MAX)));
}

std::int32_t AutomatischeXSchaal(std::int32_t lijnLengte, const platform::Rect& achtergrond,
                                 std::int32_t xOorsprong, std::int64_t recordBreedte) {
    std::int64_t beschikbaar = std::int64_t(achtergrond.width()) +
                               2 * (std::int64_t(achtergrond.left) - xOorsprong) - recordBreedte;
    // Wider records than the background leave no room: the smallest room
    // keeps the scale positive.
    if (beschikbaar <= 0) {
        beschikbaar = 1;
    }
    // Rounded away from 0: the line never reaches past the room, so the last
    // record ends within the background. Within what a document may hold, so
    // that the profile reads back as written.
    const double ruw = double(lijnLengte) * 100.0 / double(beschikbaar);
    const double schaal =
        std::clamp(std::copysign(std::ceil(std::abs(ruw)), ruw), -double(papier_bereik::maxSchaal),
                   double(papier_bereik::maxSchaal));
    return schaal == 0 ? 1 : std::int32_t(schaal);
}

YSchaalWaarde AutomatischeYSchaal(std::int64_t bovenkant, std::int64_t diepste,
                                  std::optional<std::int32_t> vastNiveau,
                                  const platform::Rect& achtergrond, std::int32_t onderband) {
    const std::int64_t boven = std::max(achtergrond.top, achtergrond.bottom);
    const std::int64_t onder = std::min(achtergrond.top, achtergrond.bottom);
    const std::int64_t laagste = onder + ySchaalOndermarge + std::max(onderband, 0);
    const std::int64_t hoogte = vastNiveau ? diepste : bovenkant + diepste;
    // Room too small to hold anything still gives a scale.
    const std::int64_t ruimte =
        std::max<std::int64_t>((vastNiveau ? *vastNiveau : boven) - laagste, 1);
    const std::int64_t code = std::max<std::int64_t>(bovenkant, 0) + diepste;
    // Rounded up: the content never reaches past the room.
    return {NaarInt(code * 1000),
            NaarInt((std::max<std::int64_t>(hoogte, 0) * 100 + ruimte - 1) / ruimte)};
}

std::int32_t InhoudOnderkant(std::int32_t boven, std::int32_t onder, std::int32_t bovenWereld,
                             std::int32_t onderWereld) {
    // Content that reaches from above height 0 to below it needs no extra room.
    if (!(bovenWereld < 0 && onderWereld > 0)) {
        onder -= (boven - onder) / ondermargeDeler;
    }
    return onder - ondermarge;
}

platform::Size PassendPapier(const platform::Rect& inhoud,
                             const std::array<std::int32_t, 4>& binnenMarges, std::int32_t kop,
                             std::int32_t voet) {
    return {NaarInt(std::llabs(std::int64_t(inhoud.width())) + binnenMarges[0] + binnenMarges[1]),
            NaarInt(std::llabs(std::int64_t(inhoud.height())) + kop + voet + binnenMarges[2] +
                    binnenMarges[3])};
}

} // namespace profiel_maten
