/*
 * Keeps the digit, class and mode flag that the DrawFigure of each concrete symbol reads once Draw
 * has set the target.
 */
#include "plugins/patterns/sbb5/sbb5_symbol.h"

#include <cctype>

void kzlClass_Var5OzizezeSymbool::Draw(platform::DeviceContext* dc, const SelectionList*) {
    SetTargetDC(dc);
    DrawFigure();
}

std::string kzlClass_Var5OzizezeSymbool::GetNaam() const {
    std::string name = m_Name;
    if (bijmengsel != '\0') {
        name += ", bijmengsel = ";
        name += bijmengsel;
    }
    return name;
}

void kzlClass_Var5OzizezeSymbool::SetBijmengsel(char digit) {
    bBijmengsel = 1;
    bijmengsel = digit;
}

// Switches back to main mode but keeps the digit, so the later of SetBijmengsel and SetKlasse
// decides the mode.
void kzlClass_Var5OzizezeSymbool::SetKlasse(std::int32_t value) {
    bBijmengsel = 0;
    klasse = value;
}

bool kzlClass_Var5OzizezeSymbool::DigitIs(char upper) const {
    return std::toupper(static_cast<unsigned char>(bijmengsel)) == upper;
}
