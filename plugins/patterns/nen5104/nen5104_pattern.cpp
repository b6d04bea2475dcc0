/*
 * Splits a soil key into a main soil and admixture strips, gives each its part of the bound
 * rectangle and draws them side by side. SetRect has to come before SetKey, because the layout
 * reads the rectangle and strip widths and SetRect does not repeat it. The five main symbols are
 * members reused for each key and switched by their draw flags; another figure is held in
 * m_pExtra. DrawPattern only draws what the last layout placed.
 */
#include "plugins/patterns/nen5104/nen5104_pattern.h"

#include "plugins/patterns/common/special_symbol_factory.h"
#include "plugins/patterns/nen5104/nen_symbols.h"

#include "platform/archive.h"

namespace {

constexpr std::string_view soilNames = "|G|K|L|V|Z|SHE|BRK|DET|DY|GY|HO|GCZ|GOZ|";
constexpr char admixtureEnd = '_';
// A character's position here is its index in m_StripWidths, so both have to keep the same order.
constexpr std::string_view stripClasses = "1234x";

// The bars on both sides make this a whole-name match: "H" is not found although "HO" is listed,
// and an empty name gives "||", which does not occur.
bool IsSoilName(const std::string& mainName) {
    return soilNames.find("|" + mainName + "|") != std::string_view::npos;
}

std::unique_ptr<kzlClass_BijzonderRorudozSymbool> NenSymbolFor(const std::string& mainName) {
    if (mainName == "SHE") {
        return std::make_unique<kzlClass_NENSchelpen_Symbool>();
    }
    if (mainName == "GCZ" || mainName == "GOZ") {
        return std::make_unique<kzlClass_NENGlauconietzand_Symbool>();
    }
    if (mainName == "DY" || mainName == "GY") {
        return std::make_unique<kzlClass_NENDy_Symbool>();
    }
    if (mainName == "BRK") {
        return std::make_unique<kzlClass_NENBruinkool_Symbool>();
    }
    return nullptr;
}

} // namespace

kzlClass_NEN5104Patroon::kzlClass_NEN5104Patroon() = default;

kzlClass_NEN5104Patroon::~kzlClass_NEN5104Patroon() = default;

// This order is both the drawing order and the order in the archive, so changing it would change
// how stored data is read.
std::array<kzlClass_NENHoofdSymbool*, 5> kzlClass_NEN5104Patroon::HoofdSymbolen() {
    return {&m_Grind, &m_Zand, &m_Leem, &m_Klei, &m_Veen};
}

void kzlClass_NEN5104Patroon::SetKey(const std::string& key) {
    m_Key = key;
    BuildSymbols();
}

void kzlClass_NEN5104Patroon::SetRect(const platform::Rect& rect) {
    setBoundRect(rect);
    const std::int32_t width = rect.right - rect.left;
    for (std::size_t k = 0; k < m_StripWidths.size(); ++k) {
        // Multiplied before dividing, since a percentage below 100 divided first would give 0.
        m_StripWidths[k] = width * stripPercentages[k] / 100;
    }
}

std::int32_t kzlClass_NEN5104Patroon::GetStrookBreedte(std::string_view klasse) const {
    if (klasse.empty()) {
        return 0;
    }
    const std::size_t index = stripClasses.find(klasse.front());
    return index == std::string_view::npos ? 0 : m_StripWidths[index];
}

// For g, k and z the result is null when the same soil is the main one, because that member is
// then needed for the main area.
kzlClass_NENHoofdSymbool* kzlClass_NEN5104Patroon::AdmixtureSymbol(char letter,
                                                                   const std::string& mainName) {
    switch (letter) {
    case 's':
        return &m_Leem;
    case 'g':
        return mainName == "G" ? nullptr : &m_Grind;
    case 'k':
        return mainName == "K" ? nullptr : &m_Klei;
    case 'z':
        return mainName == "Z" ? nullptr : &m_Zand;
    case 'h':
        return &m_Veen;
    default:
        return nullptr;
    }
}

