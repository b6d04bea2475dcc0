/*
 * Replaces the dialogs, program starts and saving clock behind the main window with queues,
 * counters and lists, so a test runs without a user. Input flows one way: the test queues answers
 * in the order the window will ask, runs a command, then reads the recorded lists to see what was
 * offered or started.
 */
#pragma once

#include "delvo3/ui/window_services.h"

#include "platform/recording_message_sink.h"

#include <gtest/gtest.h>

#include <deque>

namespace delvo3 {

// Answers the main window's questions from queues the test fills; a question
// without an answer fails the test.
class ScriptedWindowServices : public WindowServices {
public:
    platform::MessageSink& meldingen() override { return m_Meldingen; }
    DeferredSaveScheduler& planner() override { return m_Klok; }
    std::string kiesMethode(const std::vector<std::string>& namen) override {
        m_AangebodenMethoden = namen;
        return Neem(m_Methoden, "method choice");
    }
    std::optional<std::string> kiesOpslaan(const std::string&, const std::string& extensie,
                                           const std::string& startPad) override {
        m_VoorgesteldePaden.push_back(startPad);
        m_Extensies.push_back(extensie);
        return Neem(m_Opslaan, "save dialog");
    }
    std::vector<std::string> kiesOpenen(const std::string&, const std::string&,
                                        const std::string& startPad) override {
        m_OpenenVanaf.push_back(startPad);
        return Neem(m_Openen, "open dialog");
    }
    void toonFoutenoverzicht(const std::string& titel, const std::string& tekst) override {
        m_Overzichten.push_back(titel + ": " + tekst);
    }

    void toonInfo() override { ++m_nInfo; }
    std::optional<ModuleKeuze> kiesModule(const cInstellingen&) override {
        return Neem(m_Modules, "module choice");
    }
    int startProgramma(const platform::Command& opdracht) override {
        m_Gestart.push_back(opdracht);
        // Stays the same for later starts until the test sets another value; unlike the queued
        // answers it is not used up.
        return m_nStartFout;
    }
    void openDocument(const std::string& pad) override { m_Documenten.push_back(pad); }

    platform::RecordingMessageSink m_Meldingen;
    ManualSaveClock m_Klok;
    std::deque<std::string> m_Methoden;
    // A queued std::nullopt is an answer, a dialog left without a path; an empty queue is a
    // failure.
    std::deque<std::optional<std::string>> m_Opslaan;
    std::deque<std::vector<std::string>> m_Openen;
    std::vector<std::string> m_AangebodenMethoden;
    std::vector<std::string> m_VoorgesteldePaden;
    std::vector<std::string> m_Extensies;
    std::vector<std::string> m_OpenenVanaf;
    std::vector<std::string> m_Overzichten;
    int m_nInfo = 0;
    std::deque<std::optional<ModuleKeuze>> m_Modules;
    std::vector<platform::Command> m_Gestart;
    int m_nStartFout = 0;
    std::vector<std::string> m_Documenten;

private:
    // ADD_FAILURE does not leave the function, so the caller still gets an empty value and the
    // window's code runs on to its end.
    template <class T> static T Neem(std::deque<T>& wachtrij, const char* wat) {
        if (wachtrij.empty()) {
            ADD_FAILURE() << "unscripted " << wat;
            return T{};
        }
        // Moved out first, because pop_front destroys the element.
        T antwoord = std::move(wachtrij.front());
        wachtrij.pop_front();
        return antwoord;
    }
};

} // namespace delvo3
