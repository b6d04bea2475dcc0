/*
 * Calls both checks on boreholes 1 through GetCount(), counting from one, and drops what they
 * return.
 */
#include "tools/fuzz/data_file_check.h"

namespace fuzz {

void CheckEveryBorehole(delvo3::cBestand& bestand) {
    for (int k = 1; k <= bestand.m_Kinderen.GetCount(); ++k) {
        delvo3::cBoring* boring = bestand.m_Kinderen.GetAt(k);
        boring->CheckKopGegevens();
        boring->CheckGeheel();
    }
}

} // namespace fuzz
