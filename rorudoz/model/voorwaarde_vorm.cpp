/*
 * Converts operators by a single scan that copies the text and swaps what it finds in a
 * replacement table. Encoding and decoding differ just in the table they pass. Before the scan,
 * OutsideLiterals marks which characters are open to replacement, so operators inside quotes come
 * through unchanged.
 */
#include "rorudoz/model/voorwaarde_vorm.h"

#include <utility>

namespace {

using Replacements = std::vector<std::pair<std::string, std::string>>;

// Replaces, left to right, what stands wholly outside the literals; at each
// place the first replacement that fits wins.
std::string replaceOutside(const std::string& text, const Replacements& replacements) {
    // The marks belong to positions in the input, so they stay valid while the result grows
    // shorter or longer.
    const std::vector<bool> outside = OutsideLiterals(text);
    const auto isOutside = [&](std::size_t from, std::size_t length) {
        for (std::size_t at = from; at < from + length; ++at)
            if (!outside[at])
                return false;
        return true;
    };
    std::string result;
    for (std::size_t at = 0; at < text.size();) {
        bool replaced = false;
        // compare fails on a piece cut short by the end of the text, so isOutside runs only on
        // positions that exist.
        for (const auto& [find, replacement] : replacements)
            if (text.compare(at, find.size(), find) == 0 && isOutside(at, find.size())) {
                result += replacement;
                at += find.size();
                replaced = true;
                break;
            }
        if (!replaced)
            result += text[at++];
    }
    return result;
}

// The evaluator reads "[" as "<=" and "]" as ">=" (for numbers and for its
// reversed order of quoted texts alike).
const Replacements typedToStored = {{"!=", "?"}, {"<>", "?"}, {"<=", "["}, {">=", "]"}};
const Replacements storedToShown = {{"?", "<>"}, {"[", "<="}, {"]", ">="}};

} // namespace

std::string EncodeOperators(const std::string& shown) {
    return replaceOutside(shown, typedToStored);
}

std::string DecodeOperators(const std::string& stored) {
    return replaceOutside(stored, storedToShown);
}

std::vector<bool> OutsideLiterals(const std::string& condition) {
    std::vector<bool> outside(condition.size(), true);
    for (std::size_t at = 0; at < condition.size(); ++at) {
        const char c = condition[at];
        if (c != '"' && c != '\'')
            continue;
        const auto close = condition.find(c, at + 1);
        if (close == std::string::npos)
            continue;
        // Passes over the other kind of quote mark inside the literal, so the apostrophe in "it's"
        // opens nothing.
        for (; at <= close; ++at)
            outside[at] = false;
        // The loop above ends at close + 1 and the outer loop adds one more. Without this step
        // back, a literal that starts right after another would lose its opening quote.
        at = close;
    }
    return outside;
}
