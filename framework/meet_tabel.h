#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The readings of a column data as columns of numbers, as a reader holds
// them, instead of a record and a text for each depth: the depths in
// millimetres and, for each named curve, its values as read, `ontbreekt`
// where none. The values of all curves lie
// in one block, column after column, each at its own start.
class MeetTabel {
public:
    // The value of a missing reading, as its text "-99999.000" reads.
    static constexpr double ontbreekt = -99999.0;
    // A reading as a table holds it: one that equals `ontbreekt` is held the
    // nearest double off it, so that it stays a reading, drawn where it lies
    // and written with every digit.
    static double AlsMeting(double waarde) {
        return waarde == ontbreekt ? std::nextafter(ontbreekt, 0.0) : waarde;
    }

    struct Curve {
        std::string naam;
        std::size_t begin = 0;
    };

    // A row may name fewer curves than the table holds, as a short line of a
    // well log does: then `curvenPerRij` holds, for every row, how many of the
    // first curves it names; empty when every row names them all.
    MeetTabel(std::vector<std::int32_t> diepten, std::vector<double> waarden,
              std::vector<Curve> curven, std::vector<std::uint32_t> curvenPerRij = {});

    std::size_t GetAantal() const { return m_Diepten.size(); }
    const std::vector<std::int32_t>& GetDiepten() const { return m_Diepten; }
    const std::vector<Curve>& GetCurven() const { return m_Curven; }
    // The values of the curve, one for each depth.
    const double* Waarden(std::size_t curve) const {
        return m_Waarden.data() + m_Curven[curve].begin;
    }
    // The first curve of that whole name (case-sensitive); none when no curve has it.
    std::optional<std::size_t> Zoek(std::string_view naam) const;

    // The text of a row as the record of its depth holds it: "NAME=value"
    // for each curve the row names, a blank between, appended to `tekst`.
    void RijTekst(std::size_t rij, std::string& tekst) const;

    // The value as a record holds it: with 3 decimals when it is whole
    // thousandths (most readings), else with every digit it needs to read
    // back as itself.
    static void VoegWaardeToe(std::string& tekst, double waarde);
    // The value its text with 3 decimals reads as. Inline: a reader rounds
    // each of its readings, most of them whole thousandths already.
    static double Afgerond(double waarde) {
        return Duizendsten(waarde) ? waarde : AfgerondViaTekst(waarde);
    }

private:
    // A reading is mostly a whole number of thousandths, as the file gave it:
    // the number of thousandths then, none otherwise.
    static std::optional<std::int64_t> Duizendsten(double waarde) {
        const double grootte = std::fabs(waarde);
        // nearbyint's whole number below 2^52, without a call; at or above
        // it, one at least as large.
        constexpr double heel = 4503599627370496.0;
        const double duizendsten = (grootte * 1000 + heel) - heel;
        if (!(duizendsten >= 1 && duizendsten < 1e14) || duizendsten / 1000 != grootte)
            return std::nullopt;
        return std::int64_t(duizendsten);
    }
    static double AfgerondViaTekst(double waarde);

    std::vector<std::int32_t> m_Diepten;
    std::vector<double> m_Waarden;
    std::vector<Curve> m_Curven;
    std::vector<std::uint32_t> m_CurvenPerRij;
};
