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
class WindowLibraryTemplateUserInterface : public TemplateUserInterface {
public:
    int show(const std::string& text, const std::string& caption, platform::Buttons buttons,
             platform::Icon icon) override {
        return windows_.get().show(text, caption, buttons, icon);
    }
    std::optional<std::vector<std::string>> chooseFiles(const std::string& title,
                                                        const std::string& filter) override {
        return windows_.get().chooseFiles(title, filter);
    }
    kzlClass_Datadefinitie* chooseDefinition(const std::string& title,
                                             const DatadefinitieLijst& definitions) override {
        return windows_.get().chooseDefinition(title, definitions);
    }
    std::int32_t runReading(ReadingFrame& frame) override {
        return windows_.get().runReading(frame);
    }
    void showReport(const std::string& text) override { windows_.get().showReport(text); }
    void SetFrameworkServices(const FrameworkServices* services) override {
        windows_.SetFrameworkServices(services);
    }

private:
    WindowLibraryObject<TemplateUserInterface, SilentTemplateUserInterface> windows_{
        "template_user_interface"};
};
