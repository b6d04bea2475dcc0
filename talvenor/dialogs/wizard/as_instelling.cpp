/*
 * Reads, checks and stores the axis settings of a wizard page, for the X axis and the Y axis
 * separately. The Lees functions convert stored units to those of the page and force the choice
 * into what the paper choice permits. The Bewaar functions first run the matching Fout check and
 * write nothing when it objects, then convert back. MetSchaal and MetBereik split a choice into
 * its two independent parts, a scale and a range, and decide which values are checked and written.
 */
#include "talvenor/dialogs/wizard/as_instelling.h"

#include <cmath>

#include "talvenor/dialogs/wizard/template_waarde.h"
#include "talvenor/document/profiel.h"

namespace {

constexpr int autoschaling = 1;
constexpr int bereik = 2;
constexpr int schaling = 3;
constexpr int schalingEnBereik = 4;
constexpr int papierVanSchaal = 2;
// What the profile's Y-scale column receives with the scale.
constexpr std::int32_t ySchaalCode = 1000000;

const char* const schaalTeKlein = "Vul een schaal van 1 of groter in.";
const char* const diepteFout = " De waarde van de maximale diepte moet kleiner zijn dan de waarde "
                               "van de minimale diepte";

// Choices 3 and 4 carry a scale, 2 and 4 a range; choice 4 therefore passes both this test and the
// next.
bool MetSchaal(int keuze) {
    return keuze == schaling || keuze == schalingEnBereik;
}
bool MetBereik(int keuze) {
    return keuze == bereik || keuze == schalingEnBereik;
}

} // namespace

std::array<bool, 4> XAsKeuzes(int papierKeuze) {
    // With this paper choice the scale must be given, so the choices without one are off.
    if (papierKeuze == papierVanSchaal)
        return {false, false, true, false};
    return {true, false, true, false};
}

std::array<bool, 4> YAsKeuzes(int papierKeuze) {
    if (papierKeuze == papierVanSchaal)
        return {false, false, true, true};
    return {true, true, true, true};
}

XAsInstelling LeesXAs(const kzlClass_DocIni& instellingen) {
    XAsInstelling as;
    as.keuze = TemplateWaarde(instellingen, INI_WIZ_XSCHAALINSTELLING_KEUZE);
    as.papierKeuze = TemplateWaarde(instellingen, INI_WIZ_PAPIERINSTELLING_KEUZE);
    as.onderbreken = TemplateWaarde(instellingen, INI_X_AS_DISTURBANCE) != 0;
    as.links = TemplateWaarde(instellingen, INI_LEFT_X_DISTANCE) / honderdsteMm;
    as.rechts = TemplateWaarde(instellingen, INI_RIGHT_X_DISTANCE) / honderdsteMm;
    as.schaal = TemplateWaarde(instellingen, INI_X_AS_SCALE);
    as.minBreedte = TemplateWaarde(instellingen, INI_MIN_WIDTH);
    as.maxBreedte = TemplateWaarde(instellingen, INI_MAX_WIDTH);
    // Only choices 1 and 3 can come out. A stored 4 becomes 3 under paper choice 2 and 1 under any
    // other.
    if (as.papierKeuze == papierVanSchaal || as.keuze != schaling)
        as.keuze = as.papierKeuze == papierVanSchaal ? schaling : autoschaling;
    return as;
}

YAsInstelling LeesYAs(const kzlClass_DocIni& instellingen) {
    YAsInstelling as;
    as.schaal = TemplateWaarde(instellingen, INI_Y_AS_SCALE);
    as.papierKeuze = TemplateWaarde(instellingen, INI_WIZ_PAPIERINSTELLING_KEUZE);
    as.keuze = TemplateWaarde(instellingen, INI_WIZ_YSCHAALINSTELLING_KEUZE);
    as.maaiveld = TemplateWaarde(instellingen, INI_FORCE_MAAIVELD) != 0;
    as.nap = TemplateWaarde(instellingen, INI_FORCE_NAP) != 0;
    as.boven = TemplateWaarde(instellingen, INI_MIN_DEPTH) / duizendsteM;
    as.onder = TemplateWaarde(instellingen, INI_MAX_DEPTH) / duizendsteM;
    // Adds a scale to the stored choice but keeps its range: 2 and 4 give 4, anything else gives
    // 3. Under another paper choice 2 to 4 stay as stored and the rest, such as 0, becomes 1.
    if (as.papierKeuze == papierVanSchaal)
        as.keuze = MetBereik(as.keuze) ? schalingEnBereik : schaling;
    else if (as.keuze < bereik || as.keuze > schalingEnBereik)
        as.keuze = autoschaling;
    return as;
}

