/*
 * Stores one layer's entry and draws its symbols. BouwSymbolen looks the symbols up from the
 * current unit name; they are not stored, so it has to run again after loading before Draw has any
 * to write. Draw sets the rectangle, lets TekenSymbolen write the rows and hands the lowest point
 * back to its caller. Y falls going down, so the lowest point is the smallest number.
 */
#include "plugins/columns/symbols/symbool_laag_weergave.h"

#include "plugins/columns/common/archief_item.h"
#include "plugins/columns/common/grens_pen.h"

#include <algorithm>

namespace {

constexpr const char* versieTekst = "VERSION=1";
// These repeat scheidingNooit and scheidingAltijd of the column and must change together with
// them; any other mode is treated as 2.
constexpr std::int32_t nooit = 1;
constexpr std::int32_t altijd = 0;

} // namespace

// The same calls store and load, so their order is the record's layout: moving or inserting an
// item makes records stored earlier read wrongly.
void kzlClass_SymboolLaagWeergave::Serialize(platform::Archive& archive) {
    using archief_item::Flag;
    using archief_item::Item;
    kzlClass_GrafischeComponent::Serialize(archive);
    // The version is written but not read back: every stored entry has all items.
    std::string versie = versieTekst;
    Item(archive, versie);
    Flag(archive, m_bToonPatroon);
    Flag(archive, m_bZichtbaar);
    Item(archive, m_Dikte.huidig);
    Item(archive, m_Tekst.huidig);
    Item(archive, m_Niveau.huidig);
    Item(archive, m_Code);
    Item(archive, m_EenheidNaam.huidig);
    Item(archive, m_Dikte.gemeten);
    Item(archive, m_Tekst.gemeten);
    Item(archive, m_Niveau.gemeten);
    Item(archive, m_EenheidNaam.gemeten);
    Flag(archive, m_bDetailModus);
    Flag(archive, m_bVerborgen);
    Item(archive, m_LaagRect);
    Item(archive, m_Breedte);
    Item(archive, m_ScheidingStijl);
    Item(archive, m_ScheidingDikte);
}

void kzlClass_SymboolLaagWeergave::SetBreedte(std::int32_t breedte) {
    m_Breedte = breedte;
    m_BoundRect.right = m_BoundRect.left + breedte;
}

void kzlClass_SymboolLaagWeergave::BouwSymbolen(const kzlClass_RorudozEngine* engine) {
    m_Symbolen = eenheid_namen::ZoekSymbolen(engine, m_EenheidNaam.huidig);
}

std::int32_t kzlClass_SymboolLaagWeergave::Draw(platform::DeviceContext* dc,
                                                const SelectionList* selection, std::int32_t links,
                                                std::int32_t rechts, std::int32_t y,
                                                std::int32_t scheidingModus, bool eerste) {
    m_BoundRect.left = links;
    m_BoundRect.top = y;
    m_BoundRect.right = rechts;
    SetTargetDC(dc);
    DefineSelectionState(selection);
    ExecuteSelectionActions(dc);
    // A hidden entry takes no room.
    if (m_bVerborgen || !dc)
        return y;
    std::int32_t rijTop = y;
    const std::int32_t laagste = m_bZichtbaar ? TekenSymbolen(*dc, rechts, y, rijTop) : y;
    // The bottom is the top of the last row, not its underside: two rows of 200 from y 0 give -200
    // here, while -400 is returned.
    m_BoundRect.bottom = rijTop;
    // Holds only if symbols were written and the row starts off its own boundary: with boundary
    // -100, start -200 and one row of 200, the lowest point is -400 against a row top of -200.
    const bool nodig = laagste != rijTop && y != m_LaagRect.top;
    if (scheidingModus != nooit && !eerste && (scheidingModus == altijd || nodig)) {
        const std::int32_t x0 = links + inspringing;
        const platform::Pen vorige =
            SelectPen({GrensPenStijl(m_ScheidingStijl), m_ScheidingDikte, platform::black});
        MoveTo(x0, y);
        LineTo(rechts, y);
        MoveTo(links, m_LaagRect.top);
        LineTo(x0, y);
        SelectPen(vorige);
    }
    return laagste;
}

std::int32_t kzlClass_SymboolLaagWeergave::TekenSymbolen(platform::DeviceContext& dc,
                                                         std::int32_t rechts, std::int32_t y,
                                                         std::int32_t& rijTop) const {
    const std::int32_t x0 = m_BoundRect.left + inspringing;
    std::int32_t x = x0;
    std::int32_t laagste = y;
    std::int32_t rijHoogte = 0;
    const platform::BackgroundMode vorigeModus =
        dc.setBackgroundMode(platform::BackgroundMode::transparent);
    for (const eenheid_namen::Symbool& symbool : m_Symbolen) {
        if (!symbool.patroon)
            continue;
        platform::LogicalFont font = symbool.patroon->GetLogFont();
        font.height *= fontSchaal;
        const platform::LogicalFont vorigeFont = dc.selectFont(font);
        dc.setTextColour(symbool.patroon->GetTekstkleur());
        const std::string& tekst = symbool.patroon->GetTekst();
        const platform::Size maat = dc.textExtent(tekst);
        // Between 1250 and 2500, six symbols of 200 end at 2450 and a seventh would reach 2650, so
        // it wraps. A first symbol wider than the row stays on it, as the row height is still 0,
        // and runs past the right edge.
        if (x + maat.cx > rechts) {
            x = x0;
            rijTop -= rijHoogte;
            rijHoogte = 0;
        }
        dc.textOut({x, rijTop}, tekst);
        rijHoogte = std::max(rijHoogte, maat.cy);
        x += maat.cx;
        laagste = std::min(laagste, rijTop - maat.cy);
        dc.selectFont(vorigeFont);
    }
    dc.setBackgroundMode(vorigeModus);
    return laagste;
}
