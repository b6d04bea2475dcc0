/*
 * Hands a fuzz input to the code under test, as a file's path or as text cut in two.
 */
#include "tools/fuzz/input_file.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fuzz {
namespace {

// Removed when the process ends normally.
struct ProcessFolder {
    ProcessFolder() {
        const char* tmp = std::getenv("TMPDIR");
        path = std::filesystem::path(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") /
               ("suite-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
    }
    ~ProcessFolder() {
        // With an error code, a failed removal does not throw out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::filesystem::path path;
};

} // namespace

std::string WriteInputFile(const std::string& name, const std::uint8_t* data, std::size_t size) {
    // Made on the first call and kept until exit, so later calls reuse the folder.
    static const ProcessFolder folder;
    const auto path = folder.path / name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    // The stream closes on return, so the caller finds the file complete.
    return path.string();
}

std::string SplitInput(const std::uint8_t* data, std::size_t size, char separator,
                       std::string& tail) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto cut = text.find(separator);
    // Only the first separator cuts: "a\nb\nc" gives "a" and "b\nc".
    if (cut == std::string::npos) {
        tail.clear();
        return text;
    }
    tail = text.substr(cut + 1);
    return text.substr(0, cut);
}

} // namespace fuzz
