#pragma once

#include <optional>
#include <string>
#include <vector>

#include "plugins/templates/common/reading_frame.h"
#include "plugins/templates/xml/xml_attribuut_lezer.h"

class kzlClass_Datadefinitie;
class kzlClass_KolomData;
class kzlClass_Locatie;

// The reading behind the XML template's reading window, one file per step:
// every borehole of a file (/set/pointSurvey[borehole]) becomes a location
// with its header data and six kinds of column data (lithology,
// lithostratigraphy, a filter column per piezometer, backfill, samples,
// drilling method), each value taken from the XPath of a data object of the
// seven data definitions. Boreholes of another version are skipped with one
// message per file; files that do not load and values that should have been
// numbers are listed in the report.
class XmlBoringLezer : public ReadingSteps {
public:
    // The definitions, in the order they are checked.
    enum Definitie {
        boring,
        lithologie,
        lithostratigrafie,
        omstorting,
        filters,
        monsters,
        methode
    };

    explicit XmlBoringLezer(std::vector<std::string> bestanden);

    std::string VensterNaam() const override { return "dlg_GetXMLFileData"; }
    std::vector<DefinitieVraag> Definities() const override;
    std::optional<std::string> Open(ReadingFrame& kader) override;
    int AantalObjecten() const override { return static_cast<int>(m_Bestanden.size()); }
    void LeesObject(int index, ReadingFrame& kader) override;
    std::string Verslag() const override;

private:
    struct Kolom;

    void ReadBoreholes(XmlAttribuutLezer& lezer);
    void ReadBorehole(XmlAttribuutLezer& lezer, const XmlContext& boring);
    void ReadFilters(XmlAttribuutLezer& lezer, const XmlContext& boring, kzlClass_Locatie& locatie);
    void ReadKolom(XmlAttribuutLezer& lezer, const Kolom& kolom, const XmlContext& boring,
                   kzlClass_Locatie& locatie, std::int32_t maaiveld);
    void ReadLagen(XmlAttribuutLezer& lezer, const XmlContext& element, const std::string& kind,
                   const char* diepteCode, Definitie definitie, kzlClass_KolomData& kolomData);
    std::string ReadKop(XmlAttribuutLezer& lezer, Definitie definitie, const XmlContext& element,
                        const std::string& prefix);
    // The value of a code of a definition against the context, or the default
    // when the definition has no such data object.
    std::optional<std::string> Waarde(XmlAttribuutLezer& lezer, Definitie definitie,
                                      const std::string& code);
    // The value in whole millimetres; 0 when the definition has no such data
    // object, none when the value is no number.
    std::optional<std::int32_t> Lengte(XmlAttribuutLezer& lezer, Definitie definitie,
                                       const std::string& code);
    void NoteerGeenGetallen(XmlAttribuutLezer& lezer, const std::string& id);
    void Actie(const std::string& tekst, bool leegmaken);

    std::vector<std::string> m_Bestanden;
    ReadingFrame* m_pKader = nullptr;
    std::string m_Bestand;
    int m_AantalFilters = 0;
    std::string m_NietIngelezen;
    std::string m_GeenGetallen;
};
