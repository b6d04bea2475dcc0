/*
 * Turns a legend code into a new symbol by a linear search through a constant table of codes and
 * creator functions. The pairing is applied to the code before the search, so one table, laid out
 * for sbb5, serves both pairings. The caller owns the result and has to set its bound rectangle
 * before drawing.
 */
#include "plugins/patterns/common/special_symbol_factory.h"

#include "plugins/patterns/common/brick_symbols.h"
#include "plugins/patterns/common/figure_symbols.h"
#include "plugins/patterns/common/rock_symbols.h"
#include "plugins/patterns/common/solid_symbols.h"
#include "plugins/patterns/common/stone_symbols.h"
#include "plugins/patterns/common/text_symbols.h"

#include <array>

namespace {

using Creator = std::unique_ptr<kzlClass_BijzonderRorudozSymbool> (*)();

// Gives each symbol class the same signature, so a plain function pointer in the table can create
// it.
template <class Symbol> std::unique_ptr<kzlClass_BijzonderRorudozSymbool> Make() {
    return std::make_unique<Symbol>();
}

struct Entry {
    std::string_view code;
    Creator create;
};

constexpr std::string_view quartzCode = "KWA";
constexpr std::string_view quartziteCode = "KWS";

// The size has to equal the number of rows. With too few rows the rest would hold an empty code
// and a null creator, which a search for an empty code would match and call.
constexpr std::array<Entry, 34> specialSymbols{{
    {"BLK", Make<kzlClass_Blokken_Symbool>},
    {"KEI", Make<kzlClass_Keien_Symbool>},
    {"STN", Make<kzlClass_Stenen_Symbool>},
    {"DIA", Make<kzlClass_Diatomiet_Symbool>},
    {"SLU", Make<kzlClass_Slurrie_Symbool>},
    {"DOP", Make<kzlClass_Doppleriet_Symbool>},
    {"MFE", Make<kzlClass_Moerasyzererts_Symbool>},
    {"MKA", Make<kzlClass_Moeraskalk_Symbool>},
    {"OER", Make<kzlClass_IJzeroer_Symbool>},
    {"SID", Make<kzlClass_Sideriet_Symbool>},
    {"BGR", Make<kzlClass_Baggert_Symbool>},
    {"BRE", Make<kzlClass_Breccie_Symbool>},
    {"CON", Make<kzlClass_Conglomeraat_Symbool>},
    {"DOL", Make<kzlClass_Dolomiet_Symbool>},
    {"GES", Make<kzlClass_VastGesteente_Symbool>},
    {"GIP", Make<kzlClass_Gips_Symbool>},
    {"KAS", Make<kzlClass_Kalksteen_Symbool>},
    {"KLS", Make<kzlClass_Kleisteen_Symbool>},
    {quartzCode, Make<kzlClass_Kwarts_Symbool>},
    {quartziteCode, Make<kzlClass_Kwartsiet_Symbool>},
    {"KZS", Make<kzlClass_Kalkzandsteen_Symbool>},
    {"LEI", Make<kzlClass_Leisteen_Symbool>},
    {"MER", Make<kzlClass_Mergel_Symbool>},
    {"SHA", Make<kzlClass_Schalie_Symbool>},
    {"SPT", Make<kzlClass_Septarien_Symbool>},
    {"SIS", Make<kzlClass_Siltsteen_Symbool>},
    {"STI", Make<kzlClass_Stigmaria_Symbool>},
    {"STK", Make<kzlClass_Steenkool_Symbool>},
    {"STZ", Make<kzlClass_Steenzout_Symbool>},
    {"TRA", Make<kzlClass_Travertijn_Symbool>},
    {"VUS", Make<kzlClass_Vuursteen_Symbool>},
    {"ZNS", Make<kzlClass_Zandsteen_Symbool>},
    {"GM", Make<kzlClass_GeenMonster_Symbool>},
    {"NBE", Make<kzlClass_NietBenoemd_Symbool>},
}};

// With nen5104, "KWA" becomes "KWS" and so finds the Kwartsiet row, and "KWS" finds the Kwarts
// row. Any other code, known or not, passes through unchanged.
std::string_view PairedCode(std::string_view code, QuartzPairing pairing) {
    if (pairing == QuartzPairing::nen5104) {
        if (code == quartzCode) {
            return quartziteCode;
        }
        if (code == quartziteCode) {
            return quartzCode;
        }
    }
    return code;
}

} // namespace

std::unique_ptr<kzlClass_BijzonderRorudozSymbool> CreateSpecialSymbol(std::string_view code,
                                                                      QuartzPairing pairing) {
    const std::string_view figure = PairedCode(code, pairing);
    for (const Entry& entry : specialSymbols) {
        if (entry.code == figure) {
            return entry.create();
        }
    }
    return nullptr;
}
