/*
 * Fills one array curve after curve, with room for the most rows, until Maak closes the gaps and
 * moves everything into a MeetTabel. How many curves a row names is recorded only once a short row
 * has come. Maak moves the builder's contents out, so it serves for one table.
 */
#include "plugins/templates/las/meet_tabel_bouwer.h"

#include <algorithm>
#include <utility>

MeetTabelBouwer::MeetTabelBouwer(std::vector<std::string> namen, std::size_t rijen)
    : m_Namen(std::move(namen)), m_Rijen(rijen) {
    m_Diepten.reserve(rijen);
    m_Waarden.resize(m_Namen.size() * rijen);
}

void MeetTabelBouwer::Voeg(std::int32_t diepte, const std::vector<double>& waarden) {
    const std::size_t rij = m_Diepten.size();
    const std::size_t curven = std::min(waarden.size(), m_Namen.size());
    // A row too many would land in the next curve's space, so it is dropped.
    if (rij == m_Rijen)
        return;
    m_Diepten.push_back(diepte);
    for (std::size_t curve = 0; curve < m_Namen.size(); ++curve)
        m_Waarden[curve * m_Rijen + rij] = curve < curven ? waarden[curve] : MeetTabel::ontbreekt;
    if (curven < m_Namen.size() && !m_bKorteRijen) {
        // The rows before this one were full, so they get the full count afterwards.
        m_CurvenPerRij.assign(rij, std::uint32_t(m_Namen.size()));
        m_bKorteRijen = true;
    }
    if (m_bKorteRijen)
        m_CurvenPerRij.push_back(std::uint32_t(curven));
    m_MeesteCurven = std::max(m_MeesteCurven, curven);
}

std::shared_ptr<const MeetTabel> MeetTabelBouwer::Maak() {
    const std::size_t rijen = m_Diepten.size();
    if (rijen == 0)
        return nullptr;
    // Each curve closes up to the rows there were.
    std::vector<MeetTabel::Curve> curven;
    for (std::size_t curve = 0; curve < m_MeesteCurven; ++curve) {
        // With 2 rows in room for 5, curve 1 moves from 5 to 2; copying forward works because the
        // target lies before the source.
        if (curve > 0 && rijen < m_Rijen)
            std::copy_n(m_Waarden.begin() + std::ptrdiff_t(curve * m_Rijen), rijen,
                        m_Waarden.begin() + std::ptrdiff_t(curve * rijen));
        curven.push_back({std::move(m_Namen[curve]), curve * rijen});
    }
    m_Waarden.resize(m_MeesteCurven * rijen);
    if (std::all_of(m_CurvenPerRij.begin(), m_CurvenPerRij.end(),
                    [this](std::uint32_t aantal) { return aantal == m_MeesteCurven; }))
        m_CurvenPerRij.clear();
    return std::make_shared<const MeetTabel>(std::move(m_Diepten), std::move(m_Waarden),
                                             std::move(curven), std::move(m_CurvenPerRij));
}
