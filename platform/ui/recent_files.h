#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/settings_store.h"

class QMenu;

namespace platform::ui {

// The list of recently opened files of a program, newest first, kept in the
// settings store as "File1", "File2", ... of its section. Every change is
// stored at once. A capacity of 0 keeps no list and stores nothing.
class RecentFiles {
public:
    static constexpr const char* defaultSection = "Recent File List";

    RecentFiles(SettingsStore& settings, int capacity, std::string section = defaultSection);

    const std::vector<std::string>& files() const { return files_; }

    // Puts the path (the system's text) first; an entry already there moves.
    void add(const std::string& path);
    // For a file that could not be opened any more.
    void remove(const std::string& path);

    // Replaces the menu's entries with one per file ("&1 path", ...) that
    // calls `open` with the path; an empty list gives one disabled entry.
    void fillMenu(QMenu& menu, const std::function<void(const std::string&)>& open) const;

private:
    void store() const;

    SettingsStore& settings_;
    int capacity_;
    std::string section_;
    std::vector<std::string> files_;
};

} // namespace platform::ui
