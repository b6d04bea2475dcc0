/*
 * Stores and paints a single bar. Draw handles the selection first, leaves early for a hidden or
 * invisible bar, and otherwise fills the rectangle before stroking its outline, so that the line
 * stays on top of the fill. The column sets the flags, the pattern and the rectangle beforehand.
 */
#include "plugins/columns/bars/staaf_weergave.h"

#include "framework/patroon_tekenen.h"
#include "plugins/columns/common/archief_item.h"
#include "plugins/columns/common/grens_pen.h"
#include "plugins/columns/common/patroon_keuze.h"

namespace {

constexpr const char* versieTekst = "VERSION=1";
constexpr platform::Colour grijs = platform::rgb(125, 125, 125);

} // namespace

// Reading and writing share this one sequence, so the order of the items is the storage format.
// The pattern pointer is not part of it; the column has to assign it after loading.
void kzlClass_StaafWeergave::Serialize(platform::Archive& archive) {
    using archief_item::Flag;
    using archief_item::Item;
    kzlClass_GrafischeComponent::Serialize(archive);
    // The version is written but not read back: every stored bar has all items.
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
    Item(archive, m_Sleutel.gemeten);
    Flag(archive, m_bDetailModus);
    Flag(archive, m_bVerborgen);
    Item(archive, m_KolomRect);
    Item(archive, m_Breedte);
    Item(archive, m_Baan);
    Item(archive, m_GrensStijl);
    Item(archive, m_GrensDikte);
}

void kzlClass_StaafWeergave::Draw(platform::DeviceContext* dc, const SelectionList* selection) {
    SetTargetDC(dc);
    DefineSelectionState(selection);
    ExecuteSelectionActions(dc);
    if (m_bVerborgen || !dc)
        return;
    kzlClass_WeergavePatroon* patroon = m_bUseGlobal ? m_pGlobalPattern : m_pLocalPattern.get();
    const PatroonInGebruik inGebruik(patroon, m_bUseGlobal, "kzlClass_LaagWeergave", *this, dc,
                                     selection);
    if (!m_bZichtbaar)
        return;
    // Detail mode is off by default and the pattern may be null; the bar then shows as an outline
    // only.
    if (m_bToonPatroon && m_bDetailModus && m_pPatroon)
        TekenPatroon();
    if (m_bGrenslijn)
        TekenOmtrek();
}

void kzlClass_StaafWeergave::TekenPatroon() {
    if (m_pPatroon->HeeftComponent()) {
        m_pPatroon->setRect(m_BoundRect);
        m_pPatroon->setKey(m_Sleutel.huidig);
    } else {
        // Without a component behind the pattern the bar gets a grey ground, and no key is passed
        // on.
        FillSolidRect(m_BoundRect, grijs);
        m_pPatroon->setRect(m_BoundRect);
    }
    m_pPatroon->SetDXF(m_bDXF);
    TekenWeergavePatroon(*m_pPatroon, DrawingDC(), PlainDC());
}

void kzlClass_StaafWeergave::TekenOmtrek() {
    const platform::Rect& r = m_BoundRect;
    const platform::Pen vorige =
        SelectPen({GrensPenStijl(m_GrensStijl), m_GrensDikte, platform::black});
    // Two strokes leave the top left corner, one along the right side and one along the left, and
    // meet at the bottom right.
    MoveTo(r.left, r.top);
    LineTo(r.right, r.top);
    LineTo(r.right, r.bottom);
    MoveTo(r.left, r.top);
    LineTo(r.left, r.bottom);
    LineTo(r.right, r.bottom);
    SelectPen(vorige);
}
