/*
 * Turns a soil key such as "Zs1h2g3_ZMF" into placed lithology symbols and draws them. SetKey and
 * a loading Serialize both end in BuildSymbols, which splits the key into a main code, lower-case
 * fields and a class, cuts the bound rectangle with LayoutOf and fills the slots through
 * CreateSymbol. DrawPattern later walks those slots without looking at the key again. The sand
 * symbols keep calling back into the pattern for random numbers, so they depend on their owner
 * while they draw.
 */
#include "plugins/patterns/sbb5/sbb5_pattern.h"

#include "plugins/patterns/common/special_symbol_factory.h"
#include "plugins/patterns/sbb5/sbb5_symbols.h"

#include "platform/archive.h"

#include <algorithm>
#include <cctype>
#include <new>
#include <optional>
#include <random>
#include <string_view>
#include <utility>

namespace {

constexpr char fieldEnd = '_';
constexpr std::size_t fieldCount = 3;

// Main codes drawn in the two side strips with admixture columns between them.
constexpr std::array<std::string_view, 13> splitLayoutCodes{
    "G", "Z", "V", "L", "K", "SHE", "BRK", "DET", "DY", "GY", "HO", "GCZ", "GOZ"};

struct ClassCode {
    std::string_view code;
    std::int32_t klasse;
};
constexpr std::array<ClassCode, 6> sandMedians{
    {{"ZUF", 4}, {"ZZF", 5}, {"ZMF", 6}, {"ZMG", 7}, {"ZZG", 8}, {"ZUG", 9}}};
constexpr std::array<ClassCode, 3> gravelClasses{{{"GFN", 1}, {"GMG", 3}, {"GZG", 2}}};

bool IsUpperAsciiLetter(char c) {
    return c >= 'A' && c <= 'Z';
}

// The class code after "_Z" or "_G" (the letter followed by what comes
// before the next "_"), when the key holds that marker.
std::optional<std::string> ClassCodeAfter(const std::string& paddedKey, char letter) {
    // The first marker wins and the case counts: "Z_ZMF_" holds "_Z" at index 1, the rest up to
    // the next "_" is "MF", and the result is "ZMF". A key that ends right after the marker, as
    // "Z_Z" does, gives just "Z", which matches no table entry.
    const std::string marker{fieldEnd, letter};
    const std::size_t at = paddedKey.find(marker);
    if (at == std::string::npos) {
        return std::nullopt;
    }
    const std::string rest = paddedKey.substr(at + marker.size()) + fieldEnd;
    return letter + rest.substr(0, rest.find(fieldEnd));
}

// Compares the whole code, so a partial or unknown code gives the same 0 as a missing one.
// CreateSymbol takes that 0 as "no class" and leaves the symbol on its default.
template <std::size_t N>
std::int32_t Lookup(const std::array<ClassCode, N>& table, const std::optional<std::string>& code) {
    if (code) {
        for (const ClassCode& entry : table) {
            if (entry.code == *code) {
                return entry.klasse;
            }
        }
    }
    return 0;
}

// The engine sits behind a shared pointer because std::function copies its callable; copies of the
// source then advance one common sequence. The mask keeps the result in 0 to 32767, so the
// remainder taken by the sand symbol is never negative.
kzlClass_Sbb5Patroon::RandomSource UnpredictableRandomSource() {
    auto engine = std::make_shared<std::minstd_rand>(std::random_device{}());
    return [engine] { return static_cast<int>((*engine)() & 0x7FFF); };
}

template <class Symbol> std::unique_ptr<kzlClass_Var5OzizezeSymbool> Make() {
    return std::make_unique<Symbol>();
}

using Sbb5Creator = std::unique_ptr<kzlClass_Var5OzizezeSymbool> (*)();
struct Sbb5Entry {
    std::string_view code;
    Sbb5Creator create;
};
// Codes are compared as a whole, so the order of the entries does not matter and "HO" is not
// mistaken for "H". "S" and "H" are absent from splitLayoutCodes and therefore fill the whole
// rectangle; a new code that should appear in two strips has to be added to both tables.
constexpr std::array<Sbb5Entry, 15> sbb5Symbols{{
    {"G", Make<kzlClass_Sbb5_Grind_Symbool>},
    {"Z", Make<kzlClass_Sbb5_Zand_Symbool>},
    {"S", Make<kzlClass_Sbb5_Silt_Symbool>},
    {"H", Make<kzlClass_Sbb5_Humus_Symbool>},
    {"V", Make<kzlClass_Sbb5_Veen_Symbool>},
    {"HO", Make<kzlClass_Sbb5_Veen_Symbool>},
    {"K", Make<kzlClass_Sbb5_Klei_Symbool>},
    {"L", Make<kzlClass_Sbb5_Leem_Symbool>},
    {"SHE", Make<kzlClass_Sbb5_Schelpen_Symbool>},
    {"BRK", Make<kzlClass_Sbb5_Bruinkool_Symbool>},
    {"DET", Make<kzlClass_Sbb5_Detritus_Symbool>},
    {"DY", Make<kzlClass_Sbb5_Dy_Symbool>},
    {"GY", Make<kzlClass_Sbb5_Gyttja_Symbool>},
    {"GCZ", Make<kzlClass_Sbb5_Glauconietzand_Symbool>},
    {"GOZ", Make<kzlClass_Sbb5_Gouthietzand_Symbool>},
}};

// The columns and strips of a rectangle: strips of 2.2/7, columns of 0.7/7
// with gaps of 1/56 of the width.
struct Layout {
    platform::Rect leftStrip, column1, column2, column3, rightStrip;
};

// Each size is truncated to an integer before it is added up. A width of 700 gives strips of 220,
// gaps of 12 and columns of 70, so the columns start at 232, 314 and 396. The right strip is
// measured back from the right edge (480), so the rounding remainder ends up in front of it.
Layout LayoutOf(const platform::Rect& r) {
    const double unit = (r.right - r.left) / 7.0;
    const int strip = static_cast<int>(2.2 * unit);
    const int gap = static_cast<int>(unit / 8);
    const int column = static_cast<int>(0.7 * unit);
    Layout layout;
    layout.leftStrip = {r.left, r.top, r.left + strip, r.bottom};
    int x = r.left + strip + gap;
    for (platform::Rect* c : {&layout.column1, &layout.column2, &layout.column3}) {
        *c = {x, r.top, x + column, r.bottom};
        x += column + gap;
    }
    layout.rightStrip = {r.right - strip, r.top, r.right, r.bottom};
    return layout;
}

// The last field that starts with one of the letters, or none.
std::optional<std::string> LastFieldOf(const std::array<std::string, fieldCount>& fields,
                                       std::string_view letters) {
    std::optional<std::string> found;
    for (const std::string& field : fields) {
        if (!field.empty() && letters.find(field[0]) != std::string_view::npos) {
            found = field;
        }
    }
    return found;
}

char DigitOf(const std::string& field) {
    return field.size() > 1 ? field[1] : '\0';
}

} // namespace

