#pragma once

#include "plugins/patterns/common/special_symbol.h"

// Cracked nodules.
class kzlClass_Septarien_Symbool : public NamedSpecialSymbol {
public:
    kzlClass_Septarien_Symbool() : NamedSpecialSymbol("kzlClass_Septarien_Symbool") {}

protected:
    void DrawFigure() override;
};

// Black root-like figures: filled on a device context, outlined in DXF.
class kzlClass_Stigmaria_Symbool : public NamedSpecialSymbol {
public:
    kzlClass_Stigmaria_Symbool() : NamedSpecialSymbol("kzlClass_Stigmaria_Symbool") {}

protected:
    void DrawFigure() override;
};

// Black triangles: filled on a device context, outlined in DXF.
class kzlClass_Vuursteen_Symbool : public NamedSpecialSymbol {
public:
    kzlClass_Vuursteen_Symbool() : NamedSpecialSymbol("kzlClass_Vuursteen_Symbool") {}

protected:
    void DrawFigure() override;
};

// Descending wavy lines; coarser steps in DXF keep the export small.
class WaveSymbol : public NamedSpecialSymbol {
public:
    static constexpr int screenStep = 5;
    static constexpr int dxfStep = 25;

    using NamedSpecialSymbol::NamedSpecialSymbol;

protected:
    void DrawFigure() override;

private:
    void DrawWave(int x0, int y0, int step);
};

class kzlClass_Slurrie_Symbool : public WaveSymbol {
public:
    kzlClass_Slurrie_Symbool() : WaveSymbol("kzlClass_Slurrie_Symbool") {}
};

class kzlClass_Baggert_Symbool : public WaveSymbol {
public:
    kzlClass_Baggert_Symbool() : WaveSymbol("kzlClass_Baggert_Symbool") {}
};

// A diagonal lattice of rising and falling 45-degree segments.
class kzlClass_Steenzout_Symbool : public NamedSpecialSymbol {
public:
    kzlClass_Steenzout_Symbool() : NamedSpecialSymbol("kzlClass_Steenzout_Symbool") {}

protected:
    void DrawFigure() override;
};
