#pragma once

#include "plugins/templates/common/ui/qt_template_user_interface.h"
#include "plugins/templates/tarvik-common/tarvik_user_interface.h"

// The Tarvik templates' user interface in a process with a Qt application:
// the other templates' windows, the login dialog, the set choice and the
// sounding choice. Without windows every call takes the silent way.
class QtTarvikUserInterface : public TarvikUserInterface {
public:
    int show(const std::string& text, const std::string& caption, platform::Buttons buttons,
             platform::Icon icon) override;
    std::optional<std::vector<std::string>> chooseFiles(const std::string& title,
                                                        const std::string& filter) override;
    kzlClass_Datadefinitie* chooseDefinition(const std::string& title,
                                             const DatadefinitieLijst& definitions) override;
    std::int32_t runReading(ReadingFrame& frame) override;
    void showReport(const std::string& text) override;
    std::optional<TarvikLogin> login(const TarvikLogin& login) override;
    bool canShowDialogs() override;
    std::optional<TarvikSetKeuze> chooseSet(kzlClass_SetManager& verbinding) override;
    std::optional<TarvikSonderingKeuze> chooseSounding(kzlClass_SetManager& verbinding) override;
    std::unique_ptr<kzlClass_SetManager_TaskbarIcon> taskbarIcon() override;
    // A silent run's boxes go to the host's messages, its failure line too.
    void SetFrameworkServices(const FrameworkServices* services) override {
        windows_.SetFrameworkServices(services);
        silent_.SetFrameworkServices(services);
    }

private:
    QtTemplateUserInterface windows_;
    SilentTarvikUserInterface silent_;
};
