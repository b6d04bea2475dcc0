/*
 * Draws the figure of each lithology inside the symbol's bound rectangle. Most figures follow one
 * path: choose pen and spacing from the mode, digit or class, divide width and height by the cell
 * size to get whole cells, then draw cell by cell. The y axis points up, so rows go down by
 * subtracting from Top(). Integer division drops cells that do not fit, and a rectangle smaller
 * than one cell gets no grid figures. GridLeft puts the unused width on the left for right-aligned
 * symbols.
 */
#include "plugins/patterns/sbb5/sbb5_symbols.h"

#include "plugins/patterns/common/figure_drawing.h"

#include <optional>

using namespace pattern_drawing;

namespace {

constexpr const char* markerText = "*";
constexpr const char* humusLetter = "h";

// Gravel ovals are tilted by this angle and inset from their cell.
constexpr int gravelAngle = 330;
constexpr int gravelInset = 15;

// A pen of the symbol's own width, or none: the device context's pen.
using OwnPen = std::optional<int>;

// Selects the pen when the symbol has one of its own.
class OptionalPen {
public:
    // The selection lasts as long as this object, so it has to be a named local that outlives the
    // drawing calls. With no width nothing is selected and the lines take whatever pen the device
    // context holds.
    OptionalPen(kzlClass_GrafischeComponent& component, OwnPen width) {
        if (width) {
            selection_.emplace(component, *width);
        }
    }

private:
    std::optional<PenSelection> selection_;
};

} // namespace

void kzlClass_Sbb5___Symbool::DrawFigure() {
    // The fill comes first, as it would otherwise cover the text.
    FillSolidRect(m_BoundRect, markerColour);
    TextOut(Left(), Top(), markerText);
}

void kzlClass_Sbb5_Grind_Symbool::DrawFigure() {
    struct Layout {
        int pen, height, width, columnGap, rowGap;
        bool crossed;
    };
    const Layout layout = [this]() -> Layout {
        if (IsBijmengsel()) {
            if (DigitIs('1'))
                return {1, 120, 50, 75, 75, false};
            if (DigitIs('2'))
                return {20, 120, 50, 40, 40, false};
            if (DigitIs('3'))
                return {30, 120, 50, 5, 5, false};
            if (DigitIs('X'))
                return {20, 120, 50, 0, 0, true};
            return {1, 120, 50, 0, 0, false};
        }
        // Class 0, meaning no class in the key, lands in the default and is the one main layout
        // with crossed ovals.
        switch (klasse) {
        case 1:
            return {1, 70, 60, 0, 0, false};
        case 2:
            return {30, 190, 110, 0, 0, false};
        case 3:
            return {20, 130, 80, 0, 0, false};
        default:
            return {15, 130, 80, 0, 0, true};
        }
    }();
    const int h = layout.height;
    const int w = layout.width;
    // The radii follow from the cell height alone: a height of 130 gives ry = 57 and rx = 28.
    const int ry = (h - gravelInset) / 2;
    const int rx = ry / 2;
    const int columnPitch = w + layout.columnGap;
    const int rowPitch = h + layout.rowGap;
    // The last column needs no gap behind it, so one gap is added to the width: at digit 1 a
    // column of 70 holds (70 + 75) / 125 = 1 oval. Rows are counted the other way, with one gap
    // taken off the height: (1000 - 75) / 195 = 4.
    const int columns = (Width() + layout.columnGap) / columnPitch;
    const int rows = (Height() - layout.rowGap) / rowPitch;
    // The gap is not counted against the right edge.
    const int x0 = IsRechts() ? Right() - w * columns : Left();

    PenSelection pen(*this, layout.pen);
    for (int i = 0; i < columns; ++i) {
        for (int j = 0; j < rows; ++j) {
            if (!IsBijmengsel() && !SameParity(i, j)) {
                continue;
            }
            RotatedEllipse(x0 + i * columnPitch + rx + gravelInset,
                           Top() - j * rowPitch - ry - gravelInset, rx, ry, gravelAngle, false);
            if (layout.crossed) {
                // The thin pen belongs to this block, which ends before the next oval, so the
                // outlines keep the layout's pen.
                PenSelection thin(*this, hairline);
                const int xc = x0 + i * columnPitch + rx;
                const int xn = x0 + (i + 1) * columnPitch + rx;
                const int yt = Top() - j * rowPitch;
                const int yn = Top() - (j + 1) * rowPitch;
                // For an unclassed main symbol with x0 = 0, the first cell has its oval centred at
                // x 43, 72 below Top(). This line runs from x 28, 52 below Top(), to x 68, 120
                // below it; the next one crosses it from x 78 at 20 to x 8 at 140.
                DrawLine(*this, xc + w / 4 - w / 2 + 20, yt - h / 4 - 20, xn - w / 2 - w / 4 + 20,
                         yn + w / 4 - 10);
                DrawLine(*this, xn - w / 2 + 10, yt - 20, xc - w / 2 + 20, yn - 10);
            }
        }
    }
}