// Clears the previous key's flags and extra symbol, then lays out the new key. "Zs2g1_a" gives the
// main name "Z" and the admixtures "s2g1"; without an underscore the whole rest counts as
// admixtures.
void kzlClass_NEN5104Patroon::BuildSymbols() {
    for (kzlClass_NENHoofdSymbool* symbol : HoofdSymbolen()) {
        symbol->SetDrawFlag(false);
    }
    m_pExtra.reset();

    std::size_t nameLength = 0;
    while (nameLength < m_Key.size() && m_Key[nameLength] >= 'A' && m_Key[nameLength] <= 'Z') {
        ++nameLength;
    }
    const std::string mainName = m_Key.substr(0, nameLength);
    std::string admixtures = m_Key.substr(nameLength);
    admixtures = admixtures.substr(0, admixtures.find(admixtureEnd));

    const platform::Rect& r = m_BoundRect;
    if (!IsSoilName(mainName)) {
        // A name that is no soil gets the whole rectangle and its admixtures are ignored. An
        // unknown code leaves m_pExtra null, so no symbol is drawn.
        m_pExtra = CreateSpecialSymbol(mainName, QuartzPairing::nen5104);
        if (m_pExtra) {
            m_pExtra->setBoundRect(r);
        }
        return;
    }

    // Two-character fields aligned to the end, the last one first: the strips
    // stand against the right edge in the key's order.
    std::int32_t free = r.right - r.left;
    const std::size_t n = admixtures.size();
    for (std::size_t field = 0; field < n / 2; ++field) {
        // For "s2g1" the index is 2 and then 0, so g1 is placed first, at the right edge, and s2
        // to its left. With an odd length the first character is never read.
        const std::size_t i = n - 2 - 2 * field;
        kzlClass_NENHoofdSymbool* symbol = AdmixtureSymbol(admixtures[i], mainName);
        const std::int32_t width = GetStrookBreedte(std::string_view(admixtures).substr(i + 1, 1));
        // A strip that no longer fits would be drawn over whatever lies left
        // of the rectangle; it is left out.
        if (!symbol || width == 0 || width > free) {
            continue;
        }
        free -= width;
        symbol->setBoundRect({r.left + free, r.top, r.left + free + width, r.bottom});
        symbol->SetDrawFlag(true);
    }
    PlaceMain(mainName, {r.left, r.top, r.left + free, r.bottom});
}

void kzlClass_NEN5104Patroon::PlaceMain(const std::string& mainName, const platform::Rect& area) {
    kzlClass_NENHoofdSymbool* main = nullptr;
    if (mainName == "G") {
        main = &m_Grind;
    } else if (mainName == "Z") {
        main = &m_Zand;
    } else if (mainName == "L") {
        main = &m_Leem;
    } else if (mainName == "K") {
        main = &m_Klei;
    } else if (mainName == "V" || mainName == "DET" || mainName == "HO") {
        main = &m_Veen;
    }
    if (main) {
        main->setBoundRect(area);
        main->SetDrawFlag(true);
        return;
    }
    // The soil names left over here, SHE, BRK, DY, GY, GCZ and GOZ, have no member symbol and get
    // an object of their own.
    m_pExtra = NenSymbolFor(mainName);
    if (m_pExtra) {
        m_pExtra->setBoundRect(area);
    }
}

void kzlClass_NEN5104Patroon::DrawPattern(platform::DeviceContext* dc) {
    SetTargetDC(dc);
    // The outline goes first, so the symbols are drawn over it.
    if (m_Outline != 0) {
        Rectangle(m_BoundRect);
    }
    for (kzlClass_NENHoofdSymbool* symbol : HoofdSymbolen()) {
        if (symbol->GetDrawFlag()) {
            symbol->SetDXF(GetDXF());
            symbol->DrawFigure(dc);
            DrawSeparator(symbol->getBoundRect());
        }
    }
    if (m_pExtra) {
        m_pExtra->SetDXF(GetDXF());
        m_pExtra->Draw(dc, nullptr);
        DrawSeparator(m_pExtra->getBoundRect());
    }
}

// A symbol that starts at the rectangle's own left edge has no neighbour there and gets no line,
// nor does one without width.
void kzlClass_NEN5104Patroon::DrawSeparator(const platform::Rect& symbolRect) {
    if (symbolRect.right - symbolRect.left > 0 && symbolRect.left != m_BoundRect.left) {
        MoveTo(symbolRect.left, symbolRect.top);
        LineTo(symbolRect.left, symbolRect.bottom);
    }
}

void kzlClass_NEN5104Patroon::Serialize(platform::Archive& archive) {
    for (kzlClass_NENHoofdSymbool* symbol : HoofdSymbolen()) {
        symbol->Serialize(archive);
    }
    if (archive.isLoading()) {
        // Loading does not place the symbols, so the layout is made again from the current m_Key,
        // which is not archived here.
        BuildSymbols();
    }
}
