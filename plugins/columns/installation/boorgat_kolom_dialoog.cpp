/*
 * Keeps the state of the column's dialog and passes edits on to the column. Entries for the
 * backfill and the tubes are built first, then one entry is chosen, then one of its layers; each
 * step refills the lists below it. The shown layer is edited through a copy that goes back to the
 * layer before another one is shown. Hiding the column and showing its header wait for Ok, whereas
 * boundary lines, tube flags and tube order reach the column at once. The entries and the shown
 * layer are plain pointers into the column, so they must be rebuilt when the tube order changes.
 */
#include "plugins/columns/installation/boorgat_kolom_dialoog.h"

#include "framework/framework_messages.h"
#include "framework/kolom_data.h"
#include "plugins/columns/common/rorudoz_sleutel.h"
#include "plugins/columns/installation/boorgat_inrichting_kolom_weergave.h"
#include "plugins/columns/installation/boorgat_patroon.h"
#include "talvenor/document/rorudoz.h"
#include "talvenor/document/rorudoz_engine.h"

BoorgatKolomDialoog::BoorgatKolomDialoog(kzlClass_BoorgatInrichtingKolomWeergave& kolom)
    : m_Kolom(kolom), m_bVerbergen(!kolom.IsZichtbaar()), m_bGrenslijnen(kolom.GetGrenslijnen()),
      m_bKopGegevens(kolom.GetToonKop()) {
    VulKolommen(true);
    KiesKolom(0);
}

// Leaves the chosen position alone, so a caller must choose an entry afterwards to bring the layer
// list and the shown layer in line with the new entries.
void BoorgatKolomDialoog::VulKolommen(bool melden) {
    m_Ingangen.clear();
    m_KolomRegels.clear();
    if (kzlClass_RorudozEngine* omstorting = m_Kolom.GetOmstortingEngine())
        m_Ingangen.push_back(
            {m_Kolom.GetOmstorting(), omstorting->GetKolomData(), omstorting, true});
    const auto& engines = m_Kolom.GetBuisEngines();
    const auto& buizen = m_Kolom.GetBuizen();
    // Tubes and engines are paired by position, so pairing stops at the shorter list: 3 engines
    // with 2 tubes give 2 tube entries, and a message when melden is set.
    const std::size_t aantal = std::min(engines.GetCount(), buizen.GetCount());
    for (std::size_t i = 0; i < aantal; ++i)
        m_Ingangen.push_back(
            {buizen.GetAt(i), engines.GetAt(i)->GetKolomData(), engines.GetAt(i), false});
    for (const Ingang& ingang : m_Ingangen)
        m_KolomRegels.push_back(ingang.data ? ingang.data->GetNaam() : std::string());
    if (melden && engines.GetCount() != buizen.GetCount())
        ShowFrameworkMessage(m_Kolom.GetFrameworkServices(), "Boorgatinrichting: Corrupte data!");
}

void BoorgatKolomDialoog::ZetVerbergen(bool aan) {
    m_bVerbergen = aan;
    m_bGewijzigd = true;
}

void BoorgatKolomDialoog::ZetKopGegevens(bool aan) {
    m_bKopGegevens = aan;
    m_bGewijzigd = true;
}

// The column may change the shown layer's own line here, so the copy is read again; otherwise a
// later PasLaagToe would write the old value back.
void BoorgatKolomDialoog::ZetGrenslijnen(bool aan) {
    m_bGrenslijnen = aan;
    m_Kolom.PasGrenslijnenToe(aan);
    m_bGewijzigd = true;
    if (m_pLaag)
        m_LaagStaat.grenslijn = m_pLaag->GetGrenslijn();
}

// A position out of range, as with an empty list, clears the layers and drops the copy without
// writing it back. A valid one goes through KiesLaag, which first saves the copy to the previous
// entry's layer, still held in m_pLaag.
void BoorgatKolomDialoog::KiesKolom(int positie) {
    if (positie < 0 || positie >= int(m_Ingangen.size())) {
        m_GekozenKolom = -1;
        m_LaagRegels.clear();
        ToonLaag(-1);
        return;
    }
    m_GekozenKolom = positie;
    VulLagen();
    KiesLaag(0);
}

bool BoorgatKolomDialoog::IsBuisGekozen() const {
    return m_GekozenKolom >= 0 && !m_Ingangen[std::size_t(m_GekozenKolom)].omstorting;
}