void kzlClass_Sbb5_Zand_Symbool::DrawFigure() {
    constexpr int veryFineClass = 5;
    struct Layout {
        int pen, cell, percent;
    };
    const Layout layout = [this]() -> Layout {
        // All admixture sand has cells of 70, and the digit sets the inset: 30 percent leaves
        // circles of 28 for digit 1, 20 percent leaves 42 for digit 2 and 10 percent leaves 56 for
        // digit 3.
        if (IsBijmengsel()) {
            if (DigitIs('1'))
                return {1, 70, 30};
            if (DigitIs('2'))
                return {1, 70, 20};
            if (DigitIs('3'))
                return {1, 70, 10};
            return {1, 70, 5};
        }
        switch (klasse) {
        case 4:
            return {1, 40, 20};
        case 5:
            return {1, 40, 20};
        case 6:
            return {1, 50, 10};
        case 7:
            return {1, 80, 15};
        case 8:
            return {1, 120, 15};
        case 9:
            return {1, 140, 15};
        default:
            return {25, 100, 10};
        }
    }();
    const int a = layout.cell;
    // The inset is taken off on both sides. Class 5 has cells of 40 with an inset of 8, so circles
    // of 24; its scattered circles have an inset of 4 and measure 32.
    const int inset = layout.percent * a / 100;
    const int scatteredInset = 10 * a / 100;
    const bool scattered = !IsBijmengsel() && klasse == veryFineClass;
    const int columns = Width() / a;
    const int rows = Height() / a;
    const int x0 = GridLeft(a, columns);

    PenSelection pen(*this, layout.pen);
    // Takes one number before the grid, whatever the class. Both strips can draw from the same
    // source, so dropping this call would shift the sequence and change a repeated drawing.
    NextRandom();
    for (int i = 0; i < columns; ++i) {
        for (int j = 0; j < rows; ++j) {
            // The source is asked per cell for the scattered class alone, thanks to the short
            // circuit. A remainder of 0 picks the larger circle; with no source set NextRandom
            // gives 0, and then every circle is the larger one.
            const int r = scattered && NextRandom() % 3 == 0 ? scatteredInset : inset;
            Ellipse(x0 + a * i + r, Top() - a * j - r, x0 + a * (i + 1) - r, Top() - a * j - a + r);
        }
    }
}

void kzlClass_Sbb5_Silt_Symbool::DrawFigure() {
    constexpr int pitch = 60, strokeLength = 100, firstDown = 50, tick = 30;
    struct Layout {
        OwnPen pen;
        int strokePitch;
    };
    const Layout layout = [this]() -> Layout {
        if (!IsBijmengsel())
            return {std::nullopt, 250};
        if (DigitIs('1'))
            return {1, 250};
        if (DigitIs('2'))
            return {15, 200};
        if (DigitIs('4'))
            return {35, 100};
        return {25, 150};
    }();
    // The digit is X by default, so main silt has its ticks on the left; admixtures with another
    // digit have them on the right. A tick of 30 from the middle of a column of 60 just reaches
    // the column's edge.
    const int tickDirection = DigitIs('X') ? -1 : 1;
    const int columns = Width() / pitch;
    // An upper bound only, since strokes are 100 or more apart; the test against the bottom edge
    // ends the column. At a height of 1000 and a stroke pitch of 250 the bound is 10, but 4
    // strokes are drawn.
    const int strokes = Height() / strokeLength;

    OptionalPen pen(*this, layout.pen);
    for (int i = 0; i < columns; ++i) {
        const int x = Left() + pitch * i + pitch / 2;
        for (int k = 0; k < strokes; ++k) {
            // At digit 4 the pitch equals the stroke length, so the strokes join into one
            // continuous line.
            const int top = Top() - firstDown - layout.strokePitch * k;
            if (top - strokeLength <= Bottom()) {
                break;
            }
            DrawLine(*this, x, top, x, top - strokeLength);
            DrawLine(*this, x, top - strokeLength / 2, x + tickDirection * tick,
                     top - strokeLength / 2);
        }
    }
}