kzlClass_Sbb5Patroon::kzlClass_Sbb5Patroon() : m_Random(UnpredictableRandomSource()) {}

kzlClass_Sbb5Patroon::~kzlClass_Sbb5Patroon() = default;

void kzlClass_Sbb5Patroon::SetKey(const std::string& key) {
    m_Key = key;
    BuildSymbols();
}

void kzlClass_Sbb5Patroon::Serialize(platform::Archive& archive) {
    if (archive.isStoring()) {
        archive << m_BoundRect << std::string_view(m_Key);
        return;
    }
    // The rectangle has to be read before the symbols are rebuilt, because LayoutOf works from it.
    // If a read throws, the rebuild is not reached and the earlier symbols stay.
    archive >> m_BoundRect >> m_Key;
    BuildSymbols();
}

void kzlClass_Sbb5Patroon::DrawPattern(platform::DeviceContext* dc) {
    SetTargetDC(dc);
    for (const auto& symbol : m_Symbols) {
        if (symbol) {
            // The flag is passed on at draw time, so a change made after the key was set still
            // reaches the symbols.
            symbol->SetDXF(GetDXF());
            symbol->Draw(dc, nullptr);
        }
    }
}

std::int32_t kzlClass_Sbb5Patroon::KlasseOf(const std::string& mainCode,
                                            const std::string& paddedKey) {
    // Both markers are looked for in every key; only the matching main code uses its class.
    const std::int32_t sand = Lookup(sandMedians, ClassCodeAfter(paddedKey, 'Z'));
    const std::int32_t gravel = Lookup(gravelClasses, ClassCodeAfter(paddedKey, 'G'));
    if (mainCode == "Z") {
        return sand;
    }
    if (mainCode == "G") {
        return gravel;
    }
    return 0;
}

