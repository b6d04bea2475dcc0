/*
 * Answers how far along the profile line a place lies and how much record width is passed before
 * it, from running sums that grow as records are frozen. The constructor sums the metres between
 * locations once; Bevries only marks records as finished, and the next lookup that needs them
 * extends the sums. Past the stored part a lookup walks the remaining records afresh and keeps
 * nothing of that, since they may still change.
 */
#include "talvenor/document/posities_langs_lijn.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "talvenor/document/locatie_record.h"
#include "talvenor/document/profiel_locatie.h"

namespace {

// Division cuts towards zero, so -999 to 999 is all metre 0 and 1999 is metre 1.
std::int32_t Metres(std::int32_t duizendsten) {
    return duizendsten / 1000;
}

// Packs both metre values into one key, x in the upper half. The unsigned cast keeps a negative y
// from filling x's half with sign bits.
std::int64_t Plek(std::int32_t x, std::int32_t y) {
    return (std::int64_t(Metres(x)) << 32) | std::uint32_t(Metres(y));
}

// The distance in whole metres between two profile locations: along the axis
// when one coordinate is equal, else straight.
double StapAfstand(const kzlClass_ProfielLocatie& van, const kzlClass_ProfielLocatie& naar) {
    const double dx = Metres(naar.GetX()) - Metres(van.GetX());
    const double dy = Metres(naar.GetY()) - Metres(van.GetY());
    if (dx == 0)
        return std::abs(dy);
    if (dy == 0)
        return std::abs(dx);
    return std::sqrt(dx * dx + dy * dy);
}

std::int32_t RecordBreedte(const kzlClass_LocatieRecord& record) {
    const platform::Rect rect = record.getBoundRect();
    return rect.right - rect.left;
}

} // namespace

// The pointers in `punten` are dereferenced unchecked, and `records` is kept by address, so the
// list must outlive this object.
PositiesLangsLijn::PositiesLangsLijn(std::vector<kzlClass_ProfielLocatie*> punten,
                                     const RecordLijst& records, bool onderbreking)
    : m_Punten(std::move(punten)), m_pRecords(&records), m_bOnderbreking(onderbreking) {
    m_Stappen.reserve(m_Punten.size());
    double som = 0;
    for (std::size_t i = 0; i < m_Punten.size(); ++i) {
        const kzlClass_ProfielLocatie& punt = *m_Punten[i];
        if (i > 0)
            som += StapAfstand(*m_Punten[i - 1], punt);
        m_Stappen.push_back(som);
        m_EerstePunt.try_emplace(Plek(punt.GetX(), punt.GetY()), i);
    }
    m_PuntBreedtes.push_back(0);
}

void PositiesLangsLijn::Bevries(std::size_t aantal) {
    // Starts at the old count, so a smaller `aantal` changes nothing; of records sharing a
    // location the first stays.
    for (std::size_t i = m_Bevroren; i < aantal; ++i) {
        const kzlClass_LocatieRecord* record = m_pRecords->GetAt(i);
        m_BevrorenRecords.try_emplace(record->GetLocatie(), record);
    }
    m_Bevroren = std::max(m_Bevroren, aantal);
}

// Adds the locations whose first record is frozen: the widths before them
// stay as they are.
void PositiesLangsLijn::BreidPuntenUit() {
    // Entry k holds the widths of locations 1 to k - 1; location 0 adds none. A location without a
    // frozen record ends the growth, because every later sum would include it.
    while (m_PuntBreedtes.size() <= m_Punten.size()) {
        const std::size_t i = m_PuntBreedtes.size() - 1;
        double breedte = 0;
        if (i > 0 && m_bOnderbreking) {
            const auto gevonden = m_BevrorenRecords.find(m_Punten[i]);
            if (gevonden == m_BevrorenRecords.end())
                return;
            breedte = RecordBreedte(*gevonden->second);
        }
        m_PuntBreedtes.push_back(m_PuntBreedtes.back() + breedte);
    }
}

