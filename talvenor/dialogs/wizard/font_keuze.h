#pragma once

#include <QFont>
#include <cstdint>

#include "platform/logical_font.h"

class QWidget;

// A logical font's height on the screen is in pixels; the font dialog
// speaks in points. The height stored for a chosen font is the negated
// character height, a positive number of pixels at the screen's dots per
// inch; a height of either sign reads back as that many pixels.
std::int32_t LogischeHoogte(double punten, double dpi);
double Punten(std::int32_t hoogte, double dpi);

// A logical font on the screen: face, its height as points, bold from the
// weight, italic, underline and strike-out. A height of 0 gives 10 points.
QFont SchermFont(const platform::LogicalFont& font);

// Takes a chosen font over: face, weight, italic, underline, strike-out and
// the height; the other fields stay.
void NeemFontOver(const QFont& gekozen, double dpi, platform::LogicalFont& font);

// The font dialog over the logical font; on OK the chosen font is taken
// over. False on Cancel.
bool KiesFont(QWidget* parent, platform::LogicalFont& font);
