/*
 * Stores, loads and draws one layer of an installation column. One Serialize body serves both
 * directions: Item and SerializedFlag either write the value they are given or return the one they
 * read, so the order of the statements is the order of the record. Draw sets up the device and the
 * selection first, then paints the background, the pattern and the lines over the column's width
 * at the layer's own height.
 */
#include "plugins/columns/installation/boorgat_laag_weergave.h"

#include "framework/patroon_tekenen.h"
#include "platform/archive.h"
#include "plugins/columns/common/patroon_keuze.h"

namespace {

// When storing, the value comes back as it went in, so the setter around a call puts back what the
// getter gave. When loading, the argument serves only to fix the type that is read.
template <class Value> Value Item(platform::Archive& archive, const Value& value) {
    if (archive.isStoring()) {
        archive << value;
        return value;
    }
    Value read{};
    archive >> read;
    return read;
}

bool SerializedFlag(platform::Archive& archive, bool value) {
    if (archive.isStoring()) {
        archive << platform::archivedFlag(value);
        return value;
    }
    return archive.readFlag();
}

} // namespace

void kzlClass_BoorgatLaagWeergave::Serialize(platform::Archive& archive) {
    kzlClass_GrafischeComponent::Serialize(archive);
    // Held in a local until the end, since setting the measured key later would overwrite a
    // current key that was set here.
    const std::string sleutel = Item(archive, GetSleutel());
    SetSleutelBoven(Item(archive, GetSleutelBoven()));
    SetToonPatroon(SerializedFlag(archive, GetToonPatroon()));
    SetZichtbaar(SerializedFlag(archive, IsZichtbaar()));
    SetGrenslijn(SerializedFlag(archive, GetGrenslijn()));
    const std::int32_t dikte = Item(archive, GetDikte());
    const std::string tekst = Item(archive, GetTekst());
    const std::int32_t niveau = Item(archive, GetNiveau());
    SetCode(Item(archive, GetCode()));
    const std::string eenheid = Item(archive, GetEenheidNaam());
    const std::int32_t gemetenDikte = Item(archive, GetGemetenDikte());
    const std::string gemetenTekst = Item(archive, GetGemetenTekst());
    const std::int32_t gemetenNiveau = Item(archive, GetGemetenNiveau());
    const std::string gemetenEenheid = Item(archive, GetGemetenEenheidNaam());
    const std::string gemetenSleutel = Item(archive, GetGemetenSleutel());
    SetDetailModus(SerializedFlag(archive, IsDetailModus()));
    // The locals hold values worth setting only after a load.
    if (archive.isStoring())
        return;
    // The measured values first: their setters set the current value too.
    SetDikte(gemetenDikte, true);
    SetTekst(gemetenTekst, true);
    SetNiveau(gemetenNiveau, true);
    SetEenheidNaam(gemetenEenheid, true);
    SetSleutel(gemetenSleutel, true);
    SetDikte(dikte, false);
    SetTekst(tekst, false);
    SetNiveau(niveau, false);
    SetEenheidNaam(eenheid, false);
    SetSleutel(sleutel, false);
}

void kzlClass_BoorgatLaagWeergave::Draw(platform::DeviceContext* dc, const SelectionList* selection,
                                        const platform::Rect& kolomRect, bool laatste) {
    SetTargetDC(dc);
    DefineSelectionState(selection);
    ExecuteSelectionActions(dc);
    if (!dc)
        return;
    kzlClass_WeergavePatroon* patroon = m_bUseGlobal ? m_pGlobalPattern : m_pLocalPattern.get();
    // A named object, so it lasts through all the drawing below and ends on the early return too.
    const PatroonInGebruik inGebruik(patroon, m_bUseGlobal, "kzlClass_LaagWeergave", *this, dc,
                                     selection);
    if (!IsZichtbaar())
        return;
    const platform::Rect vulling{kolomRect.left, m_BoundRect.top, kolomRect.right,
                                 m_BoundRect.bottom};
    // Outside DXF the layer also takes over the filled rectangle as its bounds.
    if (!m_bDXF) {
        PlainDC()->fillRect(vulling, platform::Brush::solid(platform::white));
        m_BoundRect = vulling;
    }
    kzlClass_WeergavePatroon* weergave = GetWeergavePatroon();
    if (GetToonPatroon() && IsDetailModus() && weergave) {
        weergave->setRect(vulling);
        if (weergave->HeeftComponent())
            weergave->setKey(GetSleutel());
        weergave->SetDXF(m_bDXF);
        TekenWeergavePatroon(*weergave, DrawingDC(), PlainDC());
    }
    if (GetGrenslijn()) {
        MoveTo(vulling.left, vulling.top);
        LineTo(vulling.right, vulling.top);
    }
    MoveTo(vulling.right, vulling.top);
    LineTo(vulling.right, vulling.bottom);
    MoveTo(vulling.left, vulling.top);
    LineTo(vulling.left, vulling.bottom);
    // The other layers get no bottom line of their own; the top line of the layer below marks that
    // boundary.
    if (GetGrenslijn() && laatste) {
        MoveTo(vulling.left, vulling.bottom);
        LineTo(vulling.right, vulling.bottom);
    }
}
