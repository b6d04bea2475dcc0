#pragma once

#include <QPageLayout>

#include <map>
#include <memory>

class QPrinter;

// The main frame's one printer (the printer, or the PDF file, the user
// chose), set before each print to the paper of the kind of view printed:
// the profile on landscape paper, the report's pages on paper of their own
// shape. What the user chooses in the print and page-setup dialogs is kept
// for that kind of view only. The printer is made when first asked for: a
// start that never prints loads no printer support.
class AfdrukPapier {
public:
    enum class Soort { profiel, paginas };

    AfdrukPapier();
    ~AfdrukPapier();

    QPrinter& GetPrinter();
    // The printer on the paper of that kind; the first time in the
    // orientation given.
    QPrinter& VoorSoort(Soort soort, QPageLayout::Orientation standaard);
    // Keeps the printer's paper as the paper of that kind.
    void Bewaar(Soort soort);

private:
    std::unique_ptr<QPrinter> m_pPrinter;
    std::map<Soort, QPageLayout> m_Paginas;
};
