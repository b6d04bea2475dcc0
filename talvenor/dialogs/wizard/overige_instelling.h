#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/logical_font.h"

class kzlClass_DocIni;

// The other-settings page's values: inner margins in mm, the column headers
// and the object numbers with their orientation text and font.
struct OverigeInstelling {
    int links = 0;
    int rechts = 0;
    int boven = 0;
    int onder = 0;
    bool kolomkop = false;
    std::string kolomkopOrientatie;
    platform::LogicalFont kolomkopFont;
    bool objectnummers = false;
    std::string objectnummerOrientatie;
    platform::LogicalFont objectnummerFont;
};

// The orientation combos' texts, in their order.
const std::array<std::string, 4>& Orientaties();

OverigeInstelling LeesOverige(const kzlClass_DocIni& instellingen);
// Raises each inner margin to its outer margin, as the page does when it is shown.
void MargesTotBuitenmarges(const kzlClass_DocIni& instellingen, OverigeInstelling& overige);

enum class Marge { links, rechts, boven, onder };
// The smallest value of the inner margin in mm: its outer margin.
int MinimaleMarge(const kzlClass_DocIni& instellingen, Marge marge);
// The message for a margin below its outer margin, or nothing.
std::optional<std::string> MargeFout(const kzlClass_DocIni& instellingen, Marge marge, int waarde);

void BewaarOverige(kzlClass_DocIni& instellingen, const OverigeInstelling& overige);
