#pragma once

#include <QFont>

#include "platform/logical_font.h"

class QWidget;

// A logical font on the screen: face, its height as points, bold from the
// weight, italic, underline and strike-out.
QFont SchermFont(const platform::LogicalFont& font);

// The font dialog over the logical font; on OK the face, weight, italic,
// underline and strike-out are taken over and the height becomes the chosen
// size as a positive number, the other fields stay. False on Cancel.
bool KiesFont(QWidget* parent, platform::LogicalFont& font);
