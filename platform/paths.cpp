#include "platform/paths.h"

#include <algorithm>

#include "platform/text.h"

namespace platform {
namespace {

constexpr std::string_view separators = "\\/";

std::size_t nameStart(std::string_view path) {
    const std::size_t last = path.find_last_of(separators);
    return last == std::string_view::npos ? 0 : last + 1;
}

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

std::string extensionOf(std::string_view path) {
    const std::string_view name = path.substr(nameStart(path));
    return std::string(name.substr(extensionStart(name)));
}

std::string stemOf(std::string_view path) {
    const std::string_view name = path.substr(nameStart(path));
    return std::string(name.substr(0, extensionStart(name)));
}

std::filesystem::path toNativePath(std::string_view path) {
    std::string text = windows1252ToUtf8(path);
    std::replace(text.begin(), text.end(), '\\', '/');
    return std::filesystem::path(text);
}

std::string toPathText(const std::filesystem::path& path) {
    return utf8ToCarriedWindows1252(path.generic_string());
}

} // namespace platform
