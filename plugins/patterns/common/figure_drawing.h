#pragma once

#include "framework/graphical_component.h"
#include "platform/device_context.h"
#include "platform/geometry.h"
#include "platform/logical_font.h"

#include <initializer_list>
#include <span>

// Figures the pattern symbols share, drawn through the component's DXF-aware
// operations so that the same figures reach a DXF export.
namespace pattern_drawing {

// Pen widths of the pattern symbols; every pen is solid black.
constexpr int hairline = 1;

// Selects a solid black pen of a width into the component's drawing target
// for its lifetime and puts the previous pen back.
class PenSelection {
public:
    PenSelection(kzlClass_GrafischeComponent& component, int width);
    ~PenSelection();
    PenSelection(const PenSelection&) = delete;
    PenSelection& operator=(const PenSelection&) = delete;

private:
    kzlClass_GrafischeComponent& component_;
    platform::Pen previous_;
};

// Selects a font into the target device context (which answers for itself
// when it is a DXF export) and puts the previous font back.
class FontSelection {
public:
    FontSelection(kzlClass_GrafischeComponent& component, const platform::LogicalFont& font);
    ~FontSelection();
    FontSelection(const FontSelection&) = delete;
    FontSelection& operator=(const FontSelection&) = delete;

private:
    platform::DeviceContext* dc_;
    platform::LogicalFont previous_;
};

// The font "Arial" with a height, width, weight and italic flag.
platform::LogicalFont ArialFont(int height, int width, int weight, bool italic = false);

// Checkerboard cells: column and row numbers of the same parity.
constexpr bool SameParity(int column, int row) {
    return (column - row) % 2 == 0;
}

// Calls the figure for every checkerboard cell of a grid.
template <class Figure> void ForEachCheckerCell(int columns, int rows, Figure figure) {
    for (int i = 0; i < columns; ++i) {
        for (int j = 0; j < rows; ++j) {
            if (SameParity(i, j)) {
                figure(i, j);
            }
        }
    }
}

void DrawLine(kzlClass_GrafischeComponent& component, int x1, int y1, int x2, int y2);
// Joins the points in order.
void DrawPolyline(kzlClass_GrafischeComponent& component,
                  std::initializer_list<platform::Point> points);
void DrawPolyline(kzlClass_GrafischeComponent& component, std::span<const platform::Point> points);
// A polygon filled black on a device context; its closed outline in a DXF
// export, which has no filled polygons.
void FillPolygonBlack(kzlClass_GrafischeComponent& component,
                      std::span<const platform::Point> points);

// 45-degree segments of a step rising to the right, from B + 2 upwards, cut
// at the right and top edges.
void DrawRisingDiagonals(kzlClass_GrafischeComponent& component, const platform::Rect& rect,
                         int step);
// 45-degree segments of a step falling to the right, from T - 2 downwards,
// cut at the right and bottom edges.
void DrawFallingDiagonals(kzlClass_GrafischeComponent& component, const platform::Rect& rect,
                          int step);
// Horizontal lines across the rectangle at every multiple of the pitch from
// T down to B, so that neighbouring layers line up.
void DrawHorizontalLinesAtMultiples(kzlClass_GrafischeComponent& component,
                                    const platform::Rect& rect, int pitch);
// Vertical lines from T to B at every multiple of the pitch from L to R.
void DrawVerticalLinesAtMultiples(kzlClass_GrafischeComponent& component,
                                  const platform::Rect& rect, int pitch);
// Shells (lower half ellipses) in cells 120 wide and 125 high from x0 and
// the top, on a checkerboard.
void DrawShells(kzlClass_GrafischeComponent& component, int x0, int top, int columns, int rows);

} // namespace pattern_drawing
