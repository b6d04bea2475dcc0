#include "komvell/root_path.h"

#include "framework/helpers/text_helpers.h"
#include "platform/atomic_file.h"
#include "platform/file_error.h"
#include "platform/text_file.h"

namespace komvell {

bool ReplaceRootPath(const std::filesystem::path& file, const std::string& rootFolder,
                     std::string& error) {
    try {
        const std::string bytes = platform::readFile(file);
        const auto lineEnd = bytes.find('\n');
        const bool crLf = lineEnd != std::string::npos && lineEnd > 0 && bytes[lineEnd - 1] == '\r';
        std::vector<std::string> lines = platform::splitLines(bytes);
        for (auto& line : lines)
            line = ReplaceStr(line, rootPathPlaceholder, rootFolder);
        platform::replaceFile(file, platform::joinLines(lines, crLf ? platform::LineEnd::CrLf
                                                                    : platform::LineEnd::Lf));
        return true;
    } catch (const platform::FileError& failure) {
        error = failure.what();
        return false;
    }
}

} // namespace komvell
