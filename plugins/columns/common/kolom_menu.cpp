/*
 * Routes a column's context menu either to the installed presenter or to the plug-in's window
 * library.
 */
#include "plugins/columns/common/kolom_menu.h"

#include "plugins/columns/common/kolom_vensters.h"

namespace {

// A function-local static is built on first use, so a presenter can be installed even during
// static initialisation.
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
    // Calling an empty std::function would throw.
    if (!Presenter())
        return {};
    return Presenter()(venster, punt, items);
}

KolomMenuKeuze ToonVensterKolomMenu(void* venster, platform::Point punt,
                                    const std::vector<KolomMenuItem>& items) {
    // The symbol is the address of a function pointer, hence the extra dereference.
    const void* menu = KolomVensterSymbool("kolom_menu");
    return menu ? (*static_cast<const KolomMenuVenster*>(menu))(venster, punt, items)
                : KolomMenuKeuze{};
}
