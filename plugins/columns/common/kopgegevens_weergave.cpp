/*
 * Extracts the borehole number from the column's header text and draws it at the top left of the
 * bound rectangle. UpdateTekst must run after the column data is set or changed, as Draw uses the
 * stored text.
 */
#include "plugins/columns/common/kopgegevens_weergave.h"

#include "framework/kolom_data.h"
#include "plugins/columns/common/patroon_keuze.h"

namespace {

constexpr std::string_view boringNummer = "BNR=";

} // namespace

void kzlClass_KopgegevensWeergave::UpdateTekst() {
    if (!m_pKolomData)
        return;
    const std::string kop = m_pKolomData->GetKolomKopTekst();
    const std::size_t at = kop.find(boringNummer);
    if (at == std::string::npos)
        return;
    // "X=1 BNR=B12 Y=2" gives "B12"; a space directly after the mark gives an empty text.
    const std::string rest = kop.substr(at + boringNummer.size());
    // The number runs to the next space, or to the end when it is the last item.
    m_Tekst = rest.substr(0, rest.find(' '));
}

void kzlClass_KopgegevensWeergave::Draw(platform::DeviceContext* dc,
                                        const SelectionList* selection) {
    SetTargetDC(dc);
    kzlClass_WeergavePatroon* patroon = m_bUseGlobal ? m_pGlobalPattern : m_pLocalPattern.get();
    // Named, so that it lives until after TextOut.
    const PatroonInGebruik inGebruik(patroon, m_bUseGlobal, "kzlClass_KopgegevensWeergave", *this,
                                     dc, selection);
    if (m_bToonTekst)
        TextOut(m_BoundRect.left, m_BoundRect.top, m_Tekst);
}
