#pragma once

#include "plugins/patterns/common/special_symbol.h"

// Brick courses from the top down, the last one cut at the bottom edge; odd
// courses are shifted by half a brick.
class BrickSymbol : public NamedSpecialSymbol {
public:
    enum class Joints { vertical, slanted };

    struct Layout {
        int brickWidth;
        int courseHeight;
        Joints joints;
        bool dots; // two filled dots per brick (sand-lime stone)
    };

    BrickSymbol(const char* name, const Layout& layout)
        : NamedSpecialSymbol(name), m_Layout(layout) {}

protected:
    void DrawFigure() override;

private:
    void DrawJoint(int x, int top, int bottom);

    Layout m_Layout;
};

class kzlClass_Kalksteen_Symbool : public BrickSymbol {
public:
    kzlClass_Kalksteen_Symbool()
        : BrickSymbol("kzlClass_Kalksteen_Symbool", {225, 125, Joints::vertical, false}) {}
};

class kzlClass_Dolomiet_Symbool : public BrickSymbol {
public:
    kzlClass_Dolomiet_Symbool()
        : BrickSymbol("kzlClass_Dolomiet_Symbool", {225, 125, Joints::slanted, false}) {}
};

class kzlClass_Kalkzandsteen_Symbool : public BrickSymbol {
public:
    kzlClass_Kalkzandsteen_Symbool()
        : BrickSymbol("kzlClass_Kalkzandsteen_Symbool", {220, 126, Joints::vertical, true}) {}
};
