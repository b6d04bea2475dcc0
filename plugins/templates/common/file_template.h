#pragma once

#include <memory>
#include <string>
#include <vector>

#include "plugins/templates/common/reading_frame.h"
#include "plugins/templates/common/template_shell.h"

// The import context of a file template: the chosen files in the order chosen.
struct BestandenContext : ImportContext {
    std::vector<std::string> bestanden;
    std::string tekst;
};

// The texts of a file template's file dialog.
struct BestandenKeuze {
    std::string titel;
    std::string filter;
    // Whether a silent start's input text names a file only when it holds a
    // comma; otherwise a text without one is the file.
    bool bestandVoorKomma = true;
};

// An import template that reads files (XML, Sondix, LAS): asks for the files,
// unless a silent start's input text names one,
// and reads them in the reading frame. The profile name is the first file's
// name without folder and extension.
class BestandenTemplate : public TalvenorTemplateShell {
public:
    BestandenTemplate(TemplateKenmerken kenmerken, BestandenKeuze keuze,
                      std::unique_ptr<TemplateUserInterface> ui);

protected:
    // The reading of these files into the map, with the host's definitions.
    virtual std::unique_ptr<ReadingSteps> MaakLezer(const std::vector<std::string>& bestanden) = 0;

private:
    std::unique_ptr<ImportContext> MaakContext() const override;
    void KiesInvoer(TemplateInitObj& record, ImportContext& context) override;
    void Lees(TemplateInitObj& record, ImportContext* context,
              kzlClass_LocatieKaart* kaart) override;

    BestandenKeuze m_Keuze;
};
