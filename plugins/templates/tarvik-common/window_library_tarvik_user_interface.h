#pragma once

#include "plugins/templates/common/window_library_object.h"
#include "plugins/templates/tarvik-common/tarvik_user_interface.h"

// Makes the user interface of a Tarvik plug-in's window library; the library
// exports it as "tarvik_user_interface".
using MakeTarvikUserInterface = TarvikUserInterface* (*)();

// The Tarvik templates' user interface whose windows are in the plug-in's
// window library, made by the first call; without the library every call
// takes the silent way (see WindowLibraryTemplateUserInterface).
class WindowLibraryTarvikUserInterface : public TarvikUserInterface {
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
    std::optional<TarvikLogin> login(const TarvikLogin& login) override {
        return windows_.get().login(login);
    }
    std::optional<TarvikSetKeuze> chooseSet(kzlClass_SetManager& verbinding) override {
        return windows_.get().chooseSet(verbinding);
    }
    std::optional<TarvikSonderingKeuze> chooseSounding(kzlClass_SetManager& verbinding) override {
        return windows_.get().chooseSounding(verbinding);
    }

private:
    WindowLibraryObject<TarvikUserInterface, SilentTarvikUserInterface> windows_{
        "tarvik_user_interface"};
};
