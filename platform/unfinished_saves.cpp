#include "platform/unfinished_saves.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <mutex>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace platform {
namespace {

struct UnfinishedSaves {
    std::mutex lock;
    std::vector<std::filesystem::path> temporaries;
};

// Never destroyed: a save may end while the program's statics go.
UnfinishedSaves& unfinishedSaves() {
    static auto* saves = new UnfinishedSaves;
    return *saves;
}

void forget(UnfinishedSaves& saves, const std::filesystem::path& temporary) {
    const auto found = std::find(saves.temporaries.begin(), saves.temporaries.end(), temporary);
    if (found != saves.temporaries.end())
        saves.temporaries.erase(found);
}

} // namespace

int createUnfinishedSave(const std::filesystem::path& temporary, int mode) {
    UnfinishedSaves& saves = unfinishedSaves();
    const std::lock_guard<std::mutex> held(saves.lock);
    const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (descriptor >= 0)
        saves.temporaries.push_back(temporary);
    return descriptor;
}

int finishSave(const std::filesystem::path& temporary, const std::filesystem::path& target) {
    UnfinishedSaves& saves = unfinishedSaves();
    const std::lock_guard<std::mutex> held(saves.lock);
    if (::rename(temporary.c_str(), target.c_str()) != 0)
        return errno;
    forget(saves, temporary);
    return 0;
}

void dropUnfinishedSave(const std::filesystem::path& temporary) {
    UnfinishedSaves& saves = unfinishedSaves();
    const std::lock_guard<std::mutex> held(saves.lock);
    ::unlink(temporary.c_str());
    forget(saves, temporary);
}

void abandonSavesForExit() {
    UnfinishedSaves& saves = unfinishedSaves();
    // Kept locked: the program ends with it.
    saves.lock.lock();
    for (const std::filesystem::path& temporary : saves.temporaries)
        ::unlink(temporary.c_str());
    saves.temporaries.clear();
}

} // namespace platform