// Turns an entry position into an index in the column's tube list. With a backfill entry in front,
// entry 3 is tube 2; without it, entry 3 is tube 3.
int BoorgatKolomDialoog::BuisPositie() const {
    return m_GekozenKolom - (m_Kolom.GetOmstortingEngine() ? 1 : 0);
}

std::string BoorgatKolomDialoog::GetKopgegevens() const {
    if (m_GekozenKolom < 0)
        return {};
    const kzlClass_KolomData* data = m_Ingangen[std::size_t(m_GekozenKolom)].data;
    return data ? data->GetKolomKopTekst() : std::string();
}

bool BoorgatKolomDialoog::GetBuisVerborgen() const {
    return IsBuisGekozen() && !m_Ingangen[std::size_t(m_GekozenKolom)].kolom->IsZichtbaar();
}

bool BoorgatKolomDialoog::GetBuisGrenslijn() const {
    return IsBuisGekozen() && m_Ingangen[std::size_t(m_GekozenKolom)].kolom->GetGrenslijn();
}

void BoorgatKolomDialoog::ZetBuisVerborgen(bool aan) {
    m_bGewijzigd = true;
    if (IsBuisGekozen())
        m_Ingangen[std::size_t(m_GekozenKolom)].kolom->SetZichtbaar(!aan);
}

void BoorgatKolomDialoog::ZetBuisGrenslijn(bool aan) {
    m_bGewijzigd = true;
    if (IsBuisGekozen())
        m_Ingangen[std::size_t(m_GekozenKolom)].kolom->SetGrenslijn(aan);
}

void BoorgatKolomDialoog::Omhoog() {
    m_bGewijzigd = true;
    if (!IsBuisGekozen() || BuisPositie() == 0)
        return;
    // The entries follow the tube order, so they are rebuilt before the selection moves along with
    // the tube. KiesKolom still writes to the previously shown layer, which therefore has to
    // survive the move.
    if (m_Kolom.VerplaatsBuis(std::size_t(BuisPositie()), true)) {
        VulKolommen(false);
        KiesKolom(m_GekozenKolom - 1);
    }
}

void BoorgatKolomDialoog::Omlaag() {
    m_bGewijzigd = true;
    // Tubes come last in the list, so the last entry cannot go down: with 4 entries, position 3
    // stops here.
    if (!IsBuisGekozen() || m_GekozenKolom + 1 >= int(m_Ingangen.size()))
        return;
    if (m_Kolom.VerplaatsBuis(std::size_t(BuisPositie()), false)) {
        VulKolommen(false);
        KiesKolom(m_GekozenKolom + 1);
    }
}

// Needs a chosen entry, since it indexes without checking. An entry without a column, such as a
// backfill engine whose layers are not built, gives an empty list.
void BoorgatKolomDialoog::VulLagen() {
    m_LaagRegels.clear();
    const kzlClass_BuisKolom* kolom = m_Ingangen[std::size_t(m_GekozenKolom)].kolom;
    if (!kolom)
        return;
    for (const kzlClass_BoorgatLaagWeergave* laag : kolom->GetLagen())
        m_LaagRegels.push_back(std::to_string(laag->GetCode()) + " (" +
                               std::to_string(laag->GetNiveau()) + ")" + " - " +
                               laag->GetEenheidNaam() + " (" + laag->GetSleutel() + ")");
}

// Gives null for any position outside the chosen entry's layers, which lets callers ask for the
// layer after the last one.
kzlClass_BoorgatLaagWeergave* BoorgatKolomDialoog::LaagOp(int positie) const {
    if (m_GekozenKolom < 0 || positie < 0)
        return nullptr;
    const kzlClass_BuisKolom* kolom = m_Ingangen[std::size_t(m_GekozenKolom)].kolom;
    if (!kolom || positie >= int(kolom->GetLagen().GetCount()))
        return nullptr;
    return kolom->GetLagen().GetAt(std::size_t(positie));
}

void BoorgatKolomDialoog::KiesLaag(int positie) {
    PasLaagToe();
    ToonLaag(positie);
}

