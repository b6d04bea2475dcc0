#pragma once

#include "plugins/patterns/common/special_symbol.h"

// Stone outlines in staggered rows: pentagons on a checkerboard, between
// them two kinds of quadrilateral.
class StoneOutlineSymbol : public NamedSpecialSymbol {
public:
    struct Layout {
        int pitchX; // stone pitch along a row
        int pitchY; // row pitch
        int firstY; // first row's distance below the top
        int firstX; // first stone's distance from the left of its row
        int height; // stone height
        int width;  // stone width
    };

    StoneOutlineSymbol(const char* name, const Layout& layout)
        : NamedSpecialSymbol(name), m_Layout(layout) {}

protected:
    void DrawFigure() override;

private:
    void DrawStone(int h, int y, int row, int column);

    Layout m_Layout;
};

class kzlClass_Blokken_Symbool : public StoneOutlineSymbol {
public:
    kzlClass_Blokken_Symbool()
        : StoneOutlineSymbol("kzlClass_Blokken_Symbool", {420, 280, 45, 55, 190, 310}) {}
};

class kzlClass_Keien_Symbool : public StoneOutlineSymbol {
public:
    kzlClass_Keien_Symbool()
        : StoneOutlineSymbol("kzlClass_Keien_Symbool", {320, 230, 40, 35, 150, 250}) {}
};

class kzlClass_Stenen_Symbool : public StoneOutlineSymbol {
public:
    kzlClass_Stenen_Symbool()
        : StoneOutlineSymbol("kzlClass_Stenen_Symbool", {260, 180, 35, 35, 110, 190}) {}
};
