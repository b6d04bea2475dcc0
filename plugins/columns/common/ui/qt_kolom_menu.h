#pragma once

#include "plugins/columns/common/kolom_menu.h"

// The column menu as a Qt popup menu at the point of the target window (a
// QWidget); not shown without a widget application or window.
KolomMenuKeuze ToonQtKolomMenu(void* venster, platform::Point punt,
                               const std::vector<KolomMenuItem>& items);
