/*
 * Forwards a message to the receiver when there is one, so callers may pass null.
 */
#include "talvenor/document/main_window_messages.h"

MainWindowMessages::~MainWindowMessages() = default;

void PostToMainWindow(MainWindowMessages* receiver, std::uint32_t message, std::uintptr_t wParam,
                      std::intptr_t lParam) {
    if (receiver)
        receiver->PostMessage(message, wParam, lParam);
}
