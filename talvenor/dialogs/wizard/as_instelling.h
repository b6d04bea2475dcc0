#pragma once

#include <array>
#include <optional>
#include <string>

class kzlClass_DocIni;
class kzlClass_Profiel;

// The X-axis page's values. Choices: 1 automatic scale, 2 width range,
// 3 scale, 4 scale and width range.
struct XAsInstelling {
    int keuze = 0;
    int papierKeuze = 0;
    bool onderbreken = false;
    // Free space before the first and after the last location record, mm.
    int links = 0;
    int rechts = 0;
    int schaal = 1;
    // Width range, m.
    int minBreedte = 0;
    int maxBreedte = 0;
};

// The Y-axis page's values. Choices: 1 automatic scale, 2 depth range,
// 3 scale, 4 scale and depth range.
struct YAsInstelling {
    int keuze = -1;
    int papierKeuze = 0;
    int schaal = 1;
    // Depth range in m/NAP.
    double boven = 0;
    double onder = 0;
    bool nap = false;
    bool maaiveld = false;
};

// Which of the four choices the paper choice allows (index choice - 1).
std::array<bool, 4> XAsKeuzes(int papierKeuze);
std::array<bool, 4> YAsKeuzes(int papierKeuze);

// The values as the page loads them; the choice is limited to those allowed.
XAsInstelling LeesXAs(const kzlClass_DocIni& instellingen);
YAsInstelling LeesYAs(const kzlClass_DocIni& instellingen);

// Why the values of the choice cannot be stored, or nothing: a scale below 1,
// a depth range whose bottom is not below its top.
std::optional<std::string> XAsFout(const XAsInstelling& as);
std::optional<std::string> YAsFout(const YAsInstelling& as);

// Writes the choice and its values; false, writing nothing, for a choice
// outside 1-4 or values the checks above refuse. A Y scale also renews the
// profile's Y-scale column.
bool BewaarXAs(kzlClass_DocIni& instellingen, const XAsInstelling& as);
bool BewaarYAs(kzlClass_DocIni& instellingen, kzlClass_Profiel* profiel, const YAsInstelling& as);
