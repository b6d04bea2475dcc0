/*
 * Turns the permissions in a template into the set of wizard pages with a first and a last number,
 * and adjusts the settings on the way. BereidPaginasVoor does the work for both the window and
 * StilleSetupWizard, so both start from the same settings. It writes into the object it is given;
 * a caller that wants to undo this has to copy the settings first.
 */
#include "talvenor/dialogs/wizard/wizard_paginas.h"

#include "talvenor/dialogs/wizard/template_waarde.h"

namespace {

constexpr int eigenPapier = 0;
constexpr int printerPapier = 1;
constexpr int paginaPapierVanSchaal = 2;

void BuitenmargesNul(kzlClass_DocIni& instellingen) {
    for (int code :
         {INI_OUTER_LEFT_MARGE, INI_OUTER_RIGHT_MARGE, INI_OUTER_TOP_MARGE, INI_OUTER_BOTTOM_MARGE})
        instellingen.SetParameter(code, 0);
}

// Raises an inner margin that is smaller than its outer one and leaves the others alone: inner 5
// with outer 10 becomes 10, inner 15 stays 15.
void BinnenmargesTotBuitenmarges(kzlClass_DocIni& instellingen) {
    const int paren[][2] = {{INI_INNER_TOP_MARGE, INI_OUTER_TOP_MARGE},
                            {INI_INNER_BOTTOM_MARGE, INI_OUTER_BOTTOM_MARGE},
                            {INI_INNER_RIGHT_MARGE, INI_OUTER_RIGHT_MARGE},
                            {INI_INNER_LEFT_MARGE, INI_OUTER_LEFT_MARGE}};
    for (const auto& paar : paren) {
        const std::int32_t buiten = TemplateWaarde(instellingen, paar[1]);
        if (TemplateWaarde(instellingen, paar[0]) < buiten)
            instellingen.SetParameter(paar[0], buiten);
    }
}

void KopieerLijst(kzlClass_DocIni& instellingen, int van, int naar) {
    kzlClass_DocIni::Regels regels;
    instellingen.GetLijst(van, regels);
    instellingen.SetLijst(naar, regels);
}

} // namespace

WizardPaginas BereidPaginasVoor(kzlClass_DocIni& instellingen, bool nieuwProfiel) {
    WizardPaginas paginas;
    const auto mag = [&instellingen](int code) { return TemplateWaarde(instellingen, code) != 0; };

    if (!mag(INI_PV_START_WIZARD) && nieuwProfiel) {
        paginas.papierKeuze = TemplateWaarde(instellingen, INI_WIZ_PAPIERINSTELLING_KEUZE);
        // The outer margins go to 0 before the inner ones are compared, so for this choice inner 5
        // with outer 10 stays 5.
        if (paginas.papierKeuze == eigenPapier)
            BuitenmargesNul(instellingen);
        BinnenmargesTotBuitenmarges(instellingen);
        if (paginas.papierKeuze == paginaPapierVanSchaal) {
            instellingen.SetParameter(INI_X_SCALE_AUTOMATIC, 0);
            instellingen.SetParameter(INI_Y_SCALE_AUTOMATIC, 0);
        }
        // First and last are the same page, which disables both Vorige and Volgende. For the other
        // choices eerste stays 0 and Tonen gives false.
        if (paginas.papierKeuze == printerPapier)
            paginas.eerste = paginas.laatste = WizardPaginas::papierPagina;
        return paginas;
    }

    // Has to run before the user can change the links, or the kept lists would hold the new ones.
    KopieerLijst(instellingen, DEF_INTERPRET_KOPPELING, DEF_INTERPRET_KOPPELING_TOEGEPAST);
    KopieerLijst(instellingen, INTERPRET_RORUDOZ_KOPPELING, INTERPRET_RORUDOZ_KOPPELING_TOEGEPAST);
    // Only the first allowed page sets eerste, while each later block overwrites laatste. With
    // paper refused and links and other settings allowed, the result is 2 and 3.
    const auto eerste = [&paginas](int pagina) {
        if (paginas.eerste == 0)
            paginas.eerste = pagina;
    };
    if (mag(INI_PV_MAY_CHANGE_PAPERSIZE)) {
        eerste(WizardPaginas::papierPagina);
        paginas.laatste = WizardPaginas::papierPagina;
    } else if (TemplateWaarde(instellingen, INI_WIZ_PAPIERINSTELLING_KEUZE) == printerPapier &&
               nieuwProfiel) {
        eerste(WizardPaginas::papierPagina);
        paginas.laatste = WizardPaginas::papierPagina;
        paginas.papierKeuze = printerPapier;
    } else {
        paginas.papier = false;
        BuitenmargesNul(instellingen);
    }
    if (mag(INI_PV_MAY_CHANGE_RORUDOZ)) {
        eerste(WizardPaginas::interpretatiePagina);
        paginas.laatste = WizardPaginas::legendaPagina;
    } else {
        paginas.koppelingen = false;
    }
    if (mag(INI_PV_MAY_CHANGE_DIVERS_PROPERTIES)) {
        eerste(WizardPaginas::overigePagina);
        paginas.laatste = WizardPaginas::overigePagina;
    } else {
        paginas.overige = false;
    }
    // A new profile gets no axis pages, even when the template permits a change of scale.
    if (mag(INI_PV_MAY_CHANGE_SCALE) && !nieuwProfiel) {
        eerste(WizardPaginas::xAsPagina);
        paginas.laatste = WizardPaginas::yAsPagina;
    } else {
        paginas.assen = false;
    }
    if (paginas.eerste == 0)
        paginas.laatste = 0;
    return paginas;
}

bool StilleSetupWizard::PreparePages() {
    if (!m_pInstellingen)
        return false;
    m_Paginas = BereidPaginasVoor(*m_pInstellingen, m_bNieuwProfiel);
    return m_Paginas.Tonen();
}
