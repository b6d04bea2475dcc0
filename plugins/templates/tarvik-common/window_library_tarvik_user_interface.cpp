/*
 * Fetches the Tarvik interface from the plug-in's window library at the first call of windows()
 * and keeps it for later calls; when that yields nothing, silent_ answers instead.
 */
#include "plugins/templates/tarvik-common/window_library_tarvik_user_interface.h"

#include "platform/components/plugin_ui.h"

namespace {

// An address inside the plug-in this code is compiled into.
const char anchor = 0;

} // namespace

void WindowLibraryTarvikUserInterface::SetFrameworkServices(const FrameworkServices* services) {
    services_ = services;
    silent_.SetFrameworkServices(services);
    if (windows_)
        windows_->SetFrameworkServices(services);
}

TarvikUserInterface& WindowLibraryTarvikUserInterface::windows() {
    if (!asked_) {
        // Set before the attempt, so that a failed one is not repeated at every call.
        asked_ = true;
        const auto make =
            platform::pluginUiFunction<MakeTarvikUserInterface>(&anchor, "tarvik_user_interface");
        if (make) {
            windows_.reset(make());
            // Services that were set before the object existed reach it here; later changes come
            // through SetFrameworkServices().
            if (windows_)
                windows_->SetFrameworkServices(services_);
        }
    }
    return windows_ ? *windows_ : silent_;
}