void kzlClass_Sbb5_Humus_Symbool::DrawFigure() {
    constexpr int letterHeight = 150, letterWidth = 80, pitch = 70, firstX = 17, rowsPer = 100;
    constexpr int thin = 100, bold = 900;
    struct Layout {
        OwnPen pen;
        int weight;
        bool italic;
        int firstDown, rowPitch;
    };
    const Layout main{std::nullopt, platform::LogicalFont::normalWeight, false, 75, 300};
    const Layout layout = [&]() -> Layout {
        if (!IsBijmengsel())
            return main;
        if (DigitIs('1'))
            return {1, thin, true, 75, 300};
        if (DigitIs('2'))
            return {15, thin, false, 125, 300};
        if (DigitIs('3'))
            return {25, bold, false, 25, 150};
        return main;
    }();
    const int columns = Width() / pitch;
    // Again just a bound, as the letters are at least 150 apart. In a height of 1000, digit 3
    // gives 6 letters and the main layout 3.
    const int rows = Height() / rowsPer;

    OptionalPen pen(*this, layout.pen);
    FontSelection font(*this, ArialFont(letterHeight, letterWidth, layout.weight, layout.italic));
    for (int i = 0; i < columns; ++i) {
        const int x = Left() + firstX + pitch * i;
        for (int k = 0; k < rows; ++k) {
            const int y = Top() - layout.firstDown - layout.rowPitch * k;
            // Only letters that end above the bottom edge.
            if (y - letterHeight <= Bottom()) {
                break;
            }
            TextOut(x, y, humusLetter);
        }
    }
}

void CrossesSymbol::DrawFigure() {
    constexpr int cellWidth = 100, cellHeight = 125;
    const int columns = Width() / cellWidth;
    const int rows = Height() / cellHeight;
    const int x0 = GridLeft(cellWidth, columns);
    // No pen is selected here, so the crosses take the device context's pen. Each cross keeps 5
    // units clear of its cell's edges, which separates neighbours.
    for (int i = 0; i < columns; ++i) {
        const int u = x0 + 5 + cellWidth * i;
        for (int j = 0; j < rows; ++j) {
            const int y = Top() - cellHeight * j;
            DrawLine(*this, u, y - 5, u + 90, y - 120);
            DrawLine(*this, u + 90, y - 5, u, y - 120);
        }
    }
}

void kzlClass_Sbb5_Klei_Symbool::DrawFigure() {
    constexpr int mainPen = 20;
    if (!IsBijmengsel()) {
        PenSelection pen(*this, mainPen);
        const int x = (Left() + Right()) / 2;
        DrawLine(*this, x, Top(), x, Bottom());
        return;
    }
    struct Layout {
        int lines;
        OwnPen pen;
    };
    const Layout layout = [this]() -> Layout {
        if (DigitIs('1'))
            return {3, 1};
        if (DigitIs('3'))
            return {4, 1};
        if (DigitIs('M'))
            return {1, 1};
        if (DigitIs('X'))
            return {2, mainPen};
        return {1, std::nullopt};
    }();
    OptionalPen pen(*this, layout.pen);
    // Each line stands in the middle of an equal share of the width. Digit 1 in a column of 70
    // gives shares of 23 and lines at 12, 35 and 58 from the left. Every layout has at least one
    // line, so the division is defined.
    const int slot = Width() / layout.lines;
    for (int k = 0; k < layout.lines; ++k) {
        const int x = Left() + (k + 1) * slot - slot / 2;
        DrawLine(*this, x, Top(), x, Bottom());
    }
}

