/*
 * Fills a borehole with the column groups that its description method defines and points their
 * columns at the columns they refer to. The constructor creates the groups first and links them
 * afterwards, through a lookup by key that takes the first match. List positions count from 1.
 * Missing definitions and failed links show in the ok flag and the status.
 */
#include "delvo3/model/borehole.h"

#include "delvo3/description/description_method.h"
#include "delvo3/model/column.h"
#include "delvo3/model/column_group.h"
#include "delvo3/model/record_status.h"

#include <memory>
#include <new>

namespace delvo3 {

bool IsQuoteSleutel(const std::string& sleutel) {
    return !sleutel.empty() && sleutel.front() == '\'';
}

// The quote flag is read from the parameter before the key is moved out of it. Members initialise
// in the order the header declares them, so m_bQuoteSleutel must stay ahead of m_sSleutel there.
cBoring::cBoring(std::string sleutel, cBeschrijvingsMethode* methode, Opbouw opbouw)
    : m_pBeschrijvingsMethode(methode), m_bQuoteSleutel(IsQuoteSleutel(sleutel)),
      m_sSleutel(std::move(sleutel)) {
    if (opbouw == Opbouw::Leeg || methode == nullptr) {
        return;
    }
    for (int index = 1; index <= methode->m_KolomGroepen.GetCount(); ++index) {
        const std::string naam = methode->GetKolomGroepNaam(index);
        cKolomGroepKenmerken* definitie = methode->FindKolomGroep(naam);
        if (definitie == nullptr) {
            m_bOk = false;
            continue;
        }
        if (definitie->m_bRepeterend) {
            continue;
        }
        std::unique_ptr<cKolomGroep> groep;
        try {
            groep = std::make_unique<cKolomGroep>(naam, definitie, this);
        } catch (const std::bad_alloc&) {
            m_bOk = false;
            continue;
        }
        if (groep->m_bOk) {
            AddKolomGroep(groep.release());
        } else {
            m_nStatus = groep->m_nStatus;
        }
    }
    // Linking waits until the groups are in, since a definition may name a group that comes later
    // in the list.
    KoppelKolommen();
    if (m_nStatus != 0) {
        m_bOk = false;
    }
}

cBoring::~cBoring() = default;

cKolomGroep* cBoring::FindKolomGroep(const std::string& sleutel) const {
    for (int k = 1; k <= m_Kinderen.GetCount(); ++k) {
        cKolomGroep* groep = m_Kinderen.GetAt(k);
        if (groep->GetSleutel() == sleutel) {
            return groep;
        }
    }
    return nullptr;
}

void cBoring::KoppelKolommen() {
    for (int k = 1; k <= m_Kinderen.GetCount(); ++k) {
        cKolomGroep* groep = m_Kinderen.GetAt(k);
        const cKolomGroepKenmerken* definitie = groep->GetDefinitie();
        if (definitie == nullptr || definitie->m_sKoppelNaam.empty()) {
            continue;
        }
        const cKolomGroep* doel = FindKolomGroep(definitie->m_sKoppelNaam);
        // Exactly one column is required: with 0 or 2 of them the status is set, this group's
        // links stay as they were and the loop goes on.
        if (doel == nullptr || doel->GetAantalKolommen() != 1) {
            m_nStatus = kGeenGekoppeldeKolom;
            continue;
        }
        for (int j = 1; j <= groep->GetAantalKolommen(); ++j) {
            groep->GetKolom(j)->SetGekoppeldeKolom(doel->GetKolom(1));
        }
    }
}

const std::string* cBoring::GetRefKopGegevens(int /*ref*/, int /*niveau*/) const {
    return nullptr;
}

} // namespace delvo3
