#pragma once

#include <QPixmap>

// The icons of the document repair dialogs, drawn here rather than loaded.
constexpr int datadefinitieIconId = 224;
constexpr int rorudozIconId = 225;
constexpr int datainterpretatieIconId = 227;

// A 32 × 32 icon for one of the ids above; an unknown id gives an empty pixmap.
QPixmap HerstelIcon(int iconId);
