#pragma once

#include "framework/graphical_component.h"

#include <cstdint>
#include <string>

// The base of the SBB5 lithology symbols. A symbol draws either as the main
// lithology, where the sand-median or gravel class chooses spacing and pen,
// or as an admixture, where the admixture digit does.
class kzlClass_Var5OzizezeSymbool : public kzlClass_GrafischeComponent {
public:
    static constexpr char defaultDigit = 'X';

    explicit kzlClass_Var5OzizezeSymbool(const char* name) : m_Name(name) {}

    // Stores the device context as target and draws the figure.
    void Draw(platform::DeviceContext* dc, const SelectionList* selection) override;
    std::string GetOmschrijving() override { return {}; }
    // The class name, with ", bijmengsel = " and the digit when there is one.
    virtual std::string GetNaam() const;

    // Admixture mode with a digit.
    void SetBijmengsel(char digit);
    // Main mode with a class.
    void SetKlasse(std::int32_t klasse);
    void SetRechts(bool rechts) { bRechts = rechts ? 1 : 0; }

    char GetBijmengsel() const { return bijmengsel; }
    bool IsBijmengsel() const { return bBijmengsel != 0; }
    bool IsRechts() const { return bRechts != 0; }
    std::int32_t GetKlasse() const { return klasse; }

protected:
    virtual void DrawFigure() = 0;

    int Left() const { return m_BoundRect.left; }
    int Top() const { return m_BoundRect.top; }
    int Right() const { return m_BoundRect.right; }
    int Bottom() const { return m_BoundRect.bottom; }
    int Width() const { return m_BoundRect.right - m_BoundRect.left; }
    int Height() const { return m_BoundRect.top - m_BoundRect.bottom; }
    // The left edge of a grid of columns: against the right edge when right-aligned.
    int GridLeft(int pitch, int columns) const {
        return IsRechts() ? Right() - pitch * columns : Left();
    }
    bool DigitIs(char upper) const;

    char bijmengsel = defaultDigit;
    std::int32_t bBijmengsel = 0;
    std::int32_t bRechts = 0;
    std::int32_t klasse = 0;

private:
    const char* m_Name;
};
