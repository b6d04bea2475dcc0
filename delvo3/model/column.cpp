/*
 * Finds the layers of a column by key, position or neighbour, and gives access to the
 * m_sKopGegevens of related records. Positions run from 1, and 0 stands for a layer that is not in
 * this column. Neighbours and the first and last layer go through the range check of GetLaag, so
 * an empty column gives null.
 */
#include "delvo3/model/column.h"

#include "delvo3/description/attribute_set.h"
#include "delvo3/model/borehole.h"
#include "delvo3/model/column_group.h"
#include "delvo3/model/layer.h"

#include <algorithm>

namespace delvo3 {

namespace {

// Without a comma, find gives npos and the whole key is kept; "LITH,VELD" becomes "LITH".
std::string totEersteKomma(const std::string& sleutel) {
    return sleutel.substr(0, sleutel.find(','));
}

} // namespace

// The quote flag reads m_sSleutel, so the header must keep declaring the key before the flag.
cKolom::cKolom(const std::string& sleutel, cKolomKenmerken* definitie, cKolomGroep* groep)
    : m_pDefinitie(definitie), m_sSleutel(totEersteKomma(sleutel)),
      m_bQuoteSleutel(IsQuoteSleutel(m_sSleutel)), m_pKolomGroep(groep) {}

cKolom::~cKolom() = default;

cLaag* cKolom::FindLaag(const std::string& sleutel) const {
    for (int k = 1; k <= m_Kinderen.GetCount(); ++k) {
        cLaag* laag = m_Kinderen.GetAt(k);
        if (laag->GetSleutel() == sleutel) {
            return laag;
        }
    }
    return nullptr;
}

int cKolom::IsUniekeLaagSleutel(const std::string& sleutel) const {
    return FindLaag(sleutel) == nullptr ? 1 : 0;
}

cLaag* cKolom::GetLaag(int positie) const {
    return positie >= 1 && positie <= GetAantalLagen() ? m_Kinderen.GetAt(positie) : nullptr;
}

int cKolom::PositieVan(const cLaag* laag) const {
    for (int k = 1; k <= m_Kinderen.GetCount(); ++k) {
        if (m_Kinderen.GetAt(k) == laag) {
            return k;
        }
    }
    return 0;
}

cLaag* cKolom::GetVorigeLaag(const cLaag* laag) const {
    const int positie = PositieVan(laag);
    return positie > 1 ? GetLaag(positie - 1) : nullptr;
}

// Position 0 has to be refused here, since 0 + 1 would give the first layer. After the last layer
// the position is out of range and GetLaag gives null.
cLaag* cKolom::GetVolgendeLaag(const cLaag* laag) const {
    const int positie = PositieVan(laag);
    return positie >= 1 ? GetLaag(positie + 1) : nullptr;
}

// Looks at every layer, so their order does not matter: depths 1.5, 3.0 and 2.0 give 3.0.
double cKolom::GetOnderdiepte() const {
    double diepste = 0.0;
    for (int k = 1; k <= m_Kinderen.GetCount(); ++k) {
        diepste = std::max(diepste, DiepteVanSleutel(m_Kinderen.GetAt(k)->GetSleutel()));
    }
    return diepste;
}

// The result points into the record itself, so it is valid only while that record lives.
const std::string* cKolom::GetRefKopGegevens(int ref, int /*niveau*/) const {
    const cLaag* laag = nullptr;
    switch (ref) {
    case kRefObject:
        return m_pKolomGroep != nullptr && m_pKolomGroep->GetBoring() != nullptr
                   ? &m_pKolomGroep->GetBoring()->m_sKopGegevens
                   : nullptr;
    case kRefKolomGroep:
        return m_pKolomGroep != nullptr ? &m_pKolomGroep->m_sKopGegevens : nullptr;
    case kRefEersteLaag:
        laag = GetEersteLaag();
        break;
    case kRefLaatsteLaag:
        laag = GetLaatsteLaag();
        break;
    default:
        break;
    }
    return laag != nullptr ? &laag->m_sKopGegevens : nullptr;
}

} // namespace delvo3
