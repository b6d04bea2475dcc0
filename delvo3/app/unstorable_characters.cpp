/*
 * Has the platform list the characters outside Windows-1252 and name them, then builds one Dutch
 * sentence round those names; no names means an empty string, not a sentence.
 */
#include "delvo3/app/unstorable_characters.h"

#include "platform/text.h"

namespace delvo3 {

std::string OnbewaarbareTekensMelding(const std::string& wat, std::string_view utf8) {
    const std::string tekens =
        platform::characterNames(platform::charactersOutsideWindows1252(utf8));
    return tekens.empty() ? std::string()
                          : wat +
                                " bevat tekens die Delvo niet kan bewaren (alleen "
                                "Windows-1252): " +
                                tekens + ".";
}

} // namespace delvo3
