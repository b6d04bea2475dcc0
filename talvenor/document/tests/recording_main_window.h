#pragma once

#include <cstdint>
#include <vector>

#include "talvenor/document/main_window_messages.h"

// Records what the profile posts to the main window; installed for its lifetime.
class RecordingMainWindow : public MainWindowMessages {
public:
    struct Message {
        std::uint32_t message;
        std::uintptr_t wParam;
        std::intptr_t lParam;

        bool operator==(const Message&) const = default;
    };

    RecordingMainWindow() { SetMainWindowMessages(this); }
    ~RecordingMainWindow() override { SetMainWindowMessages(nullptr); }

    void PostMessage(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) override {
        posted.push_back({message, wParam, lParam});
    }

    std::vector<Message> posted;
};
