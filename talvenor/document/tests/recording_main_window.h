#pragma once

#include <cstdint>
#include <vector>

#include "talvenor/document/main_window_messages.h"
#include "talvenor/document/talvenor_services.h"

// Records what the profile posts to the main window; the services hand it to
// the profile for its lifetime.
class RecordingMainWindow : public MainWindowMessages {
public:
    struct Message {
        std::uint32_t message;
        std::uintptr_t wParam;
        std::intptr_t lParam;

        bool operator==(const Message&) const = default;
    };

    explicit RecordingMainWindow(TalvenorServices& services) : diensten(services) {
        diensten.mainWindow = this;
    }
    ~RecordingMainWindow() override { diensten.mainWindow = nullptr; }

    void PostMessage(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) override {
        posted.push_back({message, wParam, lParam});
    }

    TalvenorServices& diensten;
    std::vector<Message> posted;
};
