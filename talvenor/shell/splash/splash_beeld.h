#pragma once

#include <QImage>

// Talvenor's splash picture, 512 × 444 pixels: a cross section of soil
// layers with the program's name, on magenta outside the shape.
QImage SplashBeeld();
