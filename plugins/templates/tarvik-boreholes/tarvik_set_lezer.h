#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "plugins/templates/common/reading_frame.h"
#include "plugins/templates/tarvik-boreholes/tarvik_object.h"

class kzlClass_SetManager;

// The reading behind TarvikSBB5's reading window: the objects of a section
// set (in the order of their sequence numbers, each also a point of the
// profile line) or of a selection set, one per step. A borehole becomes a
// location with four columns, a sounding one with its curves; a virtual
// point is passed over; anything else, an object without surface location
// and an object whose statements fail are listed in the report.
class TarvikSetLezer : public ReadingSteps {
public:
    // One of the two identifiers is non-zero; the connection is borrowed.
    TarvikSetLezer(kzlClass_SetManager& verbinding, std::int32_t sectieSet,
                   std::int32_t selectieSet);

    std::string VensterNaam() const override { return "dlg_GetSectionSetData"; }
    // "Sectie" or "Selectie" once the set is opened.
    std::string BronLabel() const override { return "Sectie set:"; }
    std::vector<DefinitieVraag> Definities() const override;
    std::optional<std::string> Open(ReadingFrame& kader) override;
    int AantalObjecten() const override { return static_cast<int>(m_Objecten.size()); }
    void LeesObject(int index, ReadingFrame& kader) override;
    std::string Verslag() const override { return m_Verslag; }

    // Whether the set turned out to have no objects: the reading then ends
    // as a cancel.
    bool IsLeeg() const { return m_bLeeg; }

private:
    bool Telt(const std::string& statement);
    void Maak(const TarvikObject& object, ReadingFrame& kader);

    kzlClass_SetManager& m_Verbinding;
    std::int32_t m_SectieSet;
    std::int32_t m_SelectieSet;
    std::vector<std::string> m_Objecten;
    std::string m_Verslag;
    bool m_bLeeg = false;
};
