#pragma once

#include "delvo3/model/deferred_save_scheduler.h"

#include "platform/message_sink.h"

#include <optional>
#include <string>
#include <vector>

namespace delvo3 {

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
};

} // namespace delvo3
