/*
 * Declares the Qt side of WindowServices, which lets callers ask for choices and messages without
 * knowing the dialogs. One window pointer, set through SetVenster, is the parent for those
 * dialogs, while the message sink and the save scheduler live inside the object and are lent out
 * by reference.
 */
#pragma once

#include "delvo3/ui/timer_save_scheduler.h"
#include "delvo3/ui/window_services.h"

#include "platform/ui/message_box_sink.h"

namespace delvo3 {

// The program's own answers: message boxes, file dialogs and the small
// dialogs over the main window, deferred saves on its event loop.
class QtWindowServices : public WindowServices {
public:
    void SetVenster(QWidget* venster);
    // The reference stays valid as long as this object lives: SetVenster assigns a new value to
    // the same member.
    platform::MessageSink& meldingen() override { return m_Meldingen; }
    DeferredSaveScheduler& planner() override { return m_Planner; }
    std::string kiesMethode(const std::vector<std::string>& namen) override;
    std::optional<std::string> kiesOpslaan(const std::string& filter, const std::string& extensie,
                                           const std::string& startPad) override;
    std::vector<std::string> kiesOpenen(const std::string& titel, const std::string& filter,
                                        const std::string& startPad) override;
    void toonFoutenoverzicht(const std::string& titel, const std::string& tekst) override;
    void toonInfo() override;
    std::optional<ModuleKeuze> kiesModule(const cInstellingen& instellingen) override;
    int startProgramma(const platform::Command& opdracht) override;
    void openDocument(const std::string& pad) override;

private:
    // Not owned. Null until SetVenster is called, and dialogs then open without a parent.
    QWidget* m_pVenster = nullptr;
    platform::ui::MessageBoxSink m_Meldingen;
    TimerSaveScheduler m_Planner;
};

} // namespace delvo3
