#pragma once

#include "plugins/patterns/common/special_symbol.h"

// A text written in staggered columns in "Arial" 180 high, in the device
// context's text colour: odd columns lie half a row lower.
class TextSymbol : public NamedSpecialSymbol {
public:
    struct Layout {
        const char* text;
        int pitchX; // column pitch
        int firstX; // first column's distance from the left
        int pitchY; // row pitch
        int shift;  // how much lower the odd columns start
        int firstY; // first text's distance below the top
    };

    TextSymbol(const char* name, const Layout& layout)
        : NamedSpecialSymbol(name), m_Layout(layout) {}

protected:
    void DrawFigure() override;

private:
    Layout m_Layout;
};

class kzlClass_Doppleriet_Symbool : public TextSymbol {
public:
    kzlClass_Doppleriet_Symbool()
        : TextSymbol("kzlClass_Doppleriet_Symbool", {"D", 240, 60, 240, 120, 50}) {}
};

class kzlClass_Kwarts_Symbool : public TextSymbol {
public:
    kzlClass_Kwarts_Symbool()
        : TextSymbol("kzlClass_Kwarts_Symbool", {"Q", 240, 60, 240, 120, 50}) {}
};

class kzlClass_Moerasyzererts_Symbool : public TextSymbol {
public:
    kzlClass_Moerasyzererts_Symbool()
        : TextSymbol("kzlClass_Moerasyzererts_Symbool", {"FeM", 500, 100, 300, 150, 80}) {}
};

class kzlClass_Moeraskalk_Symbool : public TextSymbol {
public:
    kzlClass_Moeraskalk_Symbool()
        : TextSymbol("kzlClass_Moeraskalk_Symbool", {"CaM", 500, 100, 300, 150, 80}) {}
};

class kzlClass_VastGesteente_Symbool : public TextSymbol {
public:
    kzlClass_VastGesteente_Symbool()
        : TextSymbol("kzlClass_VastGesteente_Symbool", {"Vast Gest.", 700, 60, 300, 150, 50}) {}
};
