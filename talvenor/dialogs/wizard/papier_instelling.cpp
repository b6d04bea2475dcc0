/*
 * Reads the paper page's sizes and scales from the template settings, checks them and writes them
 * back, and does the same for the result of a page set-up. The page's own sizes are whole
 * millimetres, while PaginaInstelling stays in the hundredths that the settings use.
 * PaginaVoorstel and BewaarPaginaInstelling are each other's inverse for the margins: the first
 * adds half the unprintable part and the second takes it off, so a change in one needs the same
 * change in the other.
 */
#include "talvenor/dialogs/wizard/papier_instelling.h"

#include <algorithm>

#include "talvenor/dialogs/wizard/template_waarde.h"

namespace {

const char* const groterDanNul = "Vul een waarde groter dan 0 in.";

} // namespace

// Replaces the struct's defaults even when the settings lack the codes: the sizes are then 0,
// which PapierFout refuses for an own size. Parts of a millimetre are dropped, so 29750 reads as
// 297.
void LeesEigenFormaat(const kzlClass_DocIni& instellingen, PapierInstelling& papier) {
    papier.breedte = TemplateWaarde(instellingen, INI_X_SIZE) / honderdsteMm;
    papier.hoogte = TemplateWaarde(instellingen, INI_Y_SIZE) / honderdsteMm;
}

void LeesSchaal(const kzlClass_DocIni& instellingen, PapierInstelling& papier) {
    papier.xSchaal = TemplateWaarde(instellingen, INI_X_AS_SCALE);
    papier.ySchaal = TemplateWaarde(instellingen, INI_Y_AS_SCALE);
}

// Only the values that belong to the choice are tested; a scale of 0 does not stop an own size
// from being stored.
std::optional<std::string> PapierFout(const PapierInstelling& papier) {
    if (papier.keuze == PapierInstelling::eigenFormaat &&
        (papier.breedte <= 0 || papier.hoogte <= 0))
        return groterDanNul;
    if (papier.keuze == PapierInstelling::vanSchaal && (papier.xSchaal <= 0 || papier.ySchaal <= 0))
        return groterDanNul;
    return std::nullopt;
}

bool BewaarPapier(kzlClass_DocIni& instellingen, const PapierInstelling& papier) {
    // Checked before the first write, so a refusal leaves the settings untouched.
    if (PapierFout(papier))
        return false;
    switch (papier.keuze) {
    case PapierInstelling::eigenFormaat:
        instellingen.SetParameter(INI_X_SIZE, papier.breedte * honderdsteMm);
        instellingen.SetParameter(INI_USER_X_SIZE, papier.breedte * honderdsteMm);
        instellingen.SetParameter(INI_Y_SIZE, papier.hoogte * honderdsteMm);
        instellingen.SetParameter(INI_USER_Y_SIZE, papier.hoogte * honderdsteMm);
        // MinimaleMarge takes its limit from these codes, so after an own size the inner margins
        // may go down to 0.
        for (int code : {INI_OUTER_LEFT_MARGE, INI_OUTER_RIGHT_MARGE, INI_OUTER_TOP_MARGE,
                         INI_OUTER_BOTTOM_MARGE})
            instellingen.SetParameter(code, 0);
        break;
    case PapierInstelling::vanSchaal:
        instellingen.SetParameter(INI_X_AS_SCALE, papier.xSchaal);
        instellingen.SetParameter(INI_Y_AS_SCALE, papier.ySchaal);
        break;
    case PapierInstelling::printer:
        break;
    // Returns before the choice itself is written, so a page without a choice keeps the stored
    // one.
    default:
        return true;
    }
    instellingen.SetParameter(INI_WIZ_PAPIERINSTELLING_KEUZE, papier.keuze);
    return true;
}

PaginaInstelling PaginaVoorstel(const kzlClass_DocIni& bron,
                                std::optional<BedrukbaarGebied> gebied) {
    PaginaInstelling pagina;
    pagina.papierBreedte = TemplateWaarde(bron, INI_USER_X_SIZE);
    pagina.papierHoogte = TemplateWaarde(bron, INI_USER_Y_SIZE);
    pagina.links = TemplateWaarde(bron, INI_OUTER_LEFT_MARGE);
    pagina.rechts = TemplateWaarde(bron, INI_OUTER_RIGHT_MARGE);
    pagina.boven = TemplateWaarde(bron, INI_OUTER_TOP_MARGE);
    pagina.onder = TemplateWaarde(bron, INI_OUTER_BOTTOM_MARGE);
    if (gebied) {
        // With paper 21000 wide and a printable width of 20000, dx is 500 and a stored margin of
        // 1000 is proposed as 1500. An area larger than the paper counts as no unprintable part.
        const std::int32_t dx = std::max(pagina.papierBreedte - gebied->breedte, 0) / 2;
        const std::int32_t dy = std::max(pagina.papierHoogte - gebied->hoogte, 0) / 2;
        pagina.links += dx;
        pagina.rechts += dx;
        pagina.boven += dy;
        pagina.onder += dy;
    }
    return pagina;
}

void BewaarPaginaInstelling(kzlClass_DocIni& instellingen, const kzlClass_DocIni& bron,
                            const PaginaInstelling& pagina) {
    std::int32_t breedte = pagina.papierBreedte;
    std::int32_t hoogte = pagina.papierHoogte;
    // Read before the first write below, so the values are right even if bron and instellingen are
    // the same object.
    std::int32_t papierBreedte = TemplateWaarde(bron, INI_USER_X_SIZE);
    std::int32_t papierHoogte = TemplateWaarde(bron, INI_USER_Y_SIZE);
    std::int32_t links = pagina.links;
    std::int32_t rechts = pagina.rechts;
    std::int32_t boven = pagina.boven;
    std::int32_t onder = pagina.onder;
    // Both sizes are needed; with one absent, the paper size and margins are stored as they came.
    if (pagina.bedrukbaarBreedte && pagina.bedrukbaarHoogte) {
        papierBreedte = pagina.papierBreedte;
        papierHoogte = pagina.papierHoogte;
        breedte = *pagina.bedrukbaarBreedte;
        hoogte = *pagina.bedrukbaarHoogte;
        const std::int32_t dx = (papierBreedte - breedte) / 2;
        const std::int32_t dy = (papierHoogte - hoogte) / 2;
        // Continuing the example of 21000 and 20000, a margin of 1500 goes back to 1000. One of
        // 300 lies wholly in the unprintable strip and becomes 0.
        links = std::max(links - dx, 0);
        rechts = std::max(rechts - dx, 0);
        boven = std::max(boven - dy, 0);
        onder = std::max(onder - dy, 0);
    }
    instellingen.SetParameter(INI_X_SIZE, breedte);
    instellingen.SetParameter(INI_Y_SIZE, hoogte);
    instellingen.SetParameter(INI_USER_X_SIZE, papierBreedte);
    instellingen.SetParameter(INI_USER_Y_SIZE, papierHoogte);
    instellingen.SetParameter(INI_OUTER_LEFT_MARGE, links);
    instellingen.SetParameter(INI_OUTER_RIGHT_MARGE, rechts);
    instellingen.SetParameter(INI_OUTER_TOP_MARGE, boven);
    instellingen.SetParameter(INI_OUTER_BOTTOM_MARGE, onder);
}
