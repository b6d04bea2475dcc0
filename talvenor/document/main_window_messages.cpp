#include "talvenor/document/main_window_messages.h"

namespace {
MainWindowMessages* installedReceiver = nullptr;
}

MainWindowMessages::~MainWindowMessages() = default;

void SetMainWindowMessages(MainWindowMessages* receiver) {
    installedReceiver = receiver;
}

MainWindowMessages* GetMainWindowMessages() {
    return installedReceiver;
}

void PostToMainWindow(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) {
    if (installedReceiver)
        installedReceiver->PostMessage(message, wParam, lParam);
}
