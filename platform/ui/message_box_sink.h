#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/message_sink.h"

namespace platform::ui {

// Shows a modal message box and answers with the platform's codes (1 OK,
// 2 Cancel, 6 Yes, 7 No). Boxes are application-modal: the platform's
// system-modal boxes become application-modal too.
int showMessageBox(QWidget* parent, const std::string& text, const std::string& caption,
                   Buttons buttons, Icon icon);

// The message sink of UI code: every box a modal message box over the parent.
class MessageBoxSink : public MessageSink {
public:
    explicit MessageBoxSink(QWidget* parent = nullptr) : parent_(parent) {}

    int show(const std::string& text, const std::string& caption, Buttons buttons,
             Icon icon) override;

private:
    QPointer<QWidget> parent_;
};

} // namespace platform::ui
