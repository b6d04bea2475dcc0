/*
 * Holds one attribute value's text with its number, level, border and visibility, and draws it for
 * the column in two passes. Pass 0 sets the rectangle and pass 1 paints with it; in both, the y
 * that Draw returns tells the column where this text ends, so that the next one can start there or
 * lower.
 */
#include "plugins/columns/text/tekst_laag_weergave.h"

#include "framework/helpers/text_helpers.h"
#include "framework/text_drawing.h"
#include "platform/archive.h"
#include "plugins/columns/common/archief_item.h"
#include "plugins/columns/text/tekst_kolom_weergave.h"

#include <algorithm>

namespace {

constexpr std::string_view versieTekst = "VERSION=1";

using archief_item::Flag;
using archief_item::Item;
} // namespace

void kzlClass_TekstLaagWeergave::Serialize(platform::Archive& archive) {
    kzlClass_GrafischeComponent::Serialize(archive);
    Flag(archive, m_bZichtbaar);
    Flag(archive, m_bRand);
    Item(archive, m_Dikte);
    Item(archive, m_Tekst);
    Item(archive, m_WaardeTekst);
    Item(archive, m_Niveau);
    Item(archive, m_Code);
    // The version travels behind the unit name: "klei\tVERSION=1" splits into both parts, while a
    // bare "klei" gives an empty version, and the number and the flag are then not read. The tabs
    // added on loading give either form its separators. The unit name itself must hold no tab.
    std::string eenheidVersie = m_EenheidNaam + "\t" + std::string(versieTekst);
    Item(archive, eenheidVersie);
    std::string versie;
    if (archive.isLoading()) {
        eenheidVersie += "\t\t\t\t";
        m_EenheidNaam = sGetNextPartNoCase(eenheidVersie, "\t");
        versie = sGetNextPartNoCase(eenheidVersie, "\t");
    }
    Item(archive, m_Reserve);
    if (archive.isStoring() || versie == versieTekst) {
        Item(archive, m_Nummer);
        Flag(archive, m_bAlleenSelectie);
    }
}

std::int32_t kzlClass_TekstLaagWeergave::Draw(platform::DeviceContext* dc,
                                              const SelectionList* selection, std::int32_t left,
                                              std::int32_t right, std::int32_t y, int pass,
                                              const kzlClass_TekstKolomWeergave* owner) {
    SetTargetDC(dc);
    if (pass == 0) {
        m_BoundRect.left = left;
        m_BoundRect.top = y;
        m_BoundRect.right = right;
    }
    DefineSelectionState(selection);
    ExecuteSelectionActions(dc);
    if (m_bAlleenSelectie)
        return 0;
    if (!m_bZichtbaar || !owner || !dc)
        return y;
    platform::DeviceContext* doel = DrawingDC();
    // The border waits for pass 1 because the bottom is known only after pass 0.
    if (m_bRand && pass == 1)
        Rectangle(m_BoundRect);
    const auto modus = doel->setBackgroundMode(platform::BackgroundMode::transparent);
    const platform::LogicalFont vorige = doel->selectFont(owner->GetStandaardFont());
    doel->setTextColour(owner->GetStandaardKleur());
    const bool tekenen = pass == 1;
    const long nummerOnder =
        DrawTextBlock(doel, left, left + nummerBreedte, y, std::to_string(m_Nummer), tekenen, 0);
    const long tekstOnder =
        DrawTextBlock(doel, left + tekstInspringing, right, y, m_Tekst, tekenen, 0);
    doel->selectFont(vorige);
    doel->setBackgroundMode(modus);
    // The lower end counts: a number ending at -300 beside a text ending at -900 gives -900.
    const auto onder = static_cast<std::int32_t>(std::min(nummerOnder, tekstOnder));
    if (pass == 0)
        m_BoundRect.bottom = onder;
    return onder;
}
