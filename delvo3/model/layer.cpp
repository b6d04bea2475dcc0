/*
 * Keeps a layer's header and sub-layer data as plain text and edits attribute values by text
 * replacement, without parsing. For attributes that refer to another record, it walks from the
 * layer through its column and group to the borehole and hands out that record's header text.
 */
#include "delvo3/model/layer.h"

#include "delvo3/model/borehole.h"
#include "delvo3/model/column.h"
#include "delvo3/model/column_group.h"
#include "framework/helpers/conversion_helpers.h"
#include "framework/helpers/text_helpers.h"

namespace delvo3 {

double DiepteVanSleutel(const std::string& sleutel) {
    // "1,25" becomes "1.25" and gives 1.25.
    return StrToDouble(ReplaceStr(sleutel, ",", "."), platform::DecimalMark::point);
}

cLaag::cLaag(std::string sleutel, cLaagKenmerken* definitie, cKolom* kolom)
    : m_pDefinitie(definitie), m_sSleutel(std::move(sleutel)),
      m_bQuoteSleutel(IsQuoteSleutel(m_sSleutel)), m_pKolom(kolom) {}

int cLaag::HeeftSubLaag() const {
    return m_sSubLaag.find_first_not_of(' ') != std::string::npos ? 1 : 0;
}

namespace {

void zetWaarde(std::string& tekst, const std::string& nieuw, const std::string& code,
               const std::string& oud) {
    // With code "K" and new text "x", an empty old text appends " K=[x]". Otherwise the code plays
    // no part, and text that lacks the old value stays as it is.
    if (oud.empty()) {
        tekst += " " + code + "=[" + nieuw + "]";
    } else {
        tekst = ReplaceStr(tekst, oud, nieuw);
    }
}

} // namespace

void cLaag::SetKenmerkWaarde(const std::string& nieuw, const std::string& code,
                             const std::string& oud) {
    zetWaarde(m_sKopGegevens, nieuw, code, oud);
}

void cLaag::SetSubLaagKenmerkWaarde(const std::string& nieuw, const std::string& code,
                                    const std::string& oud) {
    zetWaarde(m_sSubLaag, nieuw, code, oud);
}

// The result points into the live record, so it follows later edits and must not outlive that
// record. A missing link in the chain gives null.
const std::string* cLaag::GetRefKopGegevens(int ref, int niveau) const {
    const cKolomGroep* groep = m_pKolom != nullptr ? m_pKolom->GetKolomGroep() : nullptr;
    const cBoring* boring = groep != nullptr ? groep->GetBoring() : nullptr;
    const cLaag* laag = nullptr;
    switch (ref) {
    case kRefObject:
        return boring != nullptr ? &boring->m_sKopGegevens : nullptr;
    case kRefKolomGroep:
        return groep != nullptr ? &groep->m_sKopGegevens : nullptr;
    case kRefKolom:
        return m_pKolom != nullptr ? &m_pKolom->m_sKopGegevens : nullptr;
    case kRefLaag:
        // Only a sub-layer can refer to its own layer's header; from another level the result is
        // null.
        laag = niveau == kNiveauSubLaag ? this : nullptr;
        break;
    case kRefEersteLaag:
        laag = m_pKolom != nullptr ? m_pKolom->GetEersteLaag() : nullptr;
        break;
    case kRefLaatsteLaag:
        laag = m_pKolom != nullptr ? m_pKolom->GetLaatsteLaag() : nullptr;
        break;
    case kRefVorigeLaag:
        laag = m_pKolom != nullptr ? m_pKolom->GetVorigeLaag(this) : nullptr;
        break;
    case kRefVolgendeLaag:
        laag = m_pKolom != nullptr ? m_pKolom->GetVolgendeLaag(this) : nullptr;
        break;
    default:
        break;
    }
    return laag != nullptr ? &laag->m_sKopGegevens : nullptr;
}

} // namespace delvo3
