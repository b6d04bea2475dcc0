#pragma once

#include "framework/graphical_component.h"

#include <array>

// A straight line with its own pen.
class graf_CLine : public kzlClass_GrafischeComponent {
public:
    graf_CLine(long x1, long y1, long x2, long y2, platform::Colour colour, long width);

    void Draw(platform::DeviceContext* dc, const SelectionList* selection) override;
    void Move(platform::Size by) override;
    std::string GetOmschrijving() override { return {}; }
    int ContextMenu(int x1, int y1, int x2, int y2, void* window) override;

private:
    platform::Colour m_Colour;
    long m_Width;
    long m_X1, m_Y1, m_X2, m_Y2;
};

// A hollow rectangle, its outline drawn inside the bound rectangle.
class graf_CRectangle : public kzlClass_GrafischeComponent {
public:
    graf_CRectangle(long left, long top, long right, long bottom, platform::Colour colour,
                    long width);

    void Draw(platform::DeviceContext* dc, const SelectionList* selection) override;
    std::string GetOmschrijving() override { return {}; }
    int ContextMenu(int x1, int y1, int x2, int y2, void* window) override;

private:
    platform::Colour m_Colour;
    long m_Width;
};

// The page background of a view: white, with the parts outside the page
// (right edge g, bottom edge h, left and top edges 0) filled grey.
class graf_CBlok : public kzlClass_GrafischeComponent {
public:
    static constexpr platform::Colour pageColour = platform::white;
    // The system colour of button shadows.
    static constexpr platform::Colour outsideColour = platform::rgb(160, 160, 160);

    graf_CBlok(long a, long b, long c, long d, long e, long f, long g, long h);

    void Draw(platform::DeviceContext* dc, const SelectionList* selection) override;
    void Move(platform::Size) override {}
    std::string GetOmschrijving() override { return {}; }
    int ContextMenu(int x1, int y1, int x2, int y2, void* window) override;

    const std::array<platform::Rect, 7>& GetSurroundings() const { return m_Surroundings; }

private:
    long m_A, m_B, m_C, m_D, m_E, m_F, m_G, m_H;
    std::array<platform::Rect, 7> m_Surroundings;
};
