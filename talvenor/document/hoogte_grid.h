#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/contracts/hoogte_grid_interface.h"
#include "framework/object.h"
#include "platform/geometry.h"

class FrameworkServices;

// One height grid of the definitions registry: a surface of heights computed
// by an outside component named in an activex row ("class;grid parameter"),
// or, when there is none, an empty grid that answers 0 everywhere. The
// registry always starts with the empty grid "NAP".
class kzlClass_HoogteGrid : public kzlClass_Object {
public:
    // Its element type in the registry's list of height grids.
    static constexpr long elementType = 80;
    static constexpr const char* napNaam = "NAP";

    // The empty grid "NAP".
    kzlClass_HoogteGrid();
    // A grid from a definition text: the component is created from the part
    // before the first ";" and given the rest as its grid parameter. The
    // services take its boxes.
    explicit kzlClass_HoogteGrid(std::string definitie,
                                 const FrameworkServices* services = nullptr);
    ~kzlClass_HoogteGrid() override;

    // Passes a grid parameter to the component; refused on an empty grid.
    void setGrid(const std::string& grid);
    // Where the grid's boxes go.
    void SetFrameworkServices(const FrameworkServices* services) {
        m_pFrameworkServices = services;
    }
    // The height at the point; 0 on an empty grid and where the grid has no value.
    std::int32_t GetHoogte(platform::Point point) const;

    void SetReferentie1(std::string naam) { m_Naam = std::move(naam); }
    void SetReferentie2(std::string omschrijving) { m_Omschrijving = std::move(omschrijving); }
    const std::string& GetNaam() const { return m_Naam; }
    const std::string& GetOmschrijving() const { return m_Omschrijving; }
    const std::string& GetDefinitie() const { return m_Definitie; }
    const std::string& GetKlasseTekst() const { return m_KlasseTekst; }
    const std::string& GetGridTekst() const { return m_GridTekst; }
    bool IsLeeg() const { return m_bLeeg; }

private:
    std::string m_KlasseTekst;
    std::string m_Definitie;
    bool m_bLeeg = true;
    std::string m_GridTekst;
    std::unique_ptr<IHoogteGrid> m_pComponent;
    std::string m_Naam;
    std::string m_Omschrijving;
    const FrameworkServices* m_pFrameworkServices = nullptr;
};
