/*
 * Turns mouse positions into status-bar texts and shortens long tooltips. A logical point becomes
 * paper millimetres directly, or world coordinates through the profile's own conversion, which
 * WereldPositieTekst then prints in metres. The functions keep no state.
 */
#include "talvenor/views/profiel/muis_uitlezing.h"

#include "framework/helpers/conversion_helpers.h"
#include "talvenor/document/profiel.h"
#include "talvenor/views/profiel/uitlijning.h"

namespace {

std::string Geheel(std::int32_t waarde) {
    return Uitgelijnd(waarde, IntToStr(waarde));
}

std::string Meters(std::int32_t millimeters) {
    const double meters = millimeters * 0.001;
    return Uitgelijnd(meters, DoubleToStr(meters, 3));
}

} // namespace

std::string PapierPositieTekst(platform::Point logisch, platform::Size papier,
                               std::int32_t hardeMargeX, std::int32_t hardeMargeY) {
    if (!(logisch.y < 0 && logisch.x > 0 && logisch.y > -papier.cy && logisch.x < papier.cx))
        return muis_uitlezing::papierLeeg;
    // Logical y is negative on the paper, so subtracting it gives a distance down. The integer
    // division drops the fraction: margins of 500 and the point (1250, -3040) give (17,35).
    return "Mouse position (paper): (" + Geheel((hardeMargeX + logisch.x) / 100) + "," +
           Geheel((hardeMargeY - logisch.y) / 100) + ") mm";
}

std::string WereldPositieTekst(std::optional<std::pair<std::int32_t, std::int32_t>> wereld) {
    if (!wereld)
        return muis_uitlezing::wereldLeeg;
    const std::string niveau = Meters(wereld->second);
    return "Mouse position (x,y,z): (" + Meters(wereld->first) + "," + niveau + "," + niveau +
           ") m";
}

std::optional<std::pair<std::int32_t, std::int32_t>> WereldPositie(const kzlClass_Profiel& profiel,
                                                                   platform::Point logisch) {
    platform::Rect achtergrond = profiel.GetAchtergrondRect();
    achtergrond.normalize();
    if (!achtergrond.contains(logisch))
        return std::nullopt;
    return profiel.PapierNaarWereld(logisch.x, logisch.y);
}

std::string TooltipTekst(const std::string& tekst) {
    if (tekst.size() <= muis_uitlezing::tooltipLengte)
        return tekst;
    // The result stays within the limit: a text of 81 characters becomes 75 + 5 = 80.
    return tekst.substr(0, muis_uitlezing::tooltipBegin) + "(...)";
}
