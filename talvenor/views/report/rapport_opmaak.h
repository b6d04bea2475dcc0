#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/device_context.h"
#include "talvenor/document/boorstaat_template.h"
#include "talvenor/views/report/rapport_element.h"

class kzlClass_Datadefinitie;
class kzlClass_Definities;
class kzlClass_KolomData;
class kzlClass_Locatie;

// The borehole-log report laid out as pages of drawing elements: per
// location a page header (text, logo, location id) and footer ("page /
// count"), then the location's points, and per reported column data its
// column-group heading, column heading and layer table. Page units with y
// down on a paper of the given size. A section that does not fit moves to
// a new page; one taller than a page is split between its rows.
class RapportOpmaak {
public:
    static constexpr char paginaAantal[] = "<%PAGECOUNT%>";

    explicit RapportOpmaak(kzlClass_Definities* definities) : m_pDefinities(definities) {}

    void SetDefinities(kzlClass_Definities* definities) { m_pDefinities = definities; }
    void SetPapier(std::int32_t breedte, std::int32_t hoogte);
    void SetTemplate(kzlClass_BoorstaatTemplate* templ) { m_pTemplate = templ; }
    kzlClass_BoorstaatTemplate* GetTemplate() const { return m_pTemplate; }
    void SetNieuwePaginaPerLocatie(bool nieuw) { m_bNieuwePagina = nieuw; }
    bool GetNieuwePaginaPerLocatie() const { return m_bNieuwePagina; }

    // Told before each location with its number (from 1) and id; false stops
    // the layout.
    using Voortgang = std::function<bool(std::size_t nummer, const std::string& id)>;

    // Lays the locations out anew, measuring on the device context; without
    // a template or locations there are no pages. When the progress stops it,
    // the locations laid out so far keep their pages, numbered as a whole;
    // false then.
    bool Opmaak(platform::DeviceContext& dc, const std::vector<kzlClass_Locatie*>& locaties,
                const Voortgang& voortgang = {});
    // Deletes every page.
    void WisPaginas();

    std::size_t GetAantalPaginas() const { return m_Paginas.size(); }
    // Page n, counted from 1; null when there is none.
    const kzlClass_RapportPagina* GetPagina(std::size_t n) const;

    // Draws page n with its top-left corner at the point.
    void DrawPage(platform::DeviceContext& dc, std::size_t n, platform::Point linksBoven) const;

private:
    // Where the layout stands: the current page and its content area.
    struct Cursor {
        std::unique_ptr<kzlClass_RapportPagina> eigenPagina; // not yet in the pages
        kzlClass_RapportPagina* pagina = nullptr;
        std::int32_t links = 0;
        std::int32_t rechts = 0;
        std::int32_t top = 0;
        std::int32_t bodem = 0;
    };
    // The state of the header rows of a section.
    struct RijStatus {
        bool groep = false;
        int aantal = 0;
    };

    void OpmaakLocatie(kzlClass_Locatie& locatie, bool eerste);
    void NieuwePagina();
    void VoegPaginaToe();
    void VulPaginaAantal(std::int32_t aantal);

    // Sections: each returns the y below what it added, y unchanged when
    // it added nothing.
    std::int32_t MaakPunten(std::int32_t y, kzlClass_Locatie& locatie, bool eerste);
    std::int32_t MaakKolomgroepKop(std::int32_t y, kzlClass_Locatie& locatie,
                                   const std::string& sleutel, std::string& titel);
    std::int32_t MaakKolomKop(std::int32_t y, kzlClass_KolomData& kolom, const std::string& titel);
    std::int32_t MaakLagen(std::int32_t y, kzlClass_KolomData& kolom);
    std::int32_t MaakLaagKop(std::int32_t y, kzlClass_KolomData& kolom,
                             kzlClass_RapportPagina& sectie, bool berekenBreedtes);
    // Widens columns, from the room left at the right, so that every title
    // stands on one line: a title reaching past its box would run into the
    // next title on its line, or wrap onto the other title line.
    void VerbreedVoorTitels(const kzlClass_BoorstaatItemLijst& lijst,
                            const kzlClass_Datadefinitie* definitie,
                            std::vector<std::int32_t>& breedtes, std::int32_t& rest);
    void SluitLaagTabel(std::int32_t top, std::int32_t bodem, kzlClass_KolomData& kolom,
                        kzlClass_RapportPagina& pagina);

    // The rows of the list's attributes that the text holds; a heading's
    // text prefixes its every item's name (none for a location's own data).
    std::int32_t MaakRijen(kzlClass_RapportPagina& sectie, const kzlClass_BoorstaatItemLijst& lijst,
                           const kzlClass_Datadefinitie* definitie, const std::string& tekst,
                           const std::string& voorvoegsel, std::int32_t y);
    // Puts the section from startY to y on the page, on a new page when it
    // does not fit there (its top line hidden), split between rows when it
    // does not fit on a page at all. The y below it.
    std::int32_t PlaatsSectie(kzlClass_RapportPagina& sectie, std::int32_t startY, std::int32_t y,
                              kzlClass_RapportLijn* bovenLijn);
    kzlClass_BoorstaatItemLijst* ZoekLaagLijst(const kzlClass_KolomData& kolom) const;

    kzlClass_RapportFont* Font(kzlClass_RapportPagina& lijst, const platform::LogicalFont& font);
    kzlClass_RapportPen* Pen(kzlClass_RapportPagina& lijst, std::int32_t breedte);
    kzlClass_RapportLijn* Lijn(kzlClass_RapportPagina& lijst, std::int32_t x1, std::int32_t y1,
                               std::int32_t x2, std::int32_t y2);
    kzlClass_RapportTekst* Tekst(kzlClass_RapportPagina& lijst, std::int32_t x1, std::int32_t y1,
                                 std::int32_t x2, const std::string& tekst, int uitlijning);

    kzlClass_Definities* m_pDefinities;
    kzlClass_BoorstaatTemplate* m_pTemplate = nullptr;
    std::int32_t m_Breedte = 4800;
    std::int32_t m_Hoogte = 6675;
    bool m_bNieuwePagina = true;

    std::vector<std::unique_ptr<kzlClass_RapportPagina>> m_Paginas;
    std::vector<kzlClass_RapportTekst*> m_PaginaAantalTeksten;
    std::string m_LocatieId;
    std::size_t m_PaginasBijLocatieStart = 0;
    Cursor m_Cursor;
    std::int32_t m_VervolgY = 0;
    platform::DeviceContext* m_pDC = nullptr;
};
