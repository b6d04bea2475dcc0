#include "talvenor/document/profiel_voortgang.h"

namespace {
ProfielVoortgangMaker& InstalledMaker() {
    static ProfielVoortgangMaker maker;
    return maker;
}
} // namespace

void SetProfielVoortgangMaker(ProfielVoortgangMaker maker) {
    InstalledMaker() = std::move(maker);
}

std::unique_ptr<platform::Progress> MaakProfielVoortgang(bool tonen, int stappen) {
    std::unique_ptr<platform::Progress> voortgang;
    if (tonen && InstalledMaker()) {
        voortgang = InstalledMaker()();
    }
    if (!voortgang) {
        return std::make_unique<platform::NullProgress>();
    }
    voortgang->setSteps(stappen);
    return voortgang;
}
