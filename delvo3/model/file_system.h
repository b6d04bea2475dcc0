#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace delvo3 {

// A path as the program holds it (Windows-1252, "\" or "/" between folders)
// turned into the file system's form (UTF-8, "/").
std::string NativePath(std::string_view path);

// A file written beside its target under a temporary name and renamed over the
// target on Commit, so a failed write never leaves a half-written file.
class AtomicFile {
public:
    AtomicFile() = default;
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;
    ~AtomicFile();

    // Target as the program holds it; false when no temporary file could be made.
    bool Open(std::string_view target);
    bool IsOpen() const { return m_file != nullptr; }
    std::FILE* Stream() const { return m_file; }
    // Flushes, closes and renames over the target; false when any step failed
    // (the target is then untouched and the temporary file removed).
    bool Commit();
    // Drops the temporary file; the target is untouched.
    void Abandon();

private:
    std::FILE* m_file = nullptr;
    std::string m_target;
    std::string m_temporary;
};

// Copies the file's bytes onto the target (replacing it atomically).
bool CopyFileAtomically(std::string_view source, std::string_view target);

} // namespace delvo3
