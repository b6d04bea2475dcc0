#pragma once

#include <functional>
#include <memory>

#include "platform/progress.h"

// The progress bars of profile building. The program installs a maker of
// bars without a parent window; without one nobody watches.
using ProfielVoortgangMaker = std::function<std::unique_ptr<platform::Progress>()>;

void SetProfielVoortgangMaker(ProfielVoortgangMaker maker);
// A new bar with the steps set when shown; a progress nobody watches when
// not shown or when no maker is installed.
std::unique_ptr<platform::Progress> MaakProfielVoortgang(bool tonen, int stappen);
