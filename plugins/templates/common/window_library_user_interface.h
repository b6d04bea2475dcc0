#pragma once

#include "plugins/templates/common/template_user_interface.h"
#include "plugins/templates/common/window_library_object.h"

// Makes the user interface of a template plug-in's window library; the
// library exports it as "template_user_interface".
using MakeTemplateUserInterface = TemplateUserInterface* (*)();

// The user interface of a template plug-in whose windows are in its window
// library (platform/components/plugin_ui.h): the first call makes the
// library's user interface, so that making the component loads no window
// toolkit. Without the library every call takes the silent way.
class WindowLibraryTemplateUserInterface
    : public WindowLibraryUserInterface<TemplateUserInterface, SilentTemplateUserInterface> {
public:
    WindowLibraryTemplateUserInterface() : WindowLibraryUserInterface("template_user_interface") {}
};
