#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "framework/object_list.h"

class kzlClass_LocatieRecord;
class kzlClass_ProfielLocatie;

// Positions along the profile line and the location records' widths on the
// way to them, as walked from the line's start. A build step freezes the
// records it has finished: what was summed over them is kept, so each lookup
// walks only what lies past them.
class PositiesLangsLijn {
public:
    using RecordLijst = kzlClass_ObjectLijst<kzlClass_LocatieRecord>;

    // With `onderbreking` (the x-axis interruption) the records' widths count.
    PositiesLangsLijn(std::vector<kzlClass_ProfielLocatie*> punten, const RecordLijst& records,
                      bool onderbreking);

    struct Afstand {
        // Whole metres stepped along the line; 0 when no location is at the place.
        double stappen = 0;
        // The widths of the records of the locations passed on the way.
        double breedtes = 0;
    };
    // To the first location at (x, y), compared in whole metres.
    Afstand Tot(std::int32_t x, std::int32_t y);
    // The widths of the records passed on the way to world x.
    std::int64_t RecordBreedteTot(std::int32_t x);
    // The first `aantal` records keep their place and width from now on.
    void Bevries(std::size_t aantal);

private:
    struct RecordStand {
        double positie = 0;
        std::int64_t breedtes = 0;
    };
    // Walks step i of the records: past record i to record i + 1.
    void Stap(RecordStand& stand, std::size_t i) const;
    void BreidPuntenUit();
    void BreidRecordsUit();

    std::vector<kzlClass_ProfielLocatie*> m_Punten;
    const RecordLijst* m_pRecords;
    bool m_bOnderbreking;
    // The first location at each place in whole metres.
    std::unordered_map<std::int64_t, std::size_t> m_EerstePunt;
    // Metres stepped to each location.
    std::vector<double> m_Stappen;
    // Record widths of the locations before each one, as far as they are frozen.
    std::vector<double> m_PuntBreedtes;
    std::size_t m_Bevroren = 0;
    std::unordered_map<const kzlClass_ProfielLocatie*, const kzlClass_LocatieRecord*>
        m_BevrorenRecords;
    // The walk over the records after each step, and the furthest position reached.
    std::vector<RecordStand> m_RecordStanden;
    std::vector<double> m_VerstePositie;
};

// Makes the positions the ones `actief` points at while it lives.
class PositiesInGebruik {
public:
    PositiesInGebruik(PositiesLangsLijn*& actief, PositiesLangsLijn posities)
        : m_rActief(actief), m_pVorige(actief), m_Posities(std::move(posities)) {
        actief = &m_Posities;
    }
    ~PositiesInGebruik() { m_rActief = m_pVorige; }
    PositiesInGebruik(const PositiesInGebruik&) = delete;
    PositiesInGebruik& operator=(const PositiesInGebruik&) = delete;

    PositiesLangsLijn& operator*() { return m_Posities; }
    PositiesLangsLijn* operator->() { return &m_Posities; }

private:
    PositiesLangsLijn*& m_rActief;
    PositiesLangsLijn* m_pVorige;
    PositiesLangsLijn m_Posities;
};
