#pragma once

#include "plugins/patterns/common/special_symbol.h"

// The NEN 5104 figures for shells, glauconite sand, dy and brown coal, made
// by the pattern for those main names.

// Lower half ellipses on a checkerboard.
class kzlClass_NENSchelpen_Symbool : public NamedSpecialSymbol {
public:
    kzlClass_NENSchelpen_Symbool() : NamedSpecialSymbol("kzlClass_NENSchelpen_Symbool") {}

protected:
    void DrawFigure() override;
};

// Stars of four lines on a checkerboard.
class kzlClass_NENGlauconietzand_Symbool : public NamedSpecialSymbol {
public:
    kzlClass_NENGlauconietzand_Symbool()
        : NamedSpecialSymbol("kzlClass_NENGlauconietzand_Symbool") {}

protected:
    void DrawFigure() override;
};

// Horizontal lines at every multiple of 50.
class kzlClass_NENDy_Symbool : public NamedSpecialSymbol {
public:
    static constexpr int linePitch = 50;
    kzlClass_NENDy_Symbool() : NamedSpecialSymbol("kzlClass_NENDy_Symbool") {}

protected:
    void DrawFigure() override;
};

// Vertical lines at every multiple of 50.
class kzlClass_NENBruinkool_Symbool : public NamedSpecialSymbol {
public:
    static constexpr int linePitch = 50;
    kzlClass_NENBruinkool_Symbool() : NamedSpecialSymbol("kzlClass_NENBruinkool_Symbool") {}

protected:
    void DrawFigure() override;
};
