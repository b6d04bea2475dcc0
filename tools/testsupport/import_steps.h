#pragma once

#include "talvenor/document/datadefinitie.h"
#include "talvenor/document/doc_ini.h"
#include "talvenor/document/locatie_kaart.h"
#include "talvenor/document/template_import.h"

#include <optional>
#include <string>

namespace templatetest {

// The steps of an import into one map as the document takes them: silent
// with the template's part of the start text, interactive without it.
inline TemplateImport::Stappen
ImportSteps(std::optional<std::string> inputText, kzlClass_LocatieKaart& map,
            kzlClass_ObjectLijstBasis<kzlClass_Datadefinitie>& definitions,
            kzlClass_DocIni& settings) {
    TemplateImport::Stappen steps;
    steps.invoertekst = std::move(inputText);
    steps.invoerModus = steps.invoertekst ? 1 : 0;
    steps.kaartVoorbereiden = [&map]() -> kzlClass_LocatieKaart& { return map; };
    steps.datadefinities = &definitions;
    steps.instellingen = &settings;
    return steps;
}

} // namespace templatetest
