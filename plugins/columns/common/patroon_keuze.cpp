/*
 * Starts a display pattern in the constructor and ends it in the destructor, so a begun pattern is
 * ended on every way out of the drawing scope.
 */
#include "plugins/columns/common/patroon_keuze.h"

PatroonInGebruik::PatroonInGebruik(kzlClass_WeergavePatroon* patroon, bool globaal,
                                   const std::string& klasse, kzlClass_GrafischeComponent& deel,
                                   platform::DeviceContext* dc, const SelectionList* selection)
    : m_pPatroon(patroon), m_pDC(dc), m_pSelection(selection) {
    if (!m_pPatroon) {
        deel.ReportDrawingProblem("In de " + klasse + "::Draw is de pointer naar " +
                                  (globaal ? "globale" : "locale") + " weergavepatroon == NULL");
        // The null pointer stays in the member, so the destructor skips EndDraw too.
        return;
    }
    m_pPatroon->BeginDraw(m_pDC, m_pSelection);
}

PatroonInGebruik::~PatroonInGebruik() {
    if (m_pPatroon)
        m_pPatroon->EndDraw(m_pDC, m_pSelection);
}
