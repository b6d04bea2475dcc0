/*
 * Holds the logic behind two property dialogs for a layer column, without any widgets: a dialog
 * fills m_Staat and calls the method that belongs to the action. KolomEigenschappen writes changes
 * to a layer straight to the live layers, so it records their values at the start for Annuleer(),
 * while most column-wide fields wait in m_Staat for Ok(). LaagEigenschappen edits a single layer
 * and changes nothing before its Ok().
 */
#include "plugins/columns/layers/lagen_dialoog.h"

#include "framework/kolom_data.h"
#include "plugins/columns/common/rorudoz_sleutel.h"
#include "plugins/columns/layers/lagen_kolom_weergave.h"

#include <algorithm>
#include <cstdlib>

namespace lagen_dialoog {

// The starting values are taken before any edit and are tied to layer pointers, so the column must
// keep the same layer objects while this object is in use.
KolomEigenschappen::KolomEigenschappen(kzlClass_LagenKolomWeergave& kolom)
    : m_Kolom(kolom), m_bBeginGrensElkeLaag(kolom.GetGrensElkeLaag()) {
    for (kzlClass_LaagWeergave* laag : kolom.GetLagen())
        m_Begin.emplace_back(laag, LaagWaarden{laag->GetEenheidNaam(),
                                               laag->GetGemetenEenheidNaam(), laag->GetSleutel(),
                                               laag->GetGemetenSleutel(), laag->GetSleutelBoven(),
                                               laag->GetWeergavePatroon(), laag->IsZichtbaar(),
                                               laag->GetGrenslijn(), laag->GetToonPatroon()});
    m_Staat.grensElkeLaag = kolom.GetGrensElkeLaag();
    m_Staat.toonKop = kolom.GetToonKop();
    m_Staat.verbergen = !kolom.GetLagenZichtbaar();
    m_Staat.volgnummers = kolom.GetVolgnummers();
    m_Staat.kopTekst = kolom.GetKolomData() ? kolom.GetKolomData()->GetKolomKopTekst() : "";
    // The two texts cross over: kenmerkCodes belongs to EigenTekst2 and eigenTekst to EigenTekst1.
    // Ok() writes them back by the same pairing.
    m_Staat.kenmerkCodes = kolom.GetKop().GetEigenTekst2();
    m_Staat.eigenTekst = kolom.GetKop().GetEigenTekst1();
    if (kolom.GetLagen().IsEmpty())
        return;
    // selectie, m_pLaag and m_pVolgende belong together and are set as a group, here and in
    // KiesLaag().
    m_Staat.selectie = 0;
    m_pLaag = kolom.GetLagen().GetAt(0);
    m_pVolgende = kolom.Volgende(m_pLaag);
    ToonLaag();
}

// Keeps the order of GetLagen(), so a row number is the index that KiesLaag() expects. The text is
// built from the live layers, so a name set by ZetEenheid() appears at the next call.
std::vector<std::string> KolomEigenschappen::Regels() const {
    std::vector<std::string> regels;
    for (const kzlClass_LaagWeergave* laag : m_Kolom.GetLagen())
        regels.push_back(std::to_string(laag->GetCode()) + " (" +
                         std::to_string(laag->GetNiveau()) + ") - " + laag->GetEenheidNaam());
    return regels;
}

bool KolomEigenschappen::LaagKnoppenActief() const {
    return !m_Kolom.GetLagen().IsEmpty();
}

// Without a chosen layer the fields keep the values of the former one; PasLaagToe() then writes
// nothing, as it tests the same pointer.
void KolomEigenschappen::ToonLaag() {
    if (!m_pLaag)
        return;
    m_Staat.data = m_pLaag->GetGemetenTekst();
    m_Staat.gemetenDikte = std::to_string(m_pLaag->GetGemetenDikte());
    m_Staat.eenheid = m_pLaag->GetEenheidNaam();
    m_Staat.dikte = std::to_string(m_pLaag->GetDikte());
    m_Staat.laagGrens = m_pLaag->GetGrenslijn();
    m_Staat.laagPatroon = m_pLaag->GetToonPatroon();
    m_Staat.laagVerbergen = !m_pLaag->IsZichtbaar();
}

// Writes just the name and the boundary line; visibility and pattern were already written by their
// own handlers. The flag true is the one Annuleer() uses to put back the measured name.
void KolomEigenschappen::PasLaagToe() {
    if (!m_pLaag)
        return;
    m_pLaag->SetEenheidNaam(m_Staat.eenheid, true);
    m_pLaag->SetGrenslijn(m_Staat.laagGrens);
}

void KolomEigenschappen::GrensElkeLaag() {
    m_bGewijzigd = true;
    m_Kolom.SetGrensElkeLaag(m_Staat.grensElkeLaag);
    // With the setting on, every layer gets a line. With it off, a line remains where the key
    // above differs from the layer's unit name: ZAND above KLEI keeps it, KLEI above KLEI loses
    // it. Lines chosen per layer are overwritten either way.
    for (kzlClass_LaagWeergave* laag : m_Kolom.GetLagen())
        laag->SetGrenslijn(m_Staat.grensElkeLaag ||
                           laag->GetSleutelBoven() != laag->GetEenheidNaam());
    // Without this, PasLaagToe() would later write the old check mark over the line just set.
    if (m_pLaag)
        m_Staat.laagGrens = m_pLaag->GetGrenslijn();
}

// The column flags themselves stay in m_Staat; marking the change is what makes Ok() write them.
void KolomEigenschappen::KolomVlag() {
    m_bGewijzigd = true;
}

void KolomEigenschappen::LaagVerbergen() {
    m_bGewijzigd = true;
    if (m_pLaag)
        m_pLaag->SetZichtbaar(!m_Staat.laagVerbergen);
}

void KolomEigenschappen::LaagGrens() {
    m_bGewijzigd = true;
    if (m_pLaag)
        m_pLaag->SetGrenslijn(m_Staat.laagGrens);
}

void KolomEigenschappen::LaagPatroon() {
    m_bGewijzigd = true;
    if (m_pLaag)
        m_pLaag->SetToonPatroon(m_Staat.laagPatroon);
}

void KolomEigenschappen::KiesLaag(int index) {
    m_bGewijzigd = true;
    // Must come before m_pLaag changes, as the fields still hold the input for the former layer.
    PasLaagToe();
    const auto& lagen = m_Kolom.GetLagen();
    // Any index outside the list becomes -1: with three layers, 2 is kept and 3 gives no choice.
    // Volgende() is then called with null.
    m_Staat.selectie = index >= 0 && std::size_t(index) < lagen.GetCount() ? index : -1;
    m_pLaag = m_Staat.selectie >= 0 ? lagen.GetAt(std::size_t(index)) : nullptr;
    m_pVolgende = m_Kolom.Volgende(m_pLaag);
    ToonLaag();
}

// Gives the layer another unit and lets key, pattern and the neighbour's view of it follow. A
// direct layer uses the unit name itself as key; otherwise the key is looked up through the
// engine's rorudoz, and is empty when there is none.
void KolomEigenschappen::ZetEenheid() {
    m_bGewijzigd = true;
    if (!m_pLaag)
        return;
    m_pLaag->SetEenheidNaam(m_Staat.eenheid, false);
    std::string sleutel = m_Staat.eenheid;
    if (!m_pLaag->IsDirect()) {
        const kzlClass_Rorudoz* rorudoz =
            m_Kolom.GetEngine() ? GetEngineRorudoz(*m_Kolom.GetEngine()) : nullptr;
        sleutel = rorudoz ? ZoekSleutelBijEenheid(*rorudoz, m_Staat.eenheid) : std::string();
    }
    m_pLaag->SetSleutel(sleutel, false);
    m_pLaag->SetWeergavePatroon(m_Kolom.ZoekPatroon(sleutel, m_pLaag->IsDirect()));
    // The next layer keeps a copy of the key above it, which GrensElkeLaag() compares; it would
    // otherwise still refer to the old unit.
    if (m_pVolgende)
        m_pVolgende->SetSleutelBoven(sleutel);
}

void KolomEigenschappen::Ok() {
    if (!m_bGewijzigd)
        return;
    m_Kolom.SetGrensElkeLaag(m_Staat.grensElkeLaag);
    m_Kolom.SetLagenZichtbaar(!m_Staat.verbergen);
    m_Kolom.SetToonKop(m_Staat.toonKop);
    m_Kolom.SetVolgnummers(m_Staat.volgnummers);
    m_Kolom.GetKop().SetEigenTekst1(m_Staat.eigenTekst);
    m_Kolom.GetKop().SetEigenTekst2(m_Staat.kenmerkCodes);
    // Only the layer chosen last still has pending input, since KiesLaag() stored that of the
    // earlier ones.
    PasLaagToe();
}

// Of the column-wide settings only grensElkeLaag is put back, because the others are not written
// before Ok().
void KolomEigenschappen::Annuleer() {
    m_Kolom.SetGrensElkeLaag(m_bBeginGrensElkeLaag);
    for (const auto& [laag, waarden] : m_Begin) {
        // The measured value goes first and the current value last, so the current one stands
        // whatever the first call sets. The keys follow the same order.
        laag->SetEenheidNaam(waarden.gemetenEenheid, true);
        laag->SetEenheidNaam(waarden.eenheid, false);
        laag->SetSleutel(waarden.gemetenSleutel, true);
        laag->SetSleutel(waarden.sleutel, false);
        laag->SetSleutelBoven(waarden.sleutelBoven);
        laag->SetWeergavePatroon(waarden.patroon);
        laag->SetZichtbaar(waarden.zichtbaar);
        laag->SetGrenslijn(waarden.grens);
        laag->SetToonPatroon(waarden.toonPatroon);
    }
    // m_Staat still holds the discarded input; clearing the flag keeps a later Ok() from writing
    // it.
    m_bGewijzigd = false;
}

namespace {

// Heights run downwards to lower values, so bottom minus top is negative: top -200 and bottom -500
// give 300.
int GetekendeHoogte(const kzlClass_LaagWeergave& laag) {
    const platform::Rect& rect = laag.getBoundRect();
    return std::abs(rect.bottom - rect.top);
}

} // namespace

// The clamped height is kept as shown, so that Ok() can tell an edited height from one that was
// merely limited: a layer drawn 2500 high starts at the upper limit and stays 2500 if that is left
// alone.
LaagEigenschappen::LaagEigenschappen(kzlClass_LaagWeergave& laag, kzlClass_LaagWeergave* volgende)
    : m_Laag(laag), m_pVolgende(volgende),
      m_GetoondeHoogte(std::clamp(GetekendeHoogte(laag), kleinsteHoogte, grootsteHoogte)) {
    m_Staat.tekst = laag.GetTekst();
    m_Staat.dikte = std::to_string(laag.GetDikte());
    m_Staat.sleutel = laag.GetSleutel();
    m_Staat.hoogte = m_GetoondeHoogte;
    m_Staat.grens = laag.GetGrenslijn();
    m_Staat.patroon = laag.GetToonPatroon();
    m_Staat.verbergen = !laag.IsZichtbaar();
}

void LaagEigenschappen::Ok() {
    m_Laag.SetZichtbaar(!m_Staat.verbergen);
    m_Laag.SetGrenslijn(m_Staat.grens);
    m_Laag.SetToonPatroon(m_Staat.patroon);
    // The spin holds at most 1000: an untouched spin keeps a taller layer as it is.
    if (m_Staat.hoogte != m_GetoondeHoogte) {
        platform::Rect rect = m_Laag.getBoundRect();
        // The top stays in place and the bottom moves: top -200 with height 300 gives bottom -500.
        rect.bottom = rect.top - m_Staat.hoogte;
        m_Laag.setBoundRect(rect);
        if (m_pVolgende) {
            platform::Rect volgende = m_pVolgende->getBoundRect();
            // The next layer closes up to the new edge but keeps its own bottom, so it takes up
            // the difference and the layers below it do not move.
            volgende.top = rect.bottom;
            m_pVolgende->setBoundRect(volgende);
        }
    }
    m_Laag.SetSleutel(m_Staat.sleutel, true);
}

} // namespace lagen_dialoog
