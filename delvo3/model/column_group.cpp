/*
 * Gives a column group its columns and finds them by key or position. A non-repeating definition
 * gets one column in the constructor, which the borehole's linking step counts on; a repeating one
 * starts empty and is filled through AddKolom. Requests for layer data look only at the first
 * column.
 */
#include "delvo3/model/column_group.h"

#include "delvo3/description/attribute_set.h"
#include "delvo3/model/column.h"
#include "delvo3/model/layer.h"

#include <memory>
#include <new>

namespace delvo3 {

cKolomGroep::cKolomGroep(std::string sleutel, cKolomGroepKenmerken* definitie, cBoring* boring,
                         Opbouw opbouw)
    : m_sSleutel(std::move(sleutel)), m_pBoring(boring), m_pDefinitie(definitie) {
    if (opbouw == Opbouw::Leeg || definitie == nullptr || definitie->m_bRepeterend) {
        return;
    }
    cKolomKenmerken* kolomSet = definitie->GetKolomKenmerken();
    // The unique_ptr holds the column until AddKolom takes it; one that is not ok is destroyed on
    // return and leaves just its status.
    std::unique_ptr<cKolom> kolom;
    try {
        // A definition without a column set still gets a column, with an empty key and a null
        // definition.
        kolom = std::make_unique<cKolom>(kolomSet != nullptr ? kolomSet->GetNaam() : std::string(),
                                         kolomSet, this);
    } catch (const std::bad_alloc&) {
        m_bOk = false;
        return;
    }
    if (kolom->m_bOk) {
        AddKolom(kolom.release());
    } else {
        m_nStatus = kolom->m_nStatus;
    }
}

cKolomGroep::~cKolomGroep() = default;

cKolom* cKolomGroep::FindKolom(const std::string& sleutel, bool quoteVergelijk) const {
    for (int k = 1; k <= m_Kinderen.GetCount(); ++k) {
        cKolom* kolom = m_Kinderen.GetAt(k);
        // With quoteVergelijk, VELD finds a column stored as 'VELD'. Without it the caller must
        // give the quotes too. A column with an unquoted key is compared as is in both cases.
        const bool metQuotes = kolom->m_bQuoteSleutel && quoteVergelijk;
        if (kolom->GetSleutel() == (metQuotes ? "'" + sleutel + "'" : sleutel)) {
            return kolom;
        }
    }
    return nullptr;
}

int cKolomGroep::IsUniekeKolomSleutel(const std::string& sleutel, bool quoteVergelijk) const {
    return FindKolom(sleutel, quoteVergelijk) == nullptr ? 1 : 0;
}

cKolom* cKolomGroep::GetKolom(int positie) const {
    return positie >= 1 && positie <= GetAantalKolommen() ? m_Kinderen.GetAt(positie) : nullptr;
}

const std::string* cKolomGroep::GetRefKopGegevens(int ref, int /*niveau*/) const {
    const cKolom* eersteKolom = GetKolom(1);
    const cLaag* laag = nullptr;
    switch (ref) {
    case kRefObject:
        return m_pBoring != nullptr ? &m_pBoring->m_sKopGegevens : nullptr;
    case kRefEersteLaag:
        laag = eersteKolom != nullptr ? eersteKolom->GetEersteLaag() : nullptr;
        break;
    case kRefLaatsteLaag:
        laag = eersteKolom != nullptr ? eersteKolom->GetLaatsteLaag() : nullptr;
        break;
    default:
        break;
    }
    return laag != nullptr ? &laag->m_sKopGegevens : nullptr;
}

} // namespace delvo3
