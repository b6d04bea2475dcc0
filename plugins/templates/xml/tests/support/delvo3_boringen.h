#pragma once

#include <string>

// Writes, with Delvo3's data model and its XML writer, one borehole described
// by the sample description method to the file: B38E0123 at x 155000.25,
// y 463000, ground level 1.25 m, 3.5 m deep, with two lithology layers (the
// upper with two admixtures), two lithostratigraphy layers, two filters of a
// PVC well (tube tops at 1.9 m and 1.5 m, blind pipe and filter) and two
// samples; lengths in metres, as the method asks. Empty when written, else
// what went wrong.
std::string SchrijfDelvo3Boring(const std::string& bestand, const std::string& methode,
                                const std::string& sjabloon);
