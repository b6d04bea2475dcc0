#pragma once

#include "plugins/templates/gef/sondix_user_interface.h"

// The Sondix template's user interface in a process with a Qt application:
// message boxes, the multiple-file chooser, the definition chooser and the
// reading window. Without an application, or in one marked as a silent run
// (platform/ui/silent_run.h), every call takes the silent way.
class QtSondixUserInterface : public SondixUserInterface {
public:
    static constexpr const char* bestandenTitel = "Kies in te lezen GEF bestand(en)";
    static constexpr const char* bestandenFilter =
        "GEF bestanden (*.GEF)|*.GEF|Alle bestanden (*.*)|*.*||";

    int show(const std::string& text, const std::string& caption, platform::Buttons buttons,
             platform::Icon icon) override;
    std::optional<std::vector<std::string>> chooseFiles() override;
    kzlClass_Datadefinitie* chooseDefinition(const std::string& title,
                                             const DatadefinitieLijst& definitions) override;
    std::int32_t runReading(SonderingLezer& reader) override;
    void SetFrameworkServices(const FrameworkServices* services) override {
        silent_.SetFrameworkServices(services);
    }

private:
    SilentSondixUserInterface silent_;
};
