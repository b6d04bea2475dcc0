#pragma once

#include "platform/message_sink.h"

#include <functional>
#include <mutex>
#include <string>

using DrawingLogWriter = std::function<void(const std::string&)>;

// What the framework, the profile model and the plug-ins ask of the program
// for their own reports. A program builds one at start-up and hands it down
// (Talvenor holds it in its TalvenorServices; column plug-ins reach it through
// their profile, template plug-ins through setObj); tests build theirs with
// scripted parts. Code handed none uses Silent(), which only logs.
class FrameworkServices {
public:
    // The boxes of ShowFrameworkMessage: a component that cannot be made
    // (column data, display pattern, column, template, height grid), a
    // right-click on a primitive, missing or changed definitions while
    // loading a document or the definitions, a legend without data, and the
    // column plug-ins' setup errors. Empty: the text goes to the standard log
    // stream and the box's first button is the answer.
    platform::MessageSink* messages = nullptr;
    // The lines of DrawingProblems (drawing_log.h): drawing code shows no
    // boxes and reports here once per object and text (pens that cannot be
    // made, a background colour refused, a column, layer, location or grid
    // line drawn without its pattern or profile). Empty: the standard log
    // stream.
    DrawingLogWriter drawingLog;

    FrameworkServices() = default;
    FrameworkServices(const FrameworkServices&) = delete;
    FrameworkServices& operator=(const FrameworkServices&) = delete;

    int ShowMessage(const std::string& text, platform::Buttons buttons, platform::Icon icon) const;
    // One line to the drawing log; lines from several threads do not mix.
    void WriteDrawingLog(const std::string& text) const;

    // The services handed, or the one with empty parts when none were.
    static const FrameworkServices& Of(const FrameworkServices* services);

private:
    mutable std::mutex m_Mutex;
};