// Overwrites the copy without saving it; KiesLaag is the route that saves first. Without a layer
// the copy falls back to its defaults and the position to -1.
void BoorgatKolomDialoog::ToonLaag(int positie) {
    m_pLaag = LaagOp(positie);
    m_GekozenLaag = m_pLaag ? positie : -1;
    m_LaagStaat = {};
    if (!m_pLaag)
        return;
    m_LaagStaat.kenmerken = m_pLaag->GetGemetenTekst();
    m_LaagStaat.gemetenDikte = m_pLaag->GetGemetenDikte();
    m_LaagStaat.eenheid = m_pLaag->GetEenheidNaam();
    m_LaagStaat.dikte = m_pLaag->GetDikte();
    m_LaagStaat.grenslijn = m_pLaag->GetGrenslijn();
    m_LaagStaat.toonPatroon = m_pLaag->GetToonPatroon();
    m_LaagStaat.verbergen = !m_pLaag->IsZichtbaar();
}

// Writes back just the unit name and the boundary line; the pattern and visibility setters have
// already changed the layer themselves.
void BoorgatKolomDialoog::PasLaagToe() {
    if (!m_pLaag)
        return;
    m_pLaag->SetEenheidNaam(m_LaagStaat.eenheid, true);
    m_pLaag->SetGrenslijn(m_LaagStaat.grenslijn);
}

bool BoorgatKolomDialoog::IsLaagBewerkbaar() const {
    return !m_Kolom.GetBuizen().IsEmpty();
}

void BoorgatKolomDialoog::ZetLaagVerbergen(bool aan) {
    m_bGewijzigd = true;
    m_LaagStaat.verbergen = aan;
    if (m_pLaag)
        m_pLaag->SetZichtbaar(!aan);
}

void BoorgatKolomDialoog::ZetLaagPatroon(bool aan) {
    m_bGewijzigd = true;
    m_LaagStaat.toonPatroon = aan;
    if (m_pLaag)
        m_pLaag->SetToonPatroon(aan);
}

void BoorgatKolomDialoog::ZetLaagGrenslijn(bool aan) {
    m_bGewijzigd = true;
    m_LaagStaat.grenslijn = aan;
    if (m_pLaag)
        m_pLaag->SetGrenslijn(aan);
}

void BoorgatKolomDialoog::Zet() {
    m_bGewijzigd = true;
    if (!m_pLaag)
        return;
    // The legend of the first tube; a column of backfill alone has only the backfill's.
    const auto& engines = m_Kolom.GetBuisEngines();
    // The first tube's legend serves whichever entry is chosen, the backfill included. Indexing is
    // valid because a shown layer implies a chosen entry.
    const kzlClass_RorudozEngine* engine =
        engines.IsEmpty() ? m_Ingangen[std::size_t(m_GekozenKolom)].engine : engines.GetAt(0);
    const kzlClass_Rorudoz* rorudoz = engine ? GetEngineRorudoz(*engine) : nullptr;
    // The key stays empty when there is no engine or no legend behind it.
    const std::string sleutel =
        rorudoz ? rorudoz->ZoekSleutelBijEenheid(m_LaagStaat.eenheid) : std::string();
    m_pLaag->SetEenheidNaam(m_LaagStaat.eenheid, false);
    m_pLaag->SetSleutel(sleutel, false);
    m_pLaag->SetWeergavePatroon(engine ? BoorgatPatroon(*engine, sleutel) : nullptr);
    // The next layer keeps the key of the one above it, so it must follow the change; the last
    // layer has no next one.
    if (kzlClass_BoorgatLaagWeergave* volgende = LaagOp(m_GekozenLaag + 1))
        volgende->SetSleutelBoven(sleutel);
    const int positie = m_GekozenLaag;
    // The rows contain the unit name and key, so they are built again, and the layer is read back
    // into the copy.
    VulLagen();
    ToonLaag(positie);
}

void BoorgatKolomDialoog::Ok() {
    if (!m_bGewijzigd)
        return;
    // The column's lines go first because they can change every segment; the shown layer's own
    // boundary value is written after them and so prevails. Laying out comes last, with all flags
    // in place, and without asking the legend again.
    m_Kolom.PasGrenslijnenToe(m_bGrenslijnen);
    m_Kolom.SetZichtbaar(!m_bVerbergen);
    m_Kolom.SetToonKop(m_bKopGegevens);
    PasLaagToe();
    m_Kolom.Herschik(false);
}
