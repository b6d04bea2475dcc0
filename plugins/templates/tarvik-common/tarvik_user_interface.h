#pragma once

#include <memory>
#include <optional>
#include <string>

#include "plugins/templates/common/template_user_interface.h"
#include "plugins/templates/tarvik-common/tarvik_login.h"
#include "velto/taskbar_icon.h"

class kzlClass_SetManager;

// The set the user picks from the section and selection sets: at most one
// of the two identifiers is non-zero.
struct TarvikSetKeuze {
    std::int32_t sectieSet = 0;
    std::int32_t selectieSet = 0;
    std::string naam;
};

// The sounding the user picks: its number and its key.
struct TarvikSonderingKeuze {
    std::string nummer;
    std::string sleutel;
};

// What the Tarvik templates ask of the user beyond the other templates: the
// login, the set and the sounding. Nothing means cancelled.
class TarvikUserInterface : public TemplateUserInterface {
public:
    // The login dialog, filled with the login; OK only once the login connects.
    virtual std::optional<TarvikLogin> login(const TarvikLogin& login) = 0;
    // Whether the dialogs can be shown at all; without windows a login that
    // does not connect ends the import with its reason.
    virtual bool canShowDialogs() { return true; }
    virtual std::optional<TarvikSetKeuze> chooseSet(kzlClass_SetManager& verbinding) = 0;
    virtual std::optional<TarvikSonderingKeuze> chooseSounding(kzlClass_SetManager& verbinding) = 0;
    // The notification-area icon of a connection to the Tarvik database;
    // none without windows.
    virtual std::unique_ptr<kzlClass_SetManager_TaskbarIcon> taskbarIcon() { return nullptr; }
};

// Without windows: no login, set or sounding is chosen; boxes and the
// reading go the silent way.
class SilentTarvikUserInterface : public TarvikUserInterface {
public:
    int show(const std::string& text, const std::string& caption, platform::Buttons buttons,
             platform::Icon icon) override {
        return silent_.show(text, caption, buttons, icon);
    }
    std::optional<std::vector<std::string>> chooseFiles(const std::string& title,
                                                        const std::string& filter) override {
        return silent_.chooseFiles(title, filter);
    }
    kzlClass_Datadefinitie* chooseDefinition(const std::string& title,
                                             const DatadefinitieLijst& definitions) override {
        return silent_.chooseDefinition(title, definitions);
    }
    std::int32_t runReading(ReadingFrame& frame) override { return silent_.runReading(frame); }
    void showReport(const std::string& text) override { silent_.showReport(text); }
    std::optional<TarvikLogin> login(const TarvikLogin&) override { return std::nullopt; }
    bool canShowDialogs() override { return false; }
    std::optional<TarvikSetKeuze> chooseSet(kzlClass_SetManager&) override { return std::nullopt; }
    std::optional<TarvikSonderingKeuze> chooseSounding(kzlClass_SetManager&) override {
        return std::nullopt;
    }

private:
    SilentTemplateUserInterface silent_;
};
