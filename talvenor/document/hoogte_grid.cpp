/*
 * Wraps an outside height component behind a grid that can also be empty. The constructor splits
 * the definition text, creates the component and hands it the grid parameter; if either of the
 * first two steps fails, a message is shown and the grid stays empty. That empty state decides
 * whether later calls reach the component.
 */
#include "talvenor/document/hoogte_grid.h"

#include "framework/contracts/contract_calls.h"
#include "framework/framework_messages.h"

kzlClass_HoogteGrid::kzlClass_HoogteGrid() : m_Naam(napNaam), m_Omschrijving(napNaam) {}

kzlClass_HoogteGrid::kzlClass_HoogteGrid(std::string definitie, const FrameworkServices* services)
    : m_Definitie(std::move(definitie)), m_pFrameworkServices(services) {
    // Splits at the first ";" only, so "abc;x;y" gives class "abc" and parameter "x;y". A text
    // that starts with ";" has no class and is refused.
    const std::size_t separator = m_Definitie.find(';');
    if (separator == std::string::npos || separator == 0) {
        ShowFrameworkMessage(m_pFrameworkServices,
                             "Geen grid parameter gevonden in projectdatabase.\n\ttabel ActiveX, "
                             "kolom CLSID: " +
                                 m_Definitie + "\nGrid mogelijk niet beschikbaar.",
                             platform::Buttons::Ok, platform::Icon::Information);
        return;
    }
    m_KlasseTekst = m_Definitie.substr(0, separator);
    std::string error;
    m_pComponent = CreateContractComponent<IHoogteGrid>(m_KlasseTekst, error);
    if (!m_pComponent) {
        ShowFrameworkMessage(m_pFrameworkServices,
                             "CreateDispatch failed (constructor kzlClass_HoogteGrid)");
        return;
    }
    // Cleared only once the component exists, so a grid that is not empty has one to call. It must
    // come before setGrid, which refuses an empty grid.
    m_bLeeg = false;
    setGrid(m_Definitie.substr(separator + 1));
}

kzlClass_HoogteGrid::~kzlClass_HoogteGrid() = default;

void kzlClass_HoogteGrid::setGrid(const std::string& grid) {
    if (m_bLeeg) {
        ShowFrameworkMessage(m_pFrameworkServices,
                             "setGrid mag niet uitgevoerd worden op een leeg grid");
        return;
    }
    m_GridTekst = grid;
    m_pComponent->setGrid(grid);
}

std::int32_t kzlClass_HoogteGrid::GetHoogte(platform::Point point) const {
    if (m_bLeeg)
        return 0;
    const std::int32_t hoogte = m_pComponent->getHoogte(&point);
    // The component's marker for no value becomes 0, so callers cannot tell it from a real height
    // of 0.
    return hoogte == hoogte_grid::noHeight ? 0 : hoogte;
}
