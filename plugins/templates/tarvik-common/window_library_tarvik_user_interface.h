#pragma once

#include "plugins/templates/common/window_library_object.h"
#include "plugins/templates/tarvik-common/tarvik_user_interface.h"

// Makes the user interface of a Tarvik plug-in's window library; the library
// exports it as "tarvik_user_interface".
using MakeTarvikUserInterface = TarvikUserInterface* (*)();

// The Tarvik templates' user interface whose windows are in the plug-in's
// window library, made by the first call; without the library every call
// takes the silent way (see WindowLibraryTemplateUserInterface).
class WindowLibraryTarvikUserInterface
    : public WindowLibraryUserInterface<TarvikUserInterface, SilentTarvikUserInterface> {
public:
    WindowLibraryTarvikUserInterface() : WindowLibraryUserInterface("tarvik_user_interface") {}

    std::optional<TarvikLogin> login(const TarvikLogin& login) override {
        return windows().login(login);
    }
    bool canShowDialogs() override { return windows().canShowDialogs(); }
    std::optional<TarvikSetKeuze> chooseSet(kzlClass_SetManager& verbinding) override {
        return windows().chooseSet(verbinding);
    }
    std::optional<TarvikSonderingKeuze> chooseSounding(kzlClass_SetManager& verbinding) override {
        return windows().chooseSounding(verbinding);
    }
    std::unique_ptr<kzlClass_SetManager_TaskbarIcon> taskbarIcon() override {
        return windows().taskbarIcon();
    }
};
