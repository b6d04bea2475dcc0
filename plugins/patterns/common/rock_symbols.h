#pragma once

#include "plugins/patterns/common/special_symbol.h"

// Rock symbols drawn as grids of small figures.

// Tall ovals with a dot and an axis.
class kzlClass_Diatomiet_Symbool : public NamedSpecialSymbol {
public:
    kzlClass_Diatomiet_Symbool() : NamedSpecialSymbol("kzlClass_Diatomiet_Symbool") {}

protected:
    void DrawFigure() override;
};

// Rows of filled ovals on a line.
class kzlClass_IJzeroer_Symbool : public NamedSpecialSymbol {
public:
    kzlClass_IJzeroer_Symbool() : NamedSpecialSymbol("kzlClass_IJzeroer_Symbool") {}

protected:
    void DrawFigure() override;
};

// Ovals with a centre dot.
class kzlClass_Sideriet_Symbool : public NamedSpecialSymbol {
public:
    kzlClass_Sideriet_Symbool() : NamedSpecialSymbol("kzlClass_Sideriet_Symbool") {}

protected:
    void DrawFigure() override;
};

// Triangles between horizontal lines.
class kzlClass_Breccie_Symbool : public NamedSpecialSymbol {
public:
    kzlClass_Breccie_Symbool() : NamedSpecialSymbol("kzlClass_Breccie_Symbool") {}

protected:
    void DrawFigure() override;
};

// Circles between horizontal lines.
class kzlClass_Conglomeraat_Symbool : public NamedSpecialSymbol {
public:
    kzlClass_Conglomeraat_Symbool() : NamedSpecialSymbol("kzlClass_Conglomeraat_Symbool") {}

protected:
    void DrawFigure() override;
};

// Chevrons.
class kzlClass_Gips_Symbool : public NamedSpecialSymbol {
public:
    kzlClass_Gips_Symbool() : NamedSpecialSymbol("kzlClass_Gips_Symbool") {}

protected:
    void DrawFigure() override;
};

// Dashes with occasional ticks.
class kzlClass_Kleisteen_Symbool : public NamedSpecialSymbol {
public:
    kzlClass_Kleisteen_Symbool() : NamedSpecialSymbol("kzlClass_Kleisteen_Symbool") {}

protected:
    void DrawFigure() override;
};

// Dots between horizontal lines.
class kzlClass_Kwartsiet_Symbool : public NamedSpecialSymbol {
public:
    kzlClass_Kwartsiet_Symbool() : NamedSpecialSymbol("kzlClass_Kwartsiet_Symbool") {}

protected:
    void DrawFigure() override;
};

// Staggered long dashes.
class kzlClass_Leisteen_Symbool : public NamedSpecialSymbol {
public:
    kzlClass_Leisteen_Symbool() : NamedSpecialSymbol("kzlClass_Leisteen_Symbool") {}

protected:
    void DrawFigure() override;
};

// I-shapes.
class kzlClass_Mergel_Symbool : public NamedSpecialSymbol {
public:
    kzlClass_Mergel_Symbool() : NamedSpecialSymbol("kzlClass_Mergel_Symbool") {}

protected:
    void DrawFigure() override;
};

// Double dashes with a tick.
class kzlClass_Schalie_Symbool : public NamedSpecialSymbol {
public:
    kzlClass_Schalie_Symbool() : NamedSpecialSymbol("kzlClass_Schalie_Symbool") {}

protected:
    void DrawFigure() override;
};

// Pairs of dots.
class kzlClass_Siltsteen_Symbool : public NamedSpecialSymbol {
public:
    kzlClass_Siltsteen_Symbool() : NamedSpecialSymbol("kzlClass_Siltsteen_Symbool") {}

protected:
    void DrawFigure() override;
};

// A square grid.
class kzlClass_Travertijn_Symbool : public NamedSpecialSymbol {
public:
    kzlClass_Travertijn_Symbool() : NamedSpecialSymbol("kzlClass_Travertijn_Symbool") {}

protected:
    void DrawFigure() override;
};

// Dots between vertical lines.
class kzlClass_Zandsteen_Symbool : public NamedSpecialSymbol {
public:
    kzlClass_Zandsteen_Symbool() : NamedSpecialSymbol("kzlClass_Zandsteen_Symbool") {}

protected:
    void DrawFigure() override;
};
