/*
 * Fills the bound rectangle with one constant colour that the concrete class hands to its base;
 * the inherited Draw sets the target first and then reaches the fill through the DrawFigure
 * override.
 */
#pragma once

#include "plugins/patterns/common/special_symbol.h"

#include "platform/colour.h"

// The whole rectangle filled in one colour.
class SolidSymbol : public NamedSpecialSymbol {
public:
    SolidSymbol(const char* name, platform::Colour colour)
        : NamedSpecialSymbol(name), m_Colour(colour) {}

protected:
    void DrawFigure() override { FillSolidRect(m_BoundRect, m_Colour); }

private:
    platform::Colour m_Colour;
};

class kzlClass_Steenkool_Symbool : public SolidSymbol {
public:
    kzlClass_Steenkool_Symbool() : SolidSymbol("kzlClass_Steenkool_Symbool", platform::black) {}
};

// No sample.
class kzlClass_GeenMonster_Symbool : public SolidSymbol {
public:
    kzlClass_GeenMonster_Symbool() : SolidSymbol("kzlClass_GeenMonster_Symbool", platform::white) {}
};

// Not named.
class kzlClass_NietBenoemd_Symbool : public SolidSymbol {
public:
    // A static constant, so it already has its value when the base constructor receives it.
    static constexpr platform::Colour lightGrey = platform::rgb(230, 230, 230);
    kzlClass_NietBenoemd_Symbool() : SolidSymbol("kzlClass_NietBenoemd_Symbool", lightGrey) {}
};
