/*
 * Collects the edits made in the dialog and replays them on the column later. An edit goes both
 * into an overlay map, which the getters consult before the column, and into a queue of functions
 * that PasToe runs. Both store the row index, so the column's entries must keep their positions
 * until then.
 */
#include "plugins/columns/bars_symbols_dialogs/laag_keuze.h"

LaagEigenschappenKolom::~LaagEigenschappenKolom() = default;

LaagKeuze::LaagKeuze(LaagEigenschappenKolom& kolom, bool gewijzigd)
    : m_Kolom(kolom), m_bGewijzigd(gewijzigd) {
    if (HeeftLagen())
        m_Gekozen = 0;
}

std::vector<std::string> LaagKeuze::LijstTeksten() const {
    std::vector<std::string> teksten;
    for (std::size_t n = 0; n < m_Kolom.AantalLagen(); ++n)
        teksten.push_back(m_Kolom.LijstTekst(n, EenheidNaam(n)));
    return teksten;
}

std::string LaagKeuze::Data() const {
    return m_Gekozen ? m_Kolom.GemetenTekst(*m_Gekozen) : std::string();
}

std::string LaagKeuze::EenheidNaam(std::size_t laag) const {
    const auto naam = m_Namen.find(laag);
    return naam != m_Namen.end() ? naam->second : m_Kolom.EenheidNaam(laag);
}

std::string LaagKeuze::EenheidNaam() const {
    return m_Gekozen ? EenheidNaam(*m_Gekozen) : std::string();
}

bool LaagKeuze::IsVerborgen() const {
    if (!m_Gekozen)
        return false;
    const auto zichtbaar = m_Zichtbaar.find(*m_Gekozen);
    return !(zichtbaar != m_Zichtbaar.end() ? zichtbaar->second : m_Kolom.IsZichtbaar(*m_Gekozen));
}

void LaagKeuze::BewaarNaam(const std::string& getypt) {
    if (!m_Gekozen)
        return;
    m_Namen[*m_Gekozen] = getypt;
    // Index and text are copied, as the selection may have moved on when this runs.
    m_Bewerkingen.push_back([laag = *m_Gekozen, getypt](LaagEigenschappenKolom& kolom) {
        kolom.PasEenheidNaamToe(laag, getypt);
    });
}

void LaagKeuze::Kies(std::optional<std::size_t> rij, const std::string& getypt) {
    m_bGewijzigd = true;
    // Must come before the new selection, or the old entry's text would land on the new one.
    BewaarNaam(getypt);
    // With 2 entries, row 2 is out of range and selects nothing.
    m_Gekozen = rij && *rij < m_Kolom.AantalLagen() ? rij : std::nullopt;
}

void LaagKeuze::Zet(const std::string& getypt) {
    m_bGewijzigd = true;
    if (!m_Gekozen)
        return;
    m_Namen[*m_Gekozen] = getypt;
    m_Bewerkingen.push_back(
        [laag = *m_Gekozen, getypt](LaagEigenschappenKolom& kolom) { kolom.Zet(laag, getypt); });
}

void LaagKeuze::Verberg(bool verborgen) {
    m_bGewijzigd = true;
    if (!m_Gekozen)
        return;
    m_Zichtbaar[*m_Gekozen] = !verborgen;
    m_Bewerkingen.push_back([laag = *m_Gekozen, verborgen](LaagEigenschappenKolom& kolom) {
        kolom.SetZichtbaar(laag, !verborgen);
    });
}

void LaagKeuze::PasToe(const std::string& getypt) {
    // Queued behind the earlier edits, so the typed name is applied last.
    BewaarNaam(getypt);
    for (const auto& bewerking : m_Bewerkingen)
        bewerking(m_Kolom);
    // Emptied so that a second PasToe does not replay these edits.
    m_Bewerkingen.clear();
    m_Namen.clear();
    m_Zichtbaar.clear();
}
