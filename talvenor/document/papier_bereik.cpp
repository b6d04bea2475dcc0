/*
 * Checks values against inclusive bounds: one inside its bound passes silently, one outside ends
 * in a shared helper that throws with subject, fault and value joined in its message.
 */
#include "talvenor/document/papier_bereik.h"

#include <string>

#include "platform/archive.h"

namespace papier_bereik {

namespace {

[[noreturn]] void Weiger(std::string_view wat, std::string_view fout, std::int64_t waarde) {
    throw platform::ArchiveError(platform::ArchiveError::Cause::badData,
                                 std::string(wat) + std::string(fout) + std::to_string(waarde));
}

} // namespace

void ControleerPositie(std::int64_t waarde, std::string_view wat) {
    if (waarde < -grens || waarde > grens)
        Weiger(wat, " ligt buiten het papier: ", waarde);
}

void ControleerRect(const platform::Rect& rect, std::string_view wat) {
    // Edges are tested singly, left first, so the error gives the first one out of bounds; whether
    // left lies before right is not checked.
    for (std::int32_t rand : {rect.left, rect.top, rect.right, rect.bottom})
        ControleerPositie(rand, wat);
}

void ControleerSchaal(std::int64_t schaal, std::string_view wat) {
    if (schaal < -maxSchaal || schaal > maxSchaal)
        Weiger(wat, " is geen bruikbare schaal: ", schaal);
}

} // namespace papier_bereik
