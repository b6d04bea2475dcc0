#pragma once

#include "framework/graphical_component.h"

#include <cstdint>
#include <functional>
#include <string>

// The base of the five NEN 5104 main-soil symbols, which the pattern embeds
// and places as main area or admixture strip. The pattern calls the figure
// directly; the symbol stores nothing in an archive.
class kzlClass_NENHoofdSymbool : public kzlClass_GrafischeComponent {
public:
    void Serialize(platform::Archive& archive) override;
    std::string GetOmschrijving() override { return {}; }

    // Stores the device context as target and draws the figure in the bound rectangle.
    void DrawFigure(platform::DeviceContext* dc);

    bool GetDrawFlag() const { return m_DrawFlag != 0; }
    void SetDrawFlag(bool draw) { m_DrawFlag = draw ? 1 : 0; }

protected:
    kzlClass_NENHoofdSymbool(std::int32_t horizontalStep, std::int32_t verticalStep,
                             std::int32_t figureWidth, std::int32_t figureHeight);

    virtual void Figure() = 0;

    // Figures on a grid centred in the rectangle, rows from the top down,
    // every odd row shifted right. The size function gives the size of the
    // n-th position (counted on through the rows); a figure is drawn only
    // when it lies wholly inside.
    void PlaceOnGrid(int rowOffset, const std::function<platform::Size(int position)>& sizeOf,
                     const std::function<void(const platform::Rect& figure)>& draw);

    std::int32_t m_HorizontalStep;
    std::int32_t m_VerticalStep;
    std::int32_t m_DrawFlag = 0;
    std::int32_t m_FigureWidth;
    std::int32_t m_FigureHeight;
};

// Ovals (rectangles in DXF) alternately lying and standing.
class kzlClass_NENGrind_Symbool : public kzlClass_NENHoofdSymbool {
public:
    kzlClass_NENGrind_Symbool() : kzlClass_NENHoofdSymbool(200, 150, 100, 80) {}

protected:
    void Figure() override;
};

// Filled dots (squares in DXF).
class kzlClass_NENZand_Symbool : public kzlClass_NENHoofdSymbool {
public:
    kzlClass_NENZand_Symbool() : kzlClass_NENHoofdSymbool(150, 50, 25, 25) {}

protected:
    void Figure() override;
};

// Lines falling to the right at 45 degrees.
class kzlClass_NENLeem_Symbool : public kzlClass_NENHoofdSymbool {
public:
    kzlClass_NENLeem_Symbool() : kzlClass_NENHoofdSymbool(250, 250, 0, 0) {}

protected:
    void Figure() override;
};

// Lines rising to the right at 45 degrees.
class kzlClass_NENKlei_Symbool : public kzlClass_NENHoofdSymbool {
public:
    kzlClass_NENKlei_Symbool() : kzlClass_NENHoofdSymbool(250, 250, 0, 0) {}

protected:
    void Figure() override;
};

// Horizontal lines at every multiple of 100, so that layers line up.
class kzlClass_NENVeen_Symbool : public kzlClass_NENHoofdSymbool {
public:
    kzlClass_NENVeen_Symbool() : kzlClass_NENHoofdSymbool(0, 100, 0, 0) {}

protected:
    void Figure() override;
};
