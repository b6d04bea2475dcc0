#pragma once

#include "framework/graphical_component.h"

#include <string>

// The base of the special legend symbols (stones, rocks, fills, texts) that
// both pattern plug-ins draw over the whole rectangle they are given. A
// special symbol has no admixture digit, class or alignment.
class kzlClass_BijzonderRorudozSymbool : public kzlClass_GrafischeComponent {
public:
    kzlClass_BijzonderRorudozSymbool() = default;

    // Stores the device context as target and draws the figure.
    void Draw(platform::DeviceContext* dc, const SelectionList* selection) override;
    std::string GetOmschrijving() override { return {}; }
    // The class name as text.
    virtual std::string GetNaam() const { return "kzlClass_BijzonderRorudozSymbool"; }

protected:
    // The figure in the bound rectangle; nothing in the base.
    virtual void DrawFigure() {}

    int Left() const { return m_BoundRect.left; }
    int Top() const { return m_BoundRect.top; }
    int Right() const { return m_BoundRect.right; }
    int Bottom() const { return m_BoundRect.bottom; }
    int Width() const { return m_BoundRect.right - m_BoundRect.left; }
    int Height() const { return m_BoundRect.top - m_BoundRect.bottom; }
};

// A special symbol whose class name is given by the concrete class.
class NamedSpecialSymbol : public kzlClass_BijzonderRorudozSymbool {
public:
    explicit NamedSpecialSymbol(const char* name) : m_Name(name) {}
    std::string GetNaam() const override { return m_Name; }

private:
    const char* m_Name;
};
