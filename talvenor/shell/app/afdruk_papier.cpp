#include "talvenor/shell/app/afdruk_papier.h"

#include <QPrinter>

AfdrukPapier::AfdrukPapier() : m_pPrinter(std::make_unique<QPrinter>(QPrinter::HighResolution)) {}

AfdrukPapier::~AfdrukPapier() = default;

QPrinter& AfdrukPapier::VoorSoort(Soort soort, QPageLayout::Orientation standaard) {
    auto gevonden = m_Paginas.find(soort);
    if (gevonden == m_Paginas.end()) {
        QPageLayout pagina = m_pPrinter->pageLayout();
        pagina.setOrientation(standaard);
        gevonden = m_Paginas.emplace(soort, pagina).first;
    }
    m_pPrinter->setPageLayout(gevonden->second);
    return *m_pPrinter;
}

void AfdrukPapier::Bewaar(Soort soort) {
    m_Paginas[soort] = m_pPrinter->pageLayout();
}
