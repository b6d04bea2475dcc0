#pragma once

#include "plugins/columns/common/profiel_schaal.h"

#include <memory>

class kzlClass_Profiel;

// The profile a column draws in and the conversions it reads of it: the
// profile's own, or conversions set in their place (tests, previews).
class ProfielHouder {
public:
    ProfielHouder();
    ~ProfielHouder();

    void SetProfiel(kzlClass_Profiel* profiel);
    void SetProfielSchaal(const ProfielSchaal* schaal) { m_pSchaal = schaal; }
    kzlClass_Profiel* GetProfiel() const { return m_pProfiel; }
    // The conversions set in place of the profile's, else the profile's;
    // null without either.
    const ProfielSchaal* Schaal() const;
    // True with a profile or with conversions of its own.
    bool HeeftSchaal() const { return m_pProfiel || m_pSchaal; }

private:
    kzlClass_Profiel* m_pProfiel = nullptr;
    std::unique_ptr<ProfielSchaal> m_pProfielSchaal;
    const ProfielSchaal* m_pSchaal = nullptr;
};
