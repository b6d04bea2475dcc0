#pragma once

#include "framework/meet_tabel.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The readings of a well log gathered row by row into a column data's table:
// the depth of each row and, for each named curve, the value its record text
// would give. A row may name only its first curves (a short line), and a
// curve that no row reaches stays out, as it would of the records.
class MeetTabelBouwer {
public:
    // The named curves, in order, and the most rows there can be.
    MeetTabelBouwer(std::vector<std::string> namen, std::size_t rijen);

    // A row at the depth, with the values of as many of the first curves as
    // it names.
    void Voeg(std::int32_t diepte, const std::vector<double>& waarden);
    // The table of the rows added; null when there were none.
    std::shared_ptr<const MeetTabel> Maak();

private:
    std::vector<std::string> m_Namen;
    std::size_t m_Rijen;
    std::vector<std::int32_t> m_Diepten;
    // Curve after curve, each with room for every row.
    std::vector<double> m_Waarden;
    // Per row the curves it names, kept from the first row that names fewer
    // than all.
    std::vector<std::uint32_t> m_CurvenPerRij;
    bool m_bKorteRijen = false;
    std::size_t m_MeesteCurven = 0;
};
