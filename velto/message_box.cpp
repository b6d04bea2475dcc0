#include "velto/message_box.h"

#include "velto/password_mask.h"
#include "velto/version.h"

namespace {

platform::MessageSink* messageSink = nullptr;

} // namespace

void SetVeltoMessageSink(platform::MessageSink* sink) {
    messageSink = sink;
}

int VeltoMessageBox(const std::string& text, platform::Icon icon, platform::Buttons buttons) {
    if (!messageSink)
        return platform::AnswerOk;
    return messageSink->show(MaskPasswords(text), AfxGetVeltoVersion(), buttons, icon);
}
