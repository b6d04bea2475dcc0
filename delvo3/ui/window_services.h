#pragma once

#include "delvo3/model/deferred_save_scheduler.h"

#include "platform/message_sink.h"
#include "platform/process.h"

#include <optional>
#include <string>
#include <vector>

namespace delvo3 {

class cInstellingen;

// The module the user chose and whether its parameters are to be passed.
struct ModuleKeuze {
    std::string module;
    bool parameters = true;
};

// What the main window asks of the user and of the clock. The program shows
// real dialogs and uses the window's timers; tests answer from a script.
class WindowServices {
public:
    virtual ~WindowServices() = default;
    virtual platform::MessageSink& meldingen() = 0;
    virtual DeferredSaveScheduler& planner() = 0;
    // The chosen description method, or empty when the user cancels.
    virtual std::string kiesMethode(const std::vector<std::string>& namen) = 0;
    virtual std::optional<std::string> kiesOpslaan(const std::string& filter,
                                                   const std::string& extensie,
                                                   const std::string& startPad) = 0;
    // Empty when the user cancels.
    virtual std::vector<std::string> kiesOpenen(const std::string& titel, const std::string& filter,
                                                const std::string& startPad) = 0;
    virtual void toonFoutenoverzicht(const std::string& titel, const std::string& tekst) = 0;
    virtual void toonInfo() = 0;
    // Empty when the user cancels.
    virtual std::optional<ModuleKeuze> kiesModule(const cInstellingen& instellingen) = 0;
    // Starts a program and leaves it running; 0, or the errno value why not.
    virtual int startProgramma(const platform::Command& opdracht) = 0;
    // Shows a document as the desktop would; a failure is not reported.
    virtual void openDocument(const std::string& pad) = 0;
};

} // namespace delvo3
