#include "delvo3/model/path_check.h"

#include "platform/file_status.h"
#include "platform/paths.h"

#include <glob.h>
#include <limits.h>
#include <string>

// The modes were written for drive letters. On Linux they mean:
//  0, 1  "drive": the path is not empty and fits the system's path limit;
//        the root of every path is always there.
//  16    an entry matches the path (wildcards allowed), one trailing "/" removed.
//  4     no entry matches it.
//  17    mode 1 holds and the path's folder (the current one when it names
//        none) exists: the target's folder exists.
//  7     the path's folder matches no entry.
//  9, 3  an entry matches the path as it stands / none does.
namespace delvo3 {

namespace {

bool hasBits(int modus, int bits) {
    return (modus & bits) == bits;
}

bool isAllowed(int modus) {
    const bool withoutDrive = (modus & (2 | 8)) != 0 && (modus & 1) == 0;
    return !withoutDrive && !hasBits(modus, 8 | 2) && !hasBits(modus, 16 | 4) &&
           !hasBits(modus, 8 | 4);
}

bool entryMatches(const std::string& pattern) {
    glob_t found{};
    const bool matches =
        glob(pattern.c_str(), GLOB_NOSORT | GLOB_NOESCAPE | GLOB_PERIOD, nullptr, &found) == 0 &&
        found.gl_pathc > 0;
    globfree(&found);
    return matches;
}

std::string withoutTrailingSeparator(std::string path) {
    if (path.size() > 1 && path.back() == '/') {
        path.pop_back();
    }
    return path;
}

std::string folderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool driveHolds(const std::string& path) {
    return !path.empty() && path.size() < PATH_MAX;
}

} // namespace

int CheckPad(std::string_view pad, int modus) {
    if (!isAllowed(modus)) {
        return kPadOngeldigeModus;
    }
    const std::string path = platform::toNativePath(pad).string();
    bool holds = false;
    switch (modus) {
    case 0:
        return driveHolds(path) ? kPadStationGeldig : 0;
    case 1:
        holds = driveHolds(path);
        break;
    case 16:
        holds = entryMatches(withoutTrailingSeparator(path));
        break;
    case 4:
        holds = !entryMatches(withoutTrailingSeparator(path));
        break;
    case 17:
        holds = driveHolds(path) && platform::folderExists(folderOf(path));
        break;
    case 7:
        holds = !entryMatches(folderOf(path));
        break;
    case 9:
        holds = entryMatches(path);
        break;
    case 3:
        holds = !entryMatches(path);
        break;
    default:
        return kPadOngeldigeModus;
    }
    return holds ? modus : 0;
}

} // namespace delvo3
