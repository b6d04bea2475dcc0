/*
 * Hands a message to the caller's sink with its passwords masked and the library's version text
 * beside it.
 */
#include "velto/message_box.h"

#include "platform/password_mask.h"
#include "velto/version.h"

int VeltoMessageBox(platform::MessageSink* sink, const std::string& text, platform::Icon icon,
                    platform::Buttons buttons) {
    if (!sink)
        return platform::AnswerOk;
    return sink->show(platform::maskPasswords(text), AfxGetVeltoVersion(), buttons, icon);
}
