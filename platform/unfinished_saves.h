#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace platform {

// The temporary files of the saves under way in this process (AtomicFile), so
// that a program that must end on the spot, from any thread, leaves none of
// them behind and no save lands after it. One lock covers making, renaming
// and removing them.

// Creates a temporary file in `folder` exclusively (never over one that is
// there), locked (flock) while the save is under way, and records it. Its
// name is `nameFor` the file's inode, so that the name can carry a mark of
// that very file. The descriptor, with `temporary` set, or -1 with errno set.
int createUnfinishedSave(const std::filesystem::path& folder,
                         const std::function<std::string(std::uint64_t inode)>& nameFor, int mode,
                         std::filesystem::path& temporary);
// Renames the temporary file over its target and forgets it; 0, or the errno
// of the failed rename (the file is then still recorded). While saves are
// held back (below) it waits first.
int finishSave(const std::filesystem::path& temporary, const std::filesystem::path& target);
// Removes the temporary file and forgets it.
void dropUnfinishedSave(const std::filesystem::path& temporary);

// A folder the program made for work under way (such as files a command it
// started makes before they move in): abandonSavesForExit removes it with its
// contents. Forgotten once the work removed or emptied it.
void recordUnfinishedFolder(const std::filesystem::path& folder);
void forgetUnfinishedFolder(const std::filesystem::path& folder);
// Starts a process group of programs doing work under way (platform/process.h)
// with `start`, which returns its leader's number (or -1), and records it:
// abandonSavesForExit ends it before it removes the unfinished folders. No
// group starts after that: a start waits until the program ends.
int startUnfinishedProcessGroup(const std::function<int()>& start);
void forgetUnfinishedProcessGroup(int group);

// Removes the temporary file of every save under way, ends the unfinished
// process groups and removes every unfinished folder. No save starts, lands or goes after this:
// each waits until the program ends, which the caller does next.
void abandonSavesForExit();

// From a stop signal on, no save lands: one that would waits until the saves
// are let go again or abandoned. Safe in a signal handler, which calls it the
// moment the signal arrives, so that a rename never races the stop.
void holdBackSaves();
void letSavesGo();
// How many saves have landed in this process; after abandonSavesForExit, what
// landed before the stop.
std::size_t landedSaves();

} // namespace platform
