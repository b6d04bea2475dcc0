/*
 * Gives callers a progress object in every case, so they need no null check, even when the maker
 * itself returns nothing.
 */
#include "talvenor/document/profiel_voortgang.h"

std::unique_ptr<platform::Progress> MaakProfielVoortgang(const ProfielVoortgangMaker& maker,
                                                         bool tonen, int stappen) {
    std::unique_ptr<platform::Progress> voortgang;
    if (tonen && maker) {
        voortgang = maker();
    }
    if (!voortgang) {
        return std::make_unique<platform::NullProgress>();
    }
    voortgang->setSteps(stappen);
    return voortgang;
}