PositiesLangsLijn::Afstand PositiesLangsLijn::Tot(std::int32_t x, std::int32_t y) {
    const auto doel = m_EerstePunt.find(Plek(x, y));
    const bool gevonden = doel != m_EerstePunt.end();
    const std::size_t eind = gevonden ? doel->second : m_Punten.size();
    BreidPuntenUit();
    std::size_t i = std::min(eind, m_PuntBreedtes.size() - 1);
    double breedtes = m_PuntBreedtes[i];
    // Past the frozen records each location's first record is looked up
    // among all records as they are now.
    std::unordered_map<const kzlClass_ProfielLocatie*, const kzlClass_LocatieRecord*> eerste;
    for (i = std::max<std::size_t>(i, 1); m_bOnderbreking && i < eind; ++i) {
        if (eerste.empty())
            for (const kzlClass_LocatieRecord* record : *m_pRecords)
                eerste.try_emplace(record->GetLocatie(), record);
        const auto record = eerste.find(m_Punten[i]);
        if (record != eerste.end())
            breedtes += RecordBreedte(*record->second);
    }
    // For an unknown place the steps are 0, yet with the interruption the widths cover the whole
    // line, as `eind` is then the number of locations.
    return {gevonden ? m_Stappen[eind] : 0, breedtes};
}

void PositiesLangsLijn::Stap(RecordStand& stand, std::size_t i) const {
    const kzlClass_LocatieRecord& huidig = *m_pRecords->GetAt(i);
    const kzlClass_LocatieRecord& volgend = *m_pRecords->GetAt(i + 1);
    // The record being left adds to `breedtes`, the next one to `positie`: with widths 300 and 500
    // and locations 2 m apart, `breedtes` grows by 300 and `positie` by 2000 + 500.
    stand.breedtes += RecordBreedte(huidig);
    if (huidig.GetLocatie() && volgend.GetLocatie())
        stand.positie += StapAfstand(*huidig.GetLocatie(), *volgend.GetLocatie()) * 1000;
    stand.positie += RecordBreedte(volgend);
}

// The stand after step i reads records i and i + 1: the frozen ones give the
// stands up to the last of them.
void PositiesLangsLijn::BreidRecordsUit() {
    if (m_RecordStanden.empty() && m_Bevroren > 0) {
        m_RecordStanden.push_back({});
        m_VerstePositie.push_back(0);
    }
    while (m_RecordStanden.size() < m_Bevroren) {
        RecordStand stand = m_RecordStanden.back();
        Stap(stand, m_RecordStanden.size() - 1);
        m_RecordStanden.push_back(stand);
        // A running maximum never falls, which the binary search in RecordBreedteTot needs; its
        // first entry at or past x is also the first stand there.
        m_VerstePositie.push_back(std::max(m_VerstePositie.back(), stand.positie));
    }
}

std::int64_t PositiesLangsLijn::RecordBreedteTot(std::int32_t x) {
    if (!m_bOnderbreking)
        return 0;
    BreidRecordsUit();
    // The walk stops at the first stand at or past x, or at the last record.
    const auto voorbij = std::partition_point(m_VerstePositie.begin(), m_VerstePositie.end(),
                                              [x](double positie) { return positie < x; });
    if (voorbij != m_VerstePositie.end())
        return m_RecordStanden[std::size_t(voorbij - m_VerstePositie.begin())].breedtes;
    // Stand i is at record i, so the walk resumes with step i.
    std::size_t i = m_RecordStanden.empty() ? 0 : m_RecordStanden.size() - 1;
    RecordStand stand = m_RecordStanden.empty() ? RecordStand{} : m_RecordStanden.back();
    for (const std::size_t aantal = m_pRecords->GetCount(); i + 1 < aantal && stand.positie < x;
         ++i)
        Stap(stand, i);
    return stand.breedtes;
}
