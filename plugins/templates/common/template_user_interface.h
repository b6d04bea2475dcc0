#pragma once

#include <cstdint>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "framework/object_list.h"
#include "platform/message_sink.h"

class FrameworkServices;
class kzlClass_Datadefinitie;
class ReadingFrame;

using DatadefinitieLijst = kzlClass_ObjectLijstBasis<kzlClass_Datadefinitie>;

// What an import template asks of the user: boxes (the message sink), the
// files to read, an alternative data definition, the reading behind its
// window and the closing report. Templates and their reading stay free of
// any toolkit.
class TemplateUserInterface : public platform::MessageSink {
public:
    // The chosen paths in the order chosen; nothing when the user cancels.
    // The filter has the form "Name (*.X)|*.X|...||".
    virtual std::optional<std::vector<std::string>> chooseFiles(const std::string& title,
                                                                const std::string& filter) = 0;
    // The definition chosen from the list under that title; null for none.
    virtual kzlClass_Datadefinitie* chooseDefinition(const std::string& title,
                                                     const DatadefinitieLijst& definitions) = 0;
    // Runs the reading (its checks, every object, the report); its status.
    virtual std::int32_t runReading(ReadingFrame& frame) = 0;
    // The text of objects left out or not read, shown when reading ends.
    virtual void showReport(const std::string& text) = 0;
    // The one line of the report that a run without windows must give its
    // caller too (with windows the report says it already).
    virtual void showClosingLine(const std::string&) {}
    // A line for the log, where the report's details go (standard log stream).
    virtual void log(const std::string& text) { std::clog << text << '\n'; }
    // Where the boxes of a run without windows go (the host's setObj).
    virtual void SetFrameworkServices(const FrameworkServices*) {}
};

// The user interface of a process without windows: boxes go to the
// framework's services the host handed (null: they are logged and take their
// first button), no
// files and no definition are chosen, the reading runs at once with nothing
// shown and the report is logged.
class SilentTemplateUserInterface : public TemplateUserInterface {
public:
    int show(const std::string& text, const std::string& caption, platform::Buttons buttons,
             platform::Icon icon) override;
    std::optional<std::vector<std::string>> chooseFiles(const std::string& title,
                                                        const std::string& filter) override;
    kzlClass_Datadefinitie* chooseDefinition(const std::string& title,
                                             const DatadefinitieLijst& definitions) override;
    std::int32_t runReading(ReadingFrame& frame) override;
    void showReport(const std::string& text) override;
    // As an error to the framework's messages, which a silent start gives on
    // stderr.
    void showClosingLine(const std::string& text) override;
    // To the framework's messages, which a run without windows logs.
    void log(const std::string& text) override;
    void SetFrameworkServices(const FrameworkServices* services) override {
        m_pFrameworkServices = services;
    }

private:
    const FrameworkServices* m_pFrameworkServices = nullptr;
};
