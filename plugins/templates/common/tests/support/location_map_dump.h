#pragma once

#include "framework/attribuut_waarde.h"
#include "framework/kolom_data.h"
#include "talvenor/document/locatie_kaart.h"

#include <string>

namespace templatetest {

// A location map as text to compare with values checked by hand: per location
// its id, x, y, ground level, end depth and header data, its column-group
// lines; per column data its name, kind, number, reference level, header and
// number of records, then every record ("code text"), or with firstAndLast
// only the first and the last.
inline std::string Dump(const kzlClass_LocatieKaart& map, bool firstAndLast = false) {
    std::string text;
    const auto record = [](const kzlClass_AttribuutWaarde& value) {
        return "    " + std::to_string(value.GetCode()) + " " + value.GetWaardeTekst() + "\n";
    };
    for (const kzlClass_Locatie* location : map.GetLocaties()) {
        text += location->GetId() + " | " + std::to_string(location->GetX()) + " " +
                std::to_string(location->GetY()) + " " + std::to_string(location->GetMaaiveld()) +
                " " + std::to_string(location->GetAbsoluteOnderdiepte()) + " | " +
                location->GetKopgegevens() + "\n";
        for (const std::string& line : location->GetKolomGroepRegels())
            text += "  group " + line + "\n";
        for (kzlClass_KolomData* column : location->GetKolomDataLijst()) {
            const auto& records = column->GetAttribuutWaarden().GetElements();
            text += "  " + column->GetNaam() + " " + std::to_string(column->GetKolomType()) + "." +
                    std::to_string(column->GetKolomNummer()) + " " +
                    std::to_string(column->GetMaaiveld()) + " | " + column->GetKopgegevens() +
                    " | " + std::to_string(records.size()) + "\n";
            for (std::size_t i = 0; i < records.size(); ++i)
                if (!firstAndLast || i == 0 || i + 1 == records.size())
                    text += record(*records[i]);
        }
    }
    return text;
}

} // namespace templatetest
