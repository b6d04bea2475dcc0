#pragma once

#include "plugins/patterns/sbb5/sbb5_symbol.h"

#include "platform/colour.h"

#include <functional>

// The SBB5 lithology symbols, one per soil code.

// The marker of an unrecognised code: a coloured fill and "*".
class kzlClass_Sbb5___Symbool : public kzlClass_Var5OzizezeSymbool {
public:
    static constexpr platform::Colour markerColour = platform::rgb(125, 125, 255);
    kzlClass_Sbb5___Symbool() : kzlClass_Var5OzizezeSymbool("kzlClass_Sbb5___Symbool") {}

protected:
    void DrawFigure() override;
};

// Tilted ovals on a checkerboard (every cell as an admixture), optionally crossed.
class kzlClass_Sbb5_Grind_Symbool : public kzlClass_Var5OzizezeSymbool {
public:
    kzlClass_Sbb5_Grind_Symbool() : kzlClass_Var5OzizezeSymbool("kzlClass_Sbb5_Grind_Symbool") {}

protected:
    void DrawFigure() override;
};

// Circles in a square grid. The very fine sand class scatters its larger
// circles at random; the random numbers come from the owner so that a
// drawing can be repeated.
class kzlClass_Sbb5_Zand_Symbool : public kzlClass_Var5OzizezeSymbool {
public:
    using RandomSource = std::function<int()>;

    kzlClass_Sbb5_Zand_Symbool() : kzlClass_Var5OzizezeSymbool("kzlClass_Sbb5_Zand_Symbool") {}
    void SetRandomSource(RandomSource source) { m_Random = std::move(source); }

protected:
    void DrawFigure() override;

private:
    int NextRandom() const { return m_Random ? m_Random() : 0; }

    RandomSource m_Random;
};

// Short vertical strokes with a side tick.
class kzlClass_Sbb5_Silt_Symbool : public kzlClass_Var5OzizezeSymbool {
public:
    kzlClass_Sbb5_Silt_Symbool() : kzlClass_Var5OzizezeSymbool("kzlClass_Sbb5_Silt_Symbool") {}

protected:
    void DrawFigure() override;
};

// The letter "h".
class kzlClass_Sbb5_Humus_Symbool : public kzlClass_Var5OzizezeSymbool {
public:
    kzlClass_Sbb5_Humus_Symbool() : kzlClass_Var5OzizezeSymbool("kzlClass_Sbb5_Humus_Symbool") {}

protected:
    void DrawFigure() override;
};

// Diagonal crosses in cells of 100 by 125 (peat and detritus).
class CrossesSymbol : public kzlClass_Var5OzizezeSymbool {
public:
    using kzlClass_Var5OzizezeSymbool::kzlClass_Var5OzizezeSymbool;

protected:
    void DrawFigure() override;
};

class kzlClass_Sbb5_Veen_Symbool : public CrossesSymbol {
public:
    kzlClass_Sbb5_Veen_Symbool() : CrossesSymbol("kzlClass_Sbb5_Veen_Symbool") {}
};

class kzlClass_Sbb5_Detritus_Symbool : public CrossesSymbol {
public:
    kzlClass_Sbb5_Detritus_Symbool() : CrossesSymbol("kzlClass_Sbb5_Detritus_Symbool") {}
};

// Vertical lines.
class kzlClass_Sbb5_Klei_Symbool : public kzlClass_Var5OzizezeSymbool {
public:
    kzlClass_Sbb5_Klei_Symbool() : kzlClass_Var5OzizezeSymbool("kzlClass_Sbb5_Klei_Symbool") {}

protected:
    void DrawFigure() override;
};

// A comb: a vertical spine with ticks.
class kzlClass_Sbb5_Leem_Symbool : public kzlClass_Var5OzizezeSymbool {
public:
    kzlClass_Sbb5_Leem_Symbool() : kzlClass_Var5OzizezeSymbool("kzlClass_Sbb5_Leem_Symbool") {}

protected:
    void DrawFigure() override;
};

// Half ovals on a checkerboard.
class kzlClass_Sbb5_Schelpen_Symbool : public kzlClass_Var5OzizezeSymbool {
public:
    kzlClass_Sbb5_Schelpen_Symbool()
        : kzlClass_Var5OzizezeSymbool("kzlClass_Sbb5_Schelpen_Symbool") {}

protected:
    void DrawFigure() override;
};

// Boxed asterisks.
class kzlClass_Sbb5_Bruinkool_Symbool : public kzlClass_Var5OzizezeSymbool {
public:
    kzlClass_Sbb5_Bruinkool_Symbool()
        : kzlClass_Var5OzizezeSymbool("kzlClass_Sbb5_Bruinkool_Symbool") {}

protected:
    void DrawFigure() override;
};

// Pairs of horizontal dashes in cells of 120 by 160 (dy and gyttja).
class DashPairsSymbol : public kzlClass_Var5OzizezeSymbool {
public:
    using kzlClass_Var5OzizezeSymbool::kzlClass_Var5OzizezeSymbool;

protected:
    void DrawFigure() override;
};

class kzlClass_Sbb5_Dy_Symbool : public DashPairsSymbol {
public:
    kzlClass_Sbb5_Dy_Symbool() : DashPairsSymbol("kzlClass_Sbb5_Dy_Symbool") {}
};

class kzlClass_Sbb5_Gyttja_Symbool : public DashPairsSymbol {
public:
    kzlClass_Sbb5_Gyttja_Symbool() : DashPairsSymbol("kzlClass_Sbb5_Gyttja_Symbool") {}
};

// Asterisks in cells of 100 by 125: on a checkerboard or in every cell.
class AsterisksSymbol : public kzlClass_Var5OzizezeSymbool {
public:
    AsterisksSymbol(const char* name, bool everyCell)
        : kzlClass_Var5OzizezeSymbool(name), m_EveryCell(everyCell) {}

protected:
    void DrawFigure() override;

private:
    bool m_EveryCell;
};

class kzlClass_Sbb5_Glauconietzand_Symbool : public AsterisksSymbol {
public:
    kzlClass_Sbb5_Glauconietzand_Symbool()
        : AsterisksSymbol("kzlClass_Sbb5_Glauconietzand_Symbool", false) {}
};

class kzlClass_Sbb5_Gouthietzand_Symbool : public AsterisksSymbol {
public:
    kzlClass_Sbb5_Gouthietzand_Symbool()
        : AsterisksSymbol("kzlClass_Sbb5_Gouthietzand_Symbool", true) {}
};
