#pragma once

#include <cstdint>

// The messages the profile model posts to the application's main window,
// which turns them into redraws and explorer selections. The program hands
// the receiver in its TalvenorServices; without one nothing is posted.
namespace main_window_message {
// wParam 0, lParam 0: the paper was fitted or settings were applied.
inline constexpr std::uint32_t profielGewijzigd = 1025; // WM_USER+1
// wParam the profile, lParam one of the selection codes below.
inline constexpr std::uint32_t selectieGewijzigd = 1026; // WM_USER+2
} // namespace main_window_message

namespace selectie_code {
inline constexpr std::intptr_t locatie = 1;
inline constexpr std::intptr_t object = 2;
// Added to the code when the selection was forced.
inline constexpr std::intptr_t geforceerd = 10;
} // namespace selectie_code

class MainWindowMessages {
public:
    virtual ~MainWindowMessages();
    // Queues the message; it is handled later by the main window's message loop.
    virtual void PostMessage(std::uint32_t message, std::uintptr_t wParam,
                             std::intptr_t lParam) = 0;
};

// Posts to the receiver; nothing when there is none.
void PostToMainWindow(MainWindowMessages* receiver, std::uint32_t message, std::uintptr_t wParam,
                      std::intptr_t lParam);
