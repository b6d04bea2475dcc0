/*
 * Makes the window library's user interface at the first call of windows() and falls back on the
 * silent one when none comes. asked_ is set before the attempt, so a failed one is not repeated,
 * and services set earlier reach the new object.
 */
#include "plugins/templates/common/window_library_user_interface.h"

#include "platform/components/plugin_ui.h"

namespace {

// An address inside the plug-in this code is compiled into.
const char anchor = 0;

} // namespace

void WindowLibraryTemplateUserInterface::SetFrameworkServices(const FrameworkServices* services) {
    services_ = services;
    silent_.SetFrameworkServices(services);
    if (windows_)
        windows_->SetFrameworkServices(services);
}

TemplateUserInterface& WindowLibraryTemplateUserInterface::windows() {
    if (!asked_) {
        asked_ = true;
        const auto make = platform::pluginUiFunction<MakeTemplateUserInterface>(
            &anchor, "template_user_interface");
        if (make) {
            windows_.reset(make());
            if (windows_)
                windows_->SetFrameworkServices(services_);
        }
    }
    return windows_ ? *windows_ : silent_;
}
