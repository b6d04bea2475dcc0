#include "komvell/root_path.h"

#include "framework/helpers/text_helpers.h"
#include "komvell/regular_file.h"
#include "platform/atomic_file.h"
#include "platform/file_error.h"
#include "platform/text_file.h"

namespace komvell {

bool ReplaceRootPath(const std::filesystem::path& file, const std::string& rootFolder,
                     std::string& error) {
    if (const std::string problem = regularFileProblem(file); !problem.empty()) {
        error = file.string() + " " + problem;
        return false;
    }
    try {
        const std::string bytes = platform::readFile(file);
        const std::string_view text(bytes);
        // Each line keeps its own line break; a last line without one gets
        // the break of the line before it.
        std::string result;
        std::string lineEnd = "\n";
        std::size_t start = 0;
        while (start < text.size()) {
            const std::size_t newline = text.find('\n', start);
            std::size_t contentEnd = newline == std::string_view::npos ? text.size() : newline;
            if (newline != std::string_view::npos) {
                const bool crLf = newline > start && text[newline - 1] == '\r';
                lineEnd = crLf ? "\r\n" : "\n";
                contentEnd -= crLf ? 1 : 0;
            }
            result +=
                ReplaceStr(text.substr(start, contentEnd - start), rootPathPlaceholder, rootFolder);
            result += lineEnd;
            start = newline == std::string_view::npos ? text.size() : newline + 1;
        }
        platform::replaceFile(file, result);
        return true;
    } catch (const platform::FileError& failure) {
        error = failure.what();
        return false;
    }
}

} // namespace komvell
