#pragma once

#include <cstddef>
#include <filesystem>

namespace platform {

// The temporary files of the saves under way in this process (AtomicFile), so
// that a program that must end on the spot, from any thread, leaves none of
// them behind and no save lands after it. One lock covers making, renaming
// and removing them.

// Creates the temporary file exclusively (never over one that is there),
// locked (flock) while the save is under way, and records it; the
// descriptor, or -1 with errno set (EEXIST when the name is taken).
int createUnfinishedSave(const std::filesystem::path& temporary, int mode);
// Renames the temporary file over its target and forgets it; 0, or the errno
// of the failed rename (the file is then still recorded). While saves are
// held back (below) it waits first.
int finishSave(const std::filesystem::path& temporary, const std::filesystem::path& target);
// Removes the temporary file and forgets it.
void dropUnfinishedSave(const std::filesystem::path& temporary);

// Removes the temporary file of every save under way. No save starts, lands
// or goes after this: each waits until the program ends, which the caller
// does next.
void abandonSavesForExit();

// From a stop signal on, no save lands: one that would waits until the saves
// are let go again or abandoned. Safe in a signal handler, which calls it the
// moment the signal arrives, so that a rename never races the stop.
void holdBackSaves();
void letSavesGo();
// How many saves have landed in this process; after abandonSavesForExit, what
// landed before the stop.
std::size_t landedSaves();

// Whether a save of any program still works on the temporary file (it holds
// its lock); a file that cannot be looked at counts as under way.
bool isSaveUnderWay(const std::filesystem::path& temporary);

} // namespace platform
