#pragma once

#include <functional>
#include <memory>

#include "platform/progress.h"

// Makes the progress bars of profile building, without a parent window; the
// program hands one in its TalvenorServices.
using ProfielVoortgangMaker = std::function<std::unique_ptr<platform::Progress>()>;

// A new bar with the steps set when shown; a progress nobody watches when
// not shown or without a maker.
std::unique_ptr<platform::Progress> MaakProfielVoortgang(const ProfielVoortgangMaker& maker,
                                                         bool tonen, int stappen);
