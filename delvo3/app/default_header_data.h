#pragma once

#include <string>
#include <vector>

namespace delvo3 {

// The default header data of one column group within a named set.
struct cKolomGroepKopGegevens {
    std::string m_sKolomGroep;
    std::string m_sKolomGroepKop;
    std::string m_sKolomKop;
    std::string m_sLaagKop;

    bool operator==(const cKolomGroepKopGegevens&) const = default;
};

// A named set of default header data for the records of one description
// method, as the initialisation file keeps it.
struct cStandaardKopGegevens {
    std::string m_sNaam;
    std::string m_sBeschrijvingsMethode;
    std::string m_sBoringKop;
    std::vector<cKolomGroepKopGegevens> m_KolomGroepen;

    bool operator==(const cStandaardKopGegevens&) const = default;
};

} // namespace delvo3
