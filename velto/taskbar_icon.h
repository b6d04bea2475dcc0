#pragma once

#include <functional>
#include <memory>
#include <string>

class kzlClass_SetManager;

// The notification-area icon of an extended set manager. This one keeps the
// state only (icon, tooltip, window present and shown); a window library
// derives from it to put the icon on screen.
class kzlClass_SetManager_TaskbarIcon {
public:
    // The library's icons, switched to show what the manager is doing.
    static constexpr unsigned idleIcon = 990;
    static constexpr unsigned connectingIcon = 991;
    static constexpr unsigned queryIcon = 992;
    static constexpr unsigned statementIcon = 993;

    kzlClass_SetManager_TaskbarIcon();
    virtual ~kzlClass_SetManager_TaskbarIcon();
    kzlClass_SetManager_TaskbarIcon(const kzlClass_SetManager_TaskbarIcon&) = delete;
    kzlClass_SetManager_TaskbarIcon& operator=(const kzlClass_SetManager_TaskbarIcon&) = delete;

    virtual void Create(int visible);
    // Removes the icon from the notification area and the window.
    virtual void Destroy();
    virtual void SetSetManager(kzlClass_SetManager* manager) { manager_ = manager; }
    virtual void SetToolTip(const std::string& text) { toolTip_ = text; }
    virtual void SetIcon(unsigned id) { icon_ = id; }
    virtual void Show() { shown_ = true; }

    // The library version text the tooltips start with.
    const std::string& GetBaseText() const { return baseText_; }
    const std::string& GetToolTip() const { return toolTip_; }
    unsigned GetIcon() const { return icon_; }
    bool HasWindow() const { return window_; }
    bool IsShown() const { return shown_; }
    kzlClass_SetManager* GetSetManager() const { return manager_; }

private:
    std::string baseText_;
    std::string toolTip_;
    unsigned icon_ = 0;
    bool window_ = false;
    bool shown_ = false;
    kzlClass_SetManager* manager_ = nullptr;
};

// Makes the icon a program draws with (a window library's own); a manager
// whose maker is empty keeps the state-only one.
using TaskbarIconMaker = std::function<std::unique_ptr<kzlClass_SetManager_TaskbarIcon>()>;
