/*
 * Replaces the placeholder for the root folder throughout one file. ReplaceRootPath turns away
 * what is no regular file, then gives withRootPath to platform::rewriteFile as the edit and puts a
 * message in error for every outcome other than a finished write.
 */
#include "komvell/root_path.h"

#include "framework/helpers/text_helpers.h"
#include "komvell/regular_file.h"
#include "platform/file_error.h"
#include "platform/file_rewrite.h"

namespace komvell {

namespace {

// Each line keeps its own line break; a last line without one gets the break
// of the line before it.
std::string withRootPath(std::string_view text, const std::string& rootFolder) {
    std::string result;
    // Holds the latest break seen: "a\r\nb" comes out as "a\r\nb\r\n", and a text without any
    // break gets "\n". An empty text stays empty.
    std::string lineEnd = "\n";
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t newline = text.find('\n', start);
        std::size_t contentEnd = newline == std::string_view::npos ? text.size() : newline;
        if (newline != std::string_view::npos) {
            // newline > start keeps the look back within this line; at the very start of the text
            // newline - 1 would wrap around.
            const bool crLf = newline > start && text[newline - 1] == '\r';
            lineEnd = crLf ? "\r\n" : "\n";
            contentEnd -= crLf ? 1 : 0;
        }
        result +=
            ReplaceStr(text.substr(start, contentEnd - start), rootPathPlaceholder, rootFolder);
        result += lineEnd;
        start = newline == std::string_view::npos ? text.size() : newline + 1;
    }
    return result;
}

} // namespace

bool ReplaceRootPath(const std::filesystem::path& file, const std::string& rootFolder,
                     std::string& error) {
    // Comes first so that a missing file is reported as such and not as removed during the
    // rewrite.
    if (const std::string problem = regularFileProblem(file); !problem.empty()) {
        error = file.string() + " " + problem;
        return false;
    }
    try {
        // A write of another program meanwhile is read again and kept.
        const platform::Rewrite rewrite = platform::rewriteFile(
            file, [&](const std::optional<std::string>& bytes) -> std::optional<std::string> {
                // The file has vanished since the check above; declining keeps it from being made
                // anew.
                if (!bytes)
                    return std::nullopt;
                return withRootPath(*bytes, rootFolder);
            });
        if (rewrite == platform::Rewrite::declined)
            error = file.string() + " was removed while it was rewritten";
        else if (rewrite == platform::Rewrite::keptChanging)
            error = platform::keptChangingProblem(file);
        return rewrite == platform::Rewrite::written;
    } catch (const platform::FileError& failure) {
        error = failure.what();
        return false;
    }
}

} // namespace komvell
