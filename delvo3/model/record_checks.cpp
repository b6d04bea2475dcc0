// The checks of the borehole records against the attribute sets of their
// levels, and the reports they give.
#include "delvo3/description/description_method.h"
#include "delvo3/model/borehole.h"
#include "delvo3/model/column.h"
#include "delvo3/model/column_group.h"
#include "delvo3/model/layer.h"

namespace delvo3 {

namespace {

constexpr std::string_view kRecordScheiding = " : ";
constexpr std::string_view kRegelScheiding = " : \n";
constexpr std::string_view kSubLaagScheiding = " (SUBLAAG): ";
constexpr char kFoutReferentie = '|';
constexpr std::string_view kSubLaagVoorzet = "1 ";

// key + separator + text; "|" before a text that ended with a status.
std::string rapport(const std::string& sleutel, std::string_view scheiding,
                    const std::string& tekst, int status) {
    // The status decides, not the text: a failed check is reported even when its text is empty, as
    // "B1 : \n|" for borehole B1.
    if (status != 0) {
        return sleutel + std::string(scheiding) + kFoutReferentie + tekst;
    }
    return tekst.empty() ? std::string() : sleutel + std::string(scheiding) + tekst;
}

// Writes the key as an attribute, "NR=B1 " for code NR and key B1, so that it can be checked in
// the same form as the header data.
std::string toekenning(const std::string& code, const std::string& sleutel) {
    return code + "=" + sleutel + " ";
}

// Adds a child's whole report to the record's; false when the child ended
// with a status, which then replaces everything gathered.
bool voegKindToe(std::string& r, const std::string& sleutel, std::string_view scheiding,
                 const std::string& q, int status) {
    if (status != 0) {
        // Each level puts its own key in front, so a failed layer 2.5 in column K1 of group G
        // leaves the group as "G : K1 : 2.5 : |" and the text.
        r = sleutel + std::string(kRecordScheiding) + q;
        return false;
    }
    // The key is needed only when r is still empty: otherwise rapport or an earlier child has
    // already put it at the head, and q is added as it is.
    if (r.empty() && !q.empty()) {
        r = sleutel + std::string(scheiding) + q;
    } else {
        r += q;
    }
    return true;
}

// A child's whole report; a layer's is its own, then its sub-layer's while all is well.
std::string kindRapport(cLaag& laag) {
    std::string q = laag.CheckKopGegevens();
    if (laag.m_nStatus == 0) {
        // CheckSubLaag can overwrite m_nStatus, so it may run only after the layer's own status
        // has proved to be 0; otherwise a failure of the layer would be lost.
        q += laag.CheckSubLaag();
    }
    return q;
}
std::string kindRapport(cKolom& kolom) {
    return kolom.CheckGeheel();
}
std::string kindRapport(cKolomGroep& groep) {
    return groep.CheckGeheel();
}

// The record's own report followed by its children's, while all is well.
template <class Record> std::string geheel(Record& record, std::string_view scheiding) {
    std::string r = record.CheckKopGegevens();
    for (int k = 1; k <= record.m_Kinderen.GetCount() && record.m_nStatus == 0; ++k) {
        auto& kind = *record.m_Kinderen.GetAt(k);
        const std::string q = kindRapport(kind);
        // The child's status becomes the record's, which ends the loop here and lets the level
        // above see the failure in turn.
        record.m_nStatus = kind.m_nStatus;
        if (!voegKindToe(r, record.GetSleutel(), scheiding, q, record.m_nStatus)) {
            break;
        }
    }
    return r;
}

} // namespace

std::string cBoring::CheckKopGegevens() {
    // Without a method there is nothing to check, and m_nStatus keeps the value it had.
    if (m_pBeschrijvingsMethode == nullptr) {
        return {};
    }
    // A text set by SetGroepLedenTekst holds the members of one group attribute, so the borehole's
    // key is left out and the flag goes along to the check.
    const std::string sleutelTekst =
        m_bGroepLedenTekst ? std::string()
                           : toekenning(m_pBeschrijvingsMethode->m_sSleutel, m_sSleutel);
    const std::string t = m_pBeschrijvingsMethode->CheckKopGegevens(
        sleutelTekst, m_sKopGegevens, 1, kNiveauObject, this, m_bGroepLedenTekst);
    m_nStatus = m_pBeschrijvingsMethode->m_nStatus;
    return rapport(m_sSleutel, kRegelScheiding, t, m_nStatus);
}

std::string cKolomGroep::CheckKopGegevens() {
    if (m_pDefinitie == nullptr) {
        return {};
    }
    // The key text is empty because a group's key is not checked as an attribute; the number of
    // columns goes where a borehole or a layer passes 1.
    const std::string t = m_pDefinitie->CheckKopGegevens("", m_sKopGegevens, GetAantalKolommen(),
                                                         kNiveauKolomGroep, this, false);
    m_nStatus = m_pDefinitie->m_nStatus;
    return rapport(m_sSleutel, kRegelScheiding, t, m_nStatus);
}

std::string cKolom::CheckKopGegevens() {
    if (m_pDefinitie == nullptr) {
        return {};
    }
    const std::string t = m_pDefinitie->CheckKopGegevens("", m_sKopGegevens, GetAantalLagen(),
                                                         kNiveauKolom, this, false);
    // Columns of one group can share a definition, so its status is copied directly after the
    // check, before a check of another column can change it.
    m_nStatus = m_pDefinitie->m_nStatus;
    return rapport(m_sSleutel, kRegelScheiding, t, m_nStatus);
}

std::string cLaag::CheckKopGegevens() {
    if (m_pDefinitie == nullptr) {
        return {};
    }
    const std::string t =
        m_pDefinitie->CheckKopGegevens(toekenning(m_pDefinitie->m_sSleutel, m_sSleutel),
                                       m_sKopGegevens, 1, kNiveauLaag, this, false);
    m_nStatus = m_pDefinitie->m_nStatus;
    return rapport(m_sSleutel, kRecordScheiding, t, m_nStatus);
}

std::string cLaag::CheckSubLaag() {
    if (HeeftSubLaag() == 0 || m_pDefinitie == nullptr) {
        return {};
    }
    // A sub-layer has no key of its own: it is checked under the layer's, so code D and key 2.5
    // give "1 D=2.5 ".
    const std::string sleutelTekst =
        std::string(kSubLaagVoorzet) + toekenning(m_pDefinitie->m_sSleutel, m_sSleutel);
    const std::string t =
        m_pDefinitie->CheckKopGegevens(sleutelTekst, m_sSubLaag, 1, kNiveauSubLaag, this, false);
    m_nStatus = m_pDefinitie->m_nStatus;
    return rapport(m_sSleutel, kSubLaagScheiding, t, m_nStatus);
}

std::string cKolom::DiepteVergelijking() const {
    if (m_pGekoppeldeKolom == nullptr) {
        return {};
    }
    const double eigen = GetOnderdiepte();
    const double gekoppeld = m_pGekoppeldeKolom->GetOnderdiepte();
    // Tested before the general comparison, because 0 against 5 would also fit the "kleiner" case
    // below. Equal depths fall through to the empty text; the comparison is exact, so 3.0 against
    // 3.01 is reported.
    if (eigen == 0.0 && gekoppeld > 0.0) {
        return "Geen lagen voor " + m_sSleutel + " ingevuld.";
    }
    if (gekoppeld > eigen) {
        return "onderdiepte " + m_sSleutel + " kleiner dan onderdiepte " +
               m_pGekoppeldeKolom->GetSleutel();
    }
    if (gekoppeld < eigen) {
        return "onderdiepte " + m_sSleutel + " groter dan onderdiepte " +
               m_pGekoppeldeKolom->GetSleutel();
    }
    return {};
}

std::string cKolom::CheckKopGegevensEnDiepte() {
    return CheckKopGegevens() + DiepteVergelijking();
}

std::string cKolom::CheckGeheel() {
    // The depth line is added even after a failure in geheel. It leaves m_nStatus alone, so a
    // difference in depth shows in the text only.
    return geheel(*this, kRegelScheiding) + DiepteVergelijking();
}

std::string cKolomGroep::CheckGeheel() {
    return geheel(*this, kRegelScheiding);
}

std::string cBoring::CheckGeheel() {
    // With this separator the borehole's key shares a line with the first group's report, as in
    // "B1 : BOVEN : ", where groups and columns start a new line after their key.
    return geheel(*this, kRecordScheiding);
}

} // namespace delvo3
