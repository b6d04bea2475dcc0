#include "rorudoz/model/voorwaarde_vorm.h"

#include <utility>

namespace {

std::string replaceAll(std::string text, const std::string& find, const std::string& replace) {
    for (auto at = text.find(find); at != std::string::npos;
         at = text.find(find, at + replace.size()))
        text.replace(at, find.size(), replace);
    return text;
}

// The evaluator reads "[" as "<=" and "]" as ">=" (for numbers and for its
// reversed order of quoted texts alike).
const std::pair<const char*, const char*> typedToStored[] = {
    {"!=", "?"},
    {"<>", "?"},
    {"<=", "["},
    {">=", "]"},
};

const std::pair<const char*, const char*> storedToShown[] = {
    {"?", "<>"},
    {"[", "<="},
    {"]", ">="},
};

} // namespace

std::string EncodeOperators(const std::string& shown) {
    std::string stored = shown;
    for (const auto& [typed, single] : typedToStored)
        stored = replaceAll(stored, typed, single);
    return stored;
}

std::string DecodeOperators(const std::string& stored) {
    std::string shown = stored;
    for (const auto& [single, twoCharacters] : storedToShown)
        shown = replaceAll(shown, single, twoCharacters);
    return shown;
}