std::optional<std::string> XAsFout(const XAsInstelling& as) {
    if (MetSchaal(as.keuze) && as.schaal < 1)
        return schaalTeKlein;
    return std::nullopt;
}

// The range is checked first, so with choice 4 and both values wrong the depth message is the one
// returned. Equal depths are refused too.
std::optional<std::string> YAsFout(const YAsInstelling& as) {
    if (MetBereik(as.keuze) && as.onder >= as.boven)
        return diepteFout;
    if (MetSchaal(as.keuze) && as.schaal < 1)
        return schaalTeKlein;
    return std::nullopt;
}

bool BewaarXAs(kzlClass_DocIni& instellingen, const XAsInstelling& as) {
    // Everything is refused before the first write, so a false result leaves the settings as they
    // were.
    if (as.keuze < autoschaling || as.keuze > schalingEnBereik || XAsFout(as))
        return false;
    // Values outside the choice are not written, so an earlier range stays stored when the user
    // switches to a choice without one.
    if (MetBereik(as.keuze)) {
        instellingen.SetParameter(INI_MIN_WIDTH, as.minBreedte);
        instellingen.SetParameter(INI_MAX_WIDTH, as.maxBreedte);
    }
    // Choice 2 fixes only the range, so it counts as automatic scaling just like 1.
    instellingen.SetParameter(INI_X_SCALE_AUTOMATIC, MetSchaal(as.keuze) ? 0 : 1);
    if (MetSchaal(as.keuze))
        instellingen.SetParameter(INI_X_AS_SCALE, as.schaal);
    instellingen.SetParameter(INI_WIZ_XSCHAALINSTELLING_KEUZE, as.keuze);
    instellingen.SetParameter(INI_X_AS_DISTURBANCE, as.onderbreken ? 1 : 0);
    instellingen.SetParameter(INI_LEFT_X_DISTANCE, as.links * honderdsteMm);
    instellingen.SetParameter(INI_RIGHT_X_DISTANCE, as.rechts * honderdsteMm);
    return true;
}

bool BewaarYAs(kzlClass_DocIni& instellingen, kzlClass_Profiel* profiel, const YAsInstelling& as) {
    if (as.keuze < autoschaling || as.keuze > schalingEnBereik || YAsFout(as))
        return false;
    if (MetBereik(as.keuze)) {
        // The product of a double can fall just below the whole number meant, and a bare cast
        // would then store one less.
        instellingen.SetParameter(INI_MIN_DEPTH,
                                  static_cast<std::int32_t>(std::lround(as.boven * duizendsteM)));
        instellingen.SetParameter(INI_MAX_DEPTH,
                                  static_cast<std::int32_t>(std::lround(as.onder * duizendsteM)));
    }
    instellingen.SetParameter(INI_Y_SCALE_AUTOMATIC, MetSchaal(as.keuze) ? 0 : 1);
    if (MetSchaal(as.keuze)) {
        // The profile may be null; the settings are then written without touching a profile.
        if (profiel)
            profiel->SetYSchaalInstellingen(ySchaalCode, as.schaal);
        instellingen.SetParameter(INI_Y_AS_SCALE, as.schaal);
        // These two flags are stored only together with a scale; with choice 1 or 2 their old
        // values remain.
        instellingen.SetParameter(INI_FORCE_MAAIVELD, as.maaiveld ? 1 : 0);
        instellingen.SetParameter(INI_FORCE_NAP, as.nap ? 1 : 0);
    }
    instellingen.SetParameter(INI_WIZ_YSCHAALINSTELLING_KEUZE, as.keuze);
    return true;
}
