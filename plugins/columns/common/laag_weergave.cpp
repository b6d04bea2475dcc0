/*
 * Holds, stores and draws one layer of a column. The setters keep a current value and, on request,
 * the measured value beside it; Serialize writes both in a fixed order. Draw settles the
 * selection, visibility and pattern, then TekenInhoud paints from the layer's top to the lower
 * edge it is given.
 */
#include "plugins/columns/common/laag_weergave.h"

#include "framework/helpers/text_helpers.h"
#include "framework/patroon_tekenen.h"
#include "platform/archive.h"
#include "plugins/columns/common/archief_item.h"
#include "plugins/columns/common/grens_pen.h"
#include "plugins/columns/common/patroon_keuze.h"

namespace {

constexpr std::string_view versieTekst = "VERSION=1";

using archief_item::Flag;
using archief_item::Item;
} // namespace

// Without the flag the measured text stays as it was, so a later edit does not lose the value
// first read; the setters below follow the same rule.
void kzlClass_LaagWeergave::SetTekst(const std::string& tekst, bool gemeten) {
    m_Tekst = tekst;
    if (gemeten)
        m_GemetenTekst = tekst;
}

void kzlClass_LaagWeergave::SetNiveau(std::int32_t niveau, bool gemeten) {
    m_Niveau = niveau;
    if (gemeten)
        m_GemetenNiveau = niveau;
}

void kzlClass_LaagWeergave::SetDikte(std::int32_t dikte, bool gemeten) {
    m_Dikte = dikte;
    if (gemeten)
        m_GemetenDikte = dikte;
}

void kzlClass_LaagWeergave::SetEenheidNaam(const std::string& naam, bool gemeten) {
    m_EenheidNaam = naam;
    if (gemeten)
        m_GemetenEenheidNaam = naam;
}

void kzlClass_LaagWeergave::SetSleutel(const std::string& sleutel, bool gemeten) {
    m_Sleutel = sleutel;
    if (gemeten)
        m_GemetenSleutel = sleutel;
}

// The right edge follows from the left edge at this moment: left 100 and width 250 give 350.
// Moving only the left edge later does not update it.
void kzlClass_LaagWeergave::SetBreedte(std::int32_t breedte) {
    m_Breedte = breedte;
    m_BoundRect.right = m_BoundRect.left + breedte;
}

void kzlClass_LaagWeergave::Serialize(platform::Archive& archive) {
    kzlClass_GrafischeComponent::Serialize(archive);
    // Key and version share one text, such as "K1", a tab and "VERSION=1". The key may hold no
    // tab, as the text after it would be read as the version.
    std::string sleutelVersie = m_Sleutel + "\t" + std::string(versieTekst);
    Item(archive, sleutelVersie);
    std::string versie;
    if (archive.isLoading()) {
        // The added tabs close both parts, so a text with only a key still splits, into that key
        // and an empty version.
        sleutelVersie += "\t\t";
        m_Sleutel = sGetNextPartNoCase(sleutelVersie, "\t");
        versie = sGetNextPartNoCase(sleutelVersie, "\t");
    }
    Item(archive, m_SleutelBoven);
    Flag(archive, m_bToonPatroon);
    Flag(archive, m_bZichtbaar);
    Flag(archive, m_bGrenslijn);
    Item(archive, m_Dikte);
    Item(archive, m_Tekst);
    Item(archive, m_Niveau);
    Item(archive, m_Code);
    Item(archive, m_EenheidNaam);
    Item(archive, m_GemetenDikte);
    Item(archive, m_GemetenTekst);
    Item(archive, m_GemetenNiveau);
    Item(archive, m_GemetenEenheidNaam);
    Item(archive, m_GemetenSleutel);
    Flag(archive, m_bDetailModus);
    Flag(archive, m_bVerborgen);
    // The unit name takes a second place in the record; on loading, this one wins. Leaving it out
    // would shift the items after it.
    Item(archive, m_EenheidNaam);
    Flag(archive, m_bDirect);
    Item(archive, m_Breedte);
    // Read only when the version matches, since otherwise the next bytes belong to whatever
    // follows; style and thickness then keep their present values.
    if (archive.isStoring() || versie == versieTekst) {
        Item(archive, m_GrensStijl);
        Item(archive, m_GrensDikte);
    }
}

void kzlClass_LaagWeergave::Draw(platform::DeviceContext* dc, const SelectionList* selection,
                                 platform::Rect kolomRect, std::int32_t onderrand, bool eerste) {
    // The lower edge is never less than the column's bottom: 450 with a bottom of 500 becomes 500,
    // while 520 stays.
    if (kolomRect.bottom > onderrand)
        onderrand = kolomRect.bottom;
    SetTargetDC(dc);
    // The boundary line lies on the layer's top, so the first layer draws none.
    const bool grens = m_bGrenslijn && !eerste;
    const platform::Pen grensPen{GrensPenStijl(m_GrensStijl), m_GrensDikte, platform::black};
    // Selection is handled before the hidden test, so a hidden layer still takes part in it.
    DefineSelectionState(selection);
    ExecuteSelectionActions(dc);
    if (m_bVerborgen || !dc)
        return;
    kzlClass_WeergavePatroon* patroon = m_bUseGlobal ? m_pGlobalPattern : m_pLocalPattern.get();
    const PatroonInGebruik inGebruik(patroon, m_bUseGlobal, "kzlClass_LaagWeergave", *this, dc,
                                     selection);
    if (m_bZichtbaar)
        TekenInhoud(kolomRect, onderrand, grens, grensPen);
}

void kzlClass_LaagWeergave::TekenInhoud(const platform::Rect& kolomRect, std::int32_t onderrand,
                                        bool grens, const platform::Pen& grensPen) {
    const std::int32_t top = m_BoundRect.top;
    const platform::Rect vulling{kolomRect.left, top, kolomRect.right, onderrand};
    // The fill runs down to onderrand and not to the layer's own thickness, so it covers what was
    // drawn there earlier. DXF output gets no white fill.
    if (!m_bDXF)
        PlainDC()->fillRect(vulling, platform::Brush::solid(platform::white));
    if (m_bToonPatroon && m_bDetailModus && m_pPatroon) {
        m_pPatroon->setRect(vulling);
        // The key is passed on only to a pattern with a component, and before it draws.
        if (m_pPatroon->HeeftComponent())
            m_pPatroon->setKey(m_Sleutel);
        m_pPatroon->SetDXF(m_bDXF);
        TekenWeergavePatroon(*m_pPatroon, DrawingDC(), PlainDC());
    }
    if (grens) {
        const platform::Pen vorige = SelectPen(grensPen);
        MoveTo(kolomRect.left, top);
        LineTo(kolomRect.right, top);
        // Puts the former pen back, so the side lines below don't take the boundary's style and
        // thickness.
        SelectPen(vorige);
    }
    MoveTo(kolomRect.right, top);
    LineTo(kolomRect.right, onderrand);
    MoveTo(kolomRect.left, top);
    LineTo(kolomRect.left, onderrand);
}
