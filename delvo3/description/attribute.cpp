/*
 * Keeps the source strings of one attribute and turns two of them into objects. The condition and
 * the values must be set before BuildVoorwaardeEnType, which makes the rule set first and the
 * value type after it.
 */
#include "delvo3/description/attribute.h"

#include <new>

namespace delvo3 {

namespace {

bool isTekstNummer(int nummer) {
    // Text numbers count from 1 and the array from 0: text 5 is at index 4.
    return nummer >= 1 && nummer <= kAantalTeksten;
}

} // namespace

cKenmerk::~cKenmerk() {
    DeleteElements(m_Leden);
}

void cKenmerk::SetTekst(std::string tekst, int nummer) {
    if (isTekstNummer(nummer)) {
        m_Teksten[static_cast<std::size_t>(nummer - 1)] = std::move(tekst);
    }
}

std::string cKenmerk::GetTekst(int nummer) const {
    return isTekstNummer(nummer) ? m_Teksten[static_cast<std::size_t>(nummer - 1)] : std::string();
}

int cKenmerk::BuildVoorwaardeEnType(platform::MessageSink& meldingen) {
    m_nStatus = 0;
    try {
        m_pVoorwaarden = std::make_unique<cVoorwaarden>(m_sVoorwaarde, m_sCode, meldingen);
        m_nStatus = m_pVoorwaarden->m_nStatus;
    } catch (const std::bad_alloc&) {
        m_nStatus = kRegelsNietGemaakt;
    }
    if (m_nStatus != 0) {
        return m_nStatus;
    }
    try {
        m_pEigenWaardeType = std::make_unique<cWaardeType>(m_sWaarden);
        // Readers use this plain pointer, whether the type is the attribute's own or shared.
        m_pWaardeType = m_pEigenWaardeType.get();
        m_bGedeeld = false;
        m_nStatus = m_pEigenWaardeType->m_nStatus;
    } catch (const std::bad_alloc&) {
        m_nStatus = kWaardeTypeNietGemaakt;
    }
    return m_nStatus;
}

void cKenmerk::ShareWaardeType(const cWaardeType* gedeeld) {
    // The shared type is borrowed, not owned: it must live as long as this attribute uses it.
    m_pEigenWaardeType.reset();
    m_pWaardeType = gedeeld;
    m_bGedeeld = true;
}

void cKenmerk::AddMember(cKenmerk* lid) {
    m_Leden.Insert(0, lid);
    m_bGroep = true;
}

} // namespace delvo3
