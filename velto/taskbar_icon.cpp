/*
 * Tracks whether the icon has a window and is shown: creating it hidden still counts as having a
 * window, and destroying clears both.
 */
#include "velto/taskbar_icon.h"

#include "velto/version.h"

kzlClass_SetManager_TaskbarIcon::kzlClass_SetManager_TaskbarIcon()
    : baseText_(AfxGetVeltoVersion()) {}

kzlClass_SetManager_TaskbarIcon::~kzlClass_SetManager_TaskbarIcon() = default;

void kzlClass_SetManager_TaskbarIcon::Create(int visible) {
    window_ = true;
    shown_ = visible != 0;
}

void kzlClass_SetManager_TaskbarIcon::Destroy() {
    window_ = false;
    shown_ = false;
}
