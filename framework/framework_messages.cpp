/*
 * Passes a text to the given services, or to the logging default for null.
 */
#include "framework/framework_messages.h"

int ShowFrameworkMessage(const FrameworkServices* services, const std::string& text,
                         platform::Buttons buttons, platform::Icon icon) {
    return FrameworkServices::Of(services).ShowMessage(text, buttons, icon);
}
