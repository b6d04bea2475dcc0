/*
 * Replaces a file in one step, so a reader finds either the old contents or the complete new ones.
 * Open makes a temporary file beside the target, the caller fills it through Stream, and Commit
 * renames it into place. Without a successful Commit, the destructor or the next Open removes it.
 */
#include "delvo3/model/file_system.h"

#include "platform/text.h"

#include <algorithm>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace delvo3 {

namespace {

constexpr mode_t kNewFileMode = 0644;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

} // namespace

std::string NativePath(std::string_view path) {
    std::string native = platform::windows1252ToUtf8(path);
    std::replace(native.begin(), native.end(), '\\', '/');
    return native;
}

AtomicFile::~AtomicFile() { Abandon(); }

bool AtomicFile::Open(std::string_view target) {
    Abandon();
    m_target = NativePath(target);
    // mkstemp overwrites the X's in this buffer with a unique name. Using the target's folder
    // keeps the rename within one directory, where it can replace the target atomically.
    m_temporary = m_target + ".XXXXXX";
    const int descriptor = mkstemp(m_temporary.data());
    if (descriptor < 0) {
        m_temporary.clear();
        return false;
    }
    struct stat existing {};
    // mkstemp gives access to the owner alone, so without this the rename would change the
    // target's permissions.
    fchmod(descriptor, stat(m_target.c_str(), &existing) == 0 ? existing.st_mode & 07777
                                                               : kNewFileMode);
    m_file = fdopen(descriptor, "wb");
    if (m_file == nullptr) {
        close(descriptor);
        unlink(m_temporary.c_str());
        m_temporary.clear();
        return false;
    }
    return true;
}

bool AtomicFile::Commit() {
    if (m_file == nullptr) {
        return false;
    }
    bool written = std::fflush(m_file) == 0 && fsync(fileno(m_file)) == 0;
    // fclose stands first so that the stream is closed even when flushing failed.
    written = std::fclose(m_file) == 0 && written;
    m_file = nullptr;
    if (written && std::rename(m_temporary.c_str(), m_target.c_str()) == 0) {
        m_temporary.clear();
        return true;
    }
    unlink(m_temporary.c_str());
    m_temporary.clear();
    return false;
}

void AtomicFile::Abandon() {
    if (m_file != nullptr) {
        std::fclose(m_file);
        m_file = nullptr;
    }
    if (!m_temporary.empty()) {
        unlink(m_temporary.c_str());
        m_temporary.clear();
    }
}

bool CopyFileAtomically(std::string_view source, std::string_view target) {
    std::unique_ptr<std::FILE, FileCloser> input(std::fopen(NativePath(source).c_str(), "rb"));
    if (!input) {
        return false;
    }
    AtomicFile output;
    if (!output.Open(target)) {
        return false;
    }
    char buffer[1 << 16];
    std::size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, input.get())) > 0) {
        if (std::fwrite(buffer, 1, count, output.Stream()) != count) {
            return false;
        }
    }
    // fread returns 0 at the end and on an error alike; ferror keeps a partly read source from
    // replacing the target.
    return !std::ferror(input.get()) && output.Commit();
}

} // namespace delvo3
