/*
 * Edits a file in rounds of version, read, edit, check and replace. A version that no longer
 * matches after the edit throws the edited bytes away and starts the next round from the file as
 * it now is.
 */
#include "platform/file_rewrite.h"

#include "platform/atomic_file.h"
#include "platform/file_version.h"
#include "platform/text_file.h"

namespace platform {

Rewrite rewriteFile(
    const std::filesystem::path& path,
    const std::function<std::optional<std::string>(const std::optional<std::string>& bytes)>& edit,
    int readings) {
    for (int reading = 0; reading < readings; ++reading) {
        // The version before the bytes: a write between the two shows as a change.
        const FileVersion read = fileVersion(path);
        // The edit can run once per reading, so it must work from the bytes given and not from
        // what an earlier call left behind.
        const std::optional<std::string> edited =
            edit(read.present ? std::optional(readFile(path)) : std::nullopt);
        if (!edited)
            return Rewrite::declined;
        if (changedOnDisk(path, read))
            continue;
        replaceFile(path, *edited);
        return Rewrite::written;
    }
    return Rewrite::keptChanging;
}

std::string keptChangingProblem(const std::filesystem::path& path) {
    return path.string() + " changed again each time it was read (" +
           std::to_string(readingsOfAChangingFile) + " times)";
}

} // namespace platform
