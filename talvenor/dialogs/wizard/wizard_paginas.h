#pragma once

#include <cstdint>

#include "talvenor/document/talvenor_doc_host.h"

class kzlClass_DocIni;

// Which pages of the setup wizard a template allows, and where the wizard
// starts and ends. Page numbers: 1 paper, 2 data interpretation, 21 legends,
// 3 other settings, 5 X axis, 6 Y axis; the header page has none.
struct WizardPaginas {
    static constexpr int papierPagina = 1;
    static constexpr int interpretatiePagina = 2;
    static constexpr int legendaPagina = 21;
    static constexpr int overigePagina = 3;
    static constexpr int xAsPagina = 5;
    static constexpr int yAsPagina = 6;

    bool papier = true;
    bool koppelingen = true;
    bool overige = true;
    bool assen = true;
    // 0 when no page is to be shown.
    int eerste = 0;
    int laatste = 0;
    // The paper choice the template forces, -1 when the paper page decides.
    int papierKeuze = 0;

    bool Tonen() const { return eerste != 0; }
};

// Decides the pages from the permissions of the settings and prepares the
// settings as the wizard is skipped or started: a new profile whose template
// does not start the wizard takes its paper choice (outer margins 0 for the
// own size, inner margins at least the outer ones, no automatic scales when
// the paper follows the scale) and shows only the paper page for printer
// paper. Otherwise lists 1000 and 1001 are kept as 1002 and 1003, the links
// before the wizard.
WizardPaginas BereidPaginasVoor(kzlClass_DocIni& instellingen, bool nieuwProfiel);

// The setup wizard of a run without windows: it prepares the settings as the
// sheet does and runs as if Finish was pressed on pages never shown, so the
// stored settings stay and the paper choice is the template's.
class StilleSetupWizard : public SetupWizard {
public:
    StilleSetupWizard(kzlClass_DocIni* instellingen, bool nieuwProfiel)
        : m_pInstellingen(instellingen), m_bNieuwProfiel(nieuwProfiel) {}

    bool PreparePages() override;
    bool Voer(bool) override { return true; }
    bool StoreSettings() override { return true; }
    std::int32_t GetPapierKeuze() const override { return m_Paginas.papierKeuze; }

private:
    kzlClass_DocIni* m_pInstellingen;
    bool m_bNieuwProfiel;
    WizardPaginas m_Paginas;
};
