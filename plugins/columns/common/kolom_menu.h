#pragma once

#include "platform/geometry.h"

#include <functional>
#include <string>
#include <vector>

// The context menu of a column: its commands, shown by whoever the plug-in
// installs (a Qt menu in a program with windows); without one no menu shows.
struct KolomMenuItem {
    int id;
    std::string tekst;
    std::string popup; // the submenu it sits in; empty for the top level
    bool aangevinkt = false;
};

// The id of a separator line between items.
inline constexpr int kolomMenuScheiding = 0;

struct KolomMenuKeuze {
    bool getoond = false; // the menu could be shown
    int id = 0;           // the command chosen; 0 for none
};

// Shows the items at a point in client coordinates of the window (the host's
// target window) and answers what was chosen.
using KolomMenuPresenter = std::function<KolomMenuKeuze(void* venster, platform::Point punt,
                                                        const std::vector<KolomMenuItem>& items)>;

using KolomMenuVenster = KolomMenuKeuze (*)(void* venster, platform::Point punt,
                                            const std::vector<KolomMenuItem>& items);

void SetKolomMenuPresenter(KolomMenuPresenter presenter);
// The menu of the plug-in's window library (platform/components/plugin_ui.h);
// not shown without it.
KolomMenuKeuze ToonVensterKolomMenu(void* venster, platform::Point punt,
                                    const std::vector<KolomMenuItem>& items);
KolomMenuKeuze ToonKolomMenu(void* venster, platform::Point punt,
                             const std::vector<KolomMenuItem>& items);