void kzlClass_Sbb5Patroon::BuildSymbols() {
    // Clears every slot first, since the code below assigns just the slots the new key asks for
    // and would otherwise leave symbols of the previous key standing.
    for (auto& symbol : m_Symbols) {
        symbol.reset();
    }
    const std::string padded = m_Key + fieldEnd;
    std::size_t position = 0;
    // Takes the longest run of capitals: "Zs1" gives "Z", but "ZS1" gives "ZS", which no table
    // knows. The "_" added to the key ends the run at the latest.
    while (position < padded.size() && IsUpperAsciiLetter(padded[position])) {
        ++position;
    }
    const std::string mainCode = padded.substr(0, position);

    // A field is two characters unless the text ends first; an empty field
    // (at "_") leaves the position, so every later field is empty too.
    std::array<std::string, fieldCount> fields;
    for (std::string& field : fields) {
        // "Zs1h2g3" yields "s1", "h2" and "g3". The padding counts as text here, so "Zs" yields
        // "s_" and its digit is "_".
        if (position < padded.size() && padded[position] != fieldEnd) {
            field = padded.substr(position, 2);
            position += field.size();
        }
    }

    const std::int32_t klasse = KlasseOf(mainCode, padded);
    const Layout layout = LayoutOf(m_BoundRect);
    if (!mainCode.empty()) {
        const bool split = std::find(splitLayoutCodes.begin(), splitLayoutCodes.end(), mainCode) !=
                           splitLayoutCodes.end();
        if (split) {
            m_Symbols[leftStrip] = CreateSymbol(mainCode, layout.leftStrip, '\0', klasse, false);
            m_Symbols[rightStrip] = CreateSymbol(mainCode, layout.rightStrip, '\0', klasse, true);
        } else {
            m_Symbols[whole] = CreateSymbol(mainCode, m_BoundRect, '\0', klasse, false);
        }
    }
    // A symbol over the whole rectangle leaves no room for columns, so the "s1" of "Ss1" draws
    // nothing. An empty main code passes this test, and "s2h1" still gets its two columns.
    if (m_Symbols[whole]) {
        return;
    }
    if (const auto gravel = LastFieldOf(fields, "g")) {
        m_Symbols[gravelColumn] = CreateSymbol("G", layout.column1, DigitOf(*gravel), 0, false);
    }
    if (auto mixture = LastFieldOf(fields, "ksz")) {
        // The symbol table holds capitals, so "k2" must become "K2" before its first letter can
        // serve as a code. Clay, silt and sand share this one column; of "k2z3" the later "z3" is
        // kept.
        std::transform(mixture->begin(), mixture->end(), mixture->begin(), [](char c) {
            return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        });
        m_Symbols[mixtureColumn] =
            CreateSymbol(std::string(1, (*mixture)[0]), layout.column2, DigitOf(*mixture), 0, true);
    }
    if (const auto humus = LastFieldOf(fields, "h")) {
        m_Symbols[humusColumn] = CreateSymbol("H", layout.column3, DigitOf(*humus), 0, true);
    }
}

std::unique_ptr<kzlClass_GrafischeComponent>
kzlClass_Sbb5Patroon::CreateSymbol(const std::string& code, const platform::Rect& rect, char digit,
                                   std::int32_t klasse, bool rechts) {
    try {
        for (const Sbb5Entry& entry : sbb5Symbols) {
            if (entry.code == code) {
                std::unique_ptr<kzlClass_Var5OzizezeSymbool> symbol = entry.create();
                if (auto* sand = dynamic_cast<kzlClass_Sbb5_Zand_Symbool*>(symbol.get())) {
                    // Captures the pattern instead of a copy of m_Random, so a source set after
                    // the key is still used. The captured pointer stays valid because the pattern
                    // owns the symbol and can be neither copied nor moved.
                    sand->SetRandomSource([this] { return m_Random ? m_Random() : 0; });
                }
                symbol->setBoundRect(rect);
                // Without a digit the symbol stays in main mode. BuildSymbols passes a digit or a
                // class but not both; given both, the later SetKlasse would switch the symbol back
                // to main mode.
                if (digit != '\0') {
                    symbol->SetBijmengsel(digit);
                }
                if (klasse != 0) {
                    symbol->SetKlasse(klasse);
                }
                symbol->SetRechts(rechts);
                return symbol;
            }
        }
        // Codes outside the table get neither class nor alignment, just the rectangle. A code that
        // is unknown here too ends as the visible marker instead of an empty slot.
        std::unique_ptr<kzlClass_GrafischeComponent> symbol =
            CreateSpecialSymbol(code, QuartzPairing::sbb5);
        if (!symbol) {
            symbol = std::make_unique<kzlClass_Sbb5___Symbool>();
        }
        symbol->setBoundRect(rect);
        return symbol;
    } catch (const std::bad_alloc&) {
        // The slot then stays empty, and DrawPattern skips it.
        return nullptr;
    }
}
