#pragma once

#include "platform/progress.h"

#include <string>
#include <string_view>

namespace delvo3 {

inline constexpr std::string_view kBezigMetLaden = "Bezig met laden...";
inline constexpr std::string_view kBezigMetOpslaan = "Bezig met opslaan...";

// The steps of one load or save on a progress (none is allowed). Every step
// is taken by the end, also when the work ends early, so a watcher that goes
// at the last step always goes.
class VoortgangStappen {
public:
    VoortgangStappen(platform::Progress* voortgang, std::string_view actie, int stappen);
    VoortgangStappen(const VoortgangStappen&) = delete;
    VoortgangStappen& operator=(const VoortgangStappen&) = delete;
    ~VoortgangStappen();

    void Stap();
    // Steps on up to the position.
    void Tot(int positie);

private:
    platform::Progress* m_pVoortgang;
    int m_nStappen;
    int m_nGezet = 0;
};

} // namespace delvo3
