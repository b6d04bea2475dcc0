#include "plugins/columns/common/kolom_menu.h"

#include "platform/components/plugin_ui.h"

namespace {

// An address inside the plug-in this code is compiled into.
const char anker = 0;

KolomMenuPresenter& Presenter() {
    static KolomMenuPresenter presenter;
    return presenter;
}

} // namespace

void SetKolomMenuPresenter(KolomMenuPresenter presenter) {
    Presenter() = std::move(presenter);
}

KolomMenuKeuze ToonKolomMenu(void* venster, platform::Point punt,
                             const std::vector<KolomMenuItem>& items) {
    if (!Presenter())
        return {};
    return Presenter()(venster, punt, items);
}

KolomMenuKeuze ToonVensterKolomMenu(void* venster, platform::Point punt,
                                    const std::vector<KolomMenuItem>& items) {
    const auto menu = platform::pluginUiFunction<KolomMenuVenster>(&anker, "kolom_menu");
    return menu ? menu(venster, punt, items) : KolomMenuKeuze{};
}
