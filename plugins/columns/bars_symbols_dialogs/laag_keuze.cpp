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
        teksten.push_back(m_Kolom.LijstTekst(n));
    return teksten;
}

std::string LaagKeuze::Data() const {
    return m_Gekozen ? m_Kolom.GemetenTekst(*m_Gekozen) : std::string();
}

std::string LaagKeuze::EenheidNaam() const {
    return m_Gekozen ? m_Kolom.EenheidNaam(*m_Gekozen) : std::string();
}

bool LaagKeuze::IsVerborgen() const {
    return m_Gekozen && !m_Kolom.IsZichtbaar(*m_Gekozen);
}

void LaagKeuze::Kies(std::optional<std::size_t> rij, const std::string& getypt) {
    m_bGewijzigd = true;
    PasToe(getypt);
    m_Gekozen = rij && *rij < m_Kolom.AantalLagen() ? rij : std::nullopt;
}

void LaagKeuze::Zet(const std::string& getypt) {
    m_bGewijzigd = true;
    if (m_Gekozen)
        m_Kolom.Zet(*m_Gekozen, getypt);
}

void LaagKeuze::Verberg(bool verborgen) {
    m_bGewijzigd = true;
    if (m_Gekozen)
        m_Kolom.SetZichtbaar(*m_Gekozen, !verborgen);
}

void LaagKeuze::PasToe(const std::string& getypt) {
    if (m_Gekozen)
        m_Kolom.PasEenheidNaamToe(*m_Gekozen, getypt);
}
