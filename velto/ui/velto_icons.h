#pragma once

#include <QIcon>

// The library's icons by their numbers (kzlClass_SetManager_TaskbarIcon):
// the connection's states, 990 (idle) also the About dialog's picture.
QIcon VeltoIcon(unsigned id);
