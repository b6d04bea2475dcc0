#pragma once

#include "plugins/templates/common/template_user_interface.h"

// An import template's user interface in a process with a Qt application:
// message boxes, the multiple-file chooser, the definition chooser, the
// reading window and the closing report. Without an application, or in one
// marked as a silent run (platform/ui/silent_run.h), every call takes the
// silent way.
class QtTemplateUserInterface : public TemplateUserInterface {
public:
    int show(const std::string& text, const std::string& caption, platform::Buttons buttons,
             platform::Icon icon) override;
    std::optional<std::vector<std::string>> chooseFiles(const std::string& title,
                                                        const std::string& filter) override;
    kzlClass_Datadefinitie* chooseDefinition(const std::string& title,
                                             const DatadefinitieLijst& definitions) override;
    std::int32_t runReading(ReadingFrame& frame) override;
    void showReport(const std::string& text) override;
    // Only a silent run gives it apart; the report's window shows it.
    void showClosingLine(const std::string& text) override;
    // A silent run logs with its messages; with windows, no box per line.
    void log(const std::string& text) override;
    void SetFrameworkServices(const FrameworkServices* services) override {
        silent_.SetFrameworkServices(services);
    }

private:
    SilentTemplateUserInterface silent_;
};