void kzlClass_Sbb5_Leem_Symbool::DrawFigure() {
    constexpr int pitch = 125, down = 10;
    PenSelection pen(*this, hairline);
    // Spine and ticks scale with the width instead of repeating in cells: a strip of 220 has its
    // spine at 59 and ticks of 99. The ticks point right in both strips.
    const int spine = Left() + static_cast<int>(0.27 * Width());
    const int tickLength = static_cast<int>(0.45 * Width());
    const int n = Height() / pitch;
    DrawLine(*this, spine, Top() - down, spine, Top() - pitch * n - down);
    // Runs to n inclusive, so both ends of the spine carry a tick: a height of 1000 gives n = 8
    // and 9 ticks.
    for (int k = 0; k <= n; ++k) {
        DrawLine(*this, spine, Top() - down - pitch * k, spine + tickLength,
                 Top() - down - pitch * k);
    }
}

void kzlClass_Sbb5_Schelpen_Symbool::DrawFigure() {
    constexpr int cellWidth = 120, cellHeight = 125;
    PenSelection pen(*this, hairline);
    const int columns = Width() / cellWidth;
    DrawShells(*this, GridLeft(cellWidth, columns), Top(), columns, Height() / cellHeight);
}

void kzlClass_Sbb5_Bruinkool_Symbool::DrawFigure() {
    constexpr int cellWidth = 100, cellHeight = 125;
    PenSelection pen(*this, hairline);
    const int columns = Width() / cellWidth;
    const int rows = Height() / cellHeight;
    const int x0 = GridLeft(cellWidth, columns);
    for (int i = 0; i < columns; ++i) {
        const int l = x0 + cellWidth * i;
        // The upright line goes on the side facing the middle of the pattern: the right side of
        // each cell in the left strip, the left side in the right strip.
        const int edge = IsRechts() ? l : x0 + cellWidth * (i + 1);
        for (int j = 0; j < rows; ++j) {
            // The reference height is 120 below the cell's top, so o + 115 is 5 below the top and
            // o - 5 is the cell's lower edge.
            const int o = Top() - 120 - cellHeight * j;
            DrawLine(*this, l + 5, o + 115, l + 95, o);
            DrawLine(*this, l + 95, o + 115, l + 5, o);
            DrawLine(*this, edge, o + 115, edge, o);
            DrawLine(*this, l + 5, o + 58, l + 95, o + 58);
            DrawLine(*this, l + 5, o - 5, l + 95, o - 5);
            DrawLine(*this, l + 50, Top() - cellHeight * j - 5, l + 50,
                     Top() - cellHeight * j - 120);
        }
    }
}

void DashPairsSymbol::DrawFigure() {
    constexpr int cellWidth = 120, cellHeight = 160, dashPen = 20;
    PenSelection pen(*this, dashPen);
    const int columns = Width() / cellWidth;
    const int rows = Height() / cellHeight;
    const int x0 = GridLeft(cellWidth, columns);
    for (int i = 0; i < columns; ++i) {
        const int b = x0 + 110 + cellWidth * i;
        for (int j = 0; j < rows; ++j) {
            // The dashes lie 53 and 106 below the cell's top and the next cell starts at 160, so
            // the spacing runs on almost evenly from cell to cell.
            const int g = Top() - 106 - cellHeight * j;
            DrawLine(*this, b - 100, g + 53, b, g + 53);
            DrawLine(*this, b - 100, g, b, g);
        }
    }
}

void AsterisksSymbol::DrawFigure() {
    constexpr int cellWidth = 100, cellHeight = 125;
    const int columns = Width() / cellWidth;
    const int rows = Height() / cellHeight;
    const int x0 = GridLeft(cellWidth, columns);
    for (int i = 0; i < columns; ++i) {
        for (int j = 0; j < rows; ++j) {
            // Parity counts from the symbol's own first cell, so each strip starts with an
            // asterisk at its top left. A grid of 2 by 8 cells holds 8 asterisks on the
            // checkerboard and 16 when every cell is used.
            if (!m_EveryCell && !SameParity(i, j)) {
                continue;
            }
            const int u = x0 + 5 + cellWidth * i;
            const int m = Top() - 5 - cellHeight * j;
            DrawLine(*this, u, m, u + 100, m - 125);
            DrawLine(*this, u + 90, m, u, m - 115);
            DrawLine(*this, u, m - 57, u + 90, m - 57);
            DrawLine(*this, u + 45, m, u + 45, m - 115);
        }
    }
}
