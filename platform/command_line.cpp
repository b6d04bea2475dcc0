/*
 * Splits in one pass over the characters, with two flags as its state: whether an argument has
 * begun and whether quotes are open.
 */
#include "platform/command_line.h"

namespace platform {

std::vector<std::string> splitCommandLine(std::string_view line) {
    std::vector<std::string> arguments;
    std::string argument;
    bool inArgument = false;
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if ((c == ' ' || c == '\t') && !quoted) {
            if (inArgument)
                arguments.push_back(std::move(argument));
            argument.clear();
            inArgument = false;
            continue;
        }
        // Set by a quote as well as by a letter, so that "" yields an empty argument.
        inArgument = true;
        if (c == '\\') {
            std::size_t count = 0;
            while (i < line.size() && line[i] == '\\') {
                ++count;
                ++i;
            }
            const bool beforeQuote = i < line.size() && line[i] == '"';
            // Three backslashes before a quote give 3 / 2 = 1 backslash and a literal quote;
            // before a letter all three stay. Without a literal quote, i steps back one, because
            // the loop's own ++i would skip the character behind the run.
            argument.append(beforeQuote ? count / 2 : count, '\\');
            if (beforeQuote && count % 2 == 1)
                argument += '"';
            else
                --i;
        } else if (c == '"') {
            if (quoted && i + 1 < line.size() && line[i + 1] == '"') {
                argument += '"';
                ++i;
            } else {
                quoted = !quoted;
            }
        } else {
            argument += c;
        }
    }
    if (inArgument)
        arguments.push_back(std::move(argument));
    return arguments;
}

} // namespace platform
