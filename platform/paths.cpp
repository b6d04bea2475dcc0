/*
 * Splits path texts at separators and converts them to and from the system's bytes. The splitting
 * functions share two position helpers, so folder plus file name, and stem plus extension, join up
 * to their input again. Conversion to text proves itself by running the result back through
 * toNativePath.
 */
#include "platform/paths.h"

#include <algorithm>

#include "platform/carried_byte.h"
#include "platform/text.h"

namespace platform {
namespace {

constexpr std::string_view separators = "\\/";

std::size_t nameStart(std::string_view path) {
    const std::size_t last = path.find_last_of(separators);
    return last == std::string_view::npos ? 0 : last + 1;
}

// Gives the name's length when there is no extension, so that both substr calls work unchecked:
// "a.tar.gz" gives 5, "readme" gives 6.
std::size_t extensionStart(std::string_view name) {
    const std::size_t dot = name.rfind('.');
    return dot == std::string_view::npos || dot == 0 ? name.size() : dot;
}

} // namespace

std::string folderOf(std::string_view path) {
    return std::string(path.substr(0, nameStart(path)));
}

std::string fileNameOf(std::string_view path) {
    return std::string(path.substr(nameStart(path)));
}

// The folder is cut off first, so the dot in "v1.2/readme" is not taken for an extension.
std::string extensionOf(std::string_view path) {
    const std::string_view name = path.substr(nameStart(path));
    return std::string(name.substr(extensionStart(name)));
}

std::string stemOf(std::string_view path) {
    const std::string_view name = path.substr(nameStart(path));
    return std::string(name.substr(0, extensionStart(name)));
}

std::filesystem::path toNativePath(std::string_view path) {
    std::string bytes;
    // Carried bytes bypass this step, so a carried backslash stays a backslash while a plain one
    // becomes "/".
    const auto appendText = [&bytes](std::string_view text) {
        std::string native = windows1252ToUtf8(text);
        std::replace(native.begin(), native.end(), '\\', '/');
        bytes += native;
    };
    std::size_t start = 0;
    for (std::size_t at = 0; at < path.size(); ++at) {
        if (carriedByteLength(path.substr(at)) == 0)
            continue;
        appendText(path.substr(start, at - start));
        const std::size_t length = carriedByteLength(path.substr(at));
        bytes += char(byteCarried(path.substr(at)));
        // The loop adds the last step itself, hence length - 1.
        at += length - 1;
        start = at + 1;
    }
    appendText(path.substr(start));
    return std::filesystem::path(bytes);
}

std::string pathTextKeepingBackslashes(std::string_view bytes) {
    const std::string text = pathTextFromSystemBytes(bytes);
    std::string kept;
    for (const char character : text)
        kept += character == '\\' ? carriedByte(carriedBackslash) : std::string(1, character);
    return kept;
}

std::string toPathText(const std::filesystem::path& path) {
    return pathTextFromSystemBytes(path.generic_string());
}

std::string pathTextFromSystemBytes(std::string_view bytes) {
    std::string text = utf8ToCarriedWindows1252(bytes);
    std::string native(bytes);
    // toNativePath turns backslashes into "/", so the copy compared with its result must have them
    // turned too.
    std::replace(native.begin(), native.end(), '\\', '/');
    if (toNativePath(text).native() == native)
        return text;
    // Should a letter read back as another, every byte beyond ASCII is carried.
    text.clear();
    // The cast matters where char is signed: bytes beyond ASCII would be negative there and pass
    // for ASCII.
    for (const char byte : bytes)
        text += static_cast<unsigned char>(byte) < 0x80
                    ? std::string(1, byte)
                    : carriedByte(static_cast<unsigned char>(byte));
    return text;
}

} // namespace platform
