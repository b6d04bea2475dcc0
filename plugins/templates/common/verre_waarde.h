#pragma once

#include "framework/meet_tabel.h"

#include <cstdint>
#include <string>
#include <vector>

// A reading that lies far beyond all others of its curve: a fill value a
// file does not declare, used once or a few times (-9999 among gamma rays of
// 40 to 120). The scale of the analog column leaves it out and draws it at
// the edge; the templates name it, with its first depth, as they name a far
// depth.
struct VerreWaarde {
    std::string curve;
    std::int32_t diepte = 0;
    double waarde = 0;
    // How many readings have the value.
    std::size_t aantal = 1;
    // The others, from the lowest to the highest.
    double van = 0;
    double tot = 0;
};

// Per curve of the table the lowest and the highest reading, when it lies
// more than a hundred times the span of the others beyond them, however
// often it comes short of a fill value (framework/helpers/vul_waarden.h,
// named apart); missing readings do not count.
std::vector<VerreWaarde> VerreWaarden(const MeetTabel& tabel);

// A reading as short as it reads, to three decimals without trailing zeros.
std::string KortGetal(double waarde);

// "GR: -9999 op 26.000 m, ver buiten de andere metingen (40.1 tot 119.9)"
// ("-9999 in 2 rijen, het eerst op 26.000 m" when it comes again), each
// separated by "; ".
std::string VerreWaardenTekst(const std::vector<VerreWaarde>& waarden);
