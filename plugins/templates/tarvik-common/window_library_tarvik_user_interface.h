#pragma once

#include <memory>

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
        return windows().show(text, caption, buttons, icon);
    }
    std::optional<std::vector<std::string>> chooseFiles(const std::string& title,
                                                        const std::string& filter) override {
        return windows().chooseFiles(title, filter);
    }
    kzlClass_Datadefinitie* chooseDefinition(const std::string& title,
                                             const DatadefinitieLijst& definitions) override {
        return windows().chooseDefinition(title, definitions);
    }
    std::int32_t runReading(ReadingFrame& frame) override { return windows().runReading(frame); }
    void showReport(const std::string& text) override { windows().showReport(text); }
    void SetFrameworkServices(const FrameworkServices* services) override;
    std::optional<TarvikLogin> login(const TarvikLogin& login) override {
        return windows().login(login);
    }
    std::optional<TarvikSetKeuze> chooseSet(kzlClass_SetManager& verbinding) override {
        return windows().chooseSet(verbinding);
    }
    std::optional<TarvikSonderingKeuze> chooseSounding(kzlClass_SetManager& verbinding) override {
        return windows().chooseSounding(verbinding);
    }

private:
    TarvikUserInterface& windows();

    std::unique_ptr<TarvikUserInterface> windows_;
    bool asked_ = false;
    const FrameworkServices* services_ = nullptr;
    SilentTarvikUserInterface silent_;
};
