#include "framework/framework_messages.h"

#include <atomic>
#include <iostream>

namespace {
std::atomic<platform::MessageSink*> frameworkSink{nullptr};
}

void SetFrameworkMessageSink(platform::MessageSink* sink) {
    frameworkSink = sink;
}

int ShowFrameworkMessage(const std::string& text, platform::Buttons buttons, platform::Icon icon) {
    if (platform::MessageSink* sink = frameworkSink) {
        return sink->show(text, std::string(), buttons, icon);
    }
    std::clog << text << '\n';
    return platform::defaultAnswer(buttons);
}
