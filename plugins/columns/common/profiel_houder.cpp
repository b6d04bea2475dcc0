/*
 * Keeps a profile with the conversions made from it, and lets conversions set from outside go
 * first.
 */
#include "plugins/columns/common/profiel_houder.h"

ProfielHouder::ProfielHouder() = default;
ProfielHouder::~ProfielHouder() = default;

void ProfielHouder::SetProfiel(kzlClass_Profiel* profiel) {
    m_pProfiel = profiel;
    // The old conversions are destroyed here, so a pointer to them from Schaal() must not be kept.
    m_pProfielSchaal = MaakProfielSchaal(profiel);
}

const ProfielSchaal* ProfielHouder::Schaal() const {
    return m_pSchaal ? m_pSchaal : m_pProfielSchaal.get();
}
