/*
 * Shares one printer between the kinds of view by swapping its page layout, with a remembered
 * layout per kind.
 */
#include "talvenor/shell/app/afdruk_papier.h"

#include <QPrinter>

AfdrukPapier::AfdrukPapier() = default;

// Defined here because the unique_ptr needs the complete QPrinter, which the header only declares.
AfdrukPapier::~AfdrukPapier() = default;

QPrinter& AfdrukPapier::GetPrinter() {
    if (!m_pPrinter)
        m_pPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_pPrinter;
}

QPrinter& AfdrukPapier::VoorSoort(Soort soort, QPageLayout::Orientation standaard) {
    QPrinter& printer = GetPrinter();
    auto gevonden = m_Paginas.find(soort);
    if (gevonden == m_Paginas.end()) {
        // A new kind starts from the printer's current layout, with only the orientation replaced.
        QPageLayout pagina = printer.pageLayout();
        pagina.setOrientation(standaard);
        gevonden = m_Paginas.emplace(soort, pagina).first;
    }
    printer.setPageLayout(gevonden->second);
    return printer;
}

void AfdrukPapier::Bewaar(Soort soort) {
    m_Paginas[soort] = GetPrinter().pageLayout();
}
