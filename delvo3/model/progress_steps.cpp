/*
 * Counts the steps of one job up to a fixed total and hands each one on to an optional progress;
 * Tot and the destructor both move the count through Stap, which holds it at the total.
 */
#include "delvo3/model/progress_steps.h"

#include <algorithm>

namespace delvo3 {

VoortgangStappen::VoortgangStappen(platform::Progress* voortgang, std::string_view actie,
                                   int stappen)
    : m_pVoortgang(voortgang), m_nStappen(stappen) {
    if (m_pVoortgang != nullptr) {
        m_pVoortgang->setAction(std::string(actie));
        m_pVoortgang->setSteps(m_nStappen);
    }
}

VoortgangStappen::~VoortgangStappen() {
    Tot(m_nStappen);
}

void VoortgangStappen::Tot(int positie) {
    // With 5 steps and 2 taken, Tot(9) takes 3 more.
    while (m_nGezet < std::min(positie, m_nStappen)) {
        Stap();
    }
}

void VoortgangStappen::Stap() {
    if (m_nGezet >= m_nStappen) {
        return;
    }
    ++m_nGezet;
    if (m_pVoortgang != nullptr) {
        m_pVoortgang->step();
    }
}

} // namespace delvo3
