#pragma once

#include <cstddef>
#include <functional>

namespace platform {

// Runs part(0) to part(count - 1) side by side: the first on the calling
// thread, each other on a thread of its own (on the calling thread as well
// when no thread can be started). Returns when all have ended; an exception
// of a part is thrown again here, the lowest part's first. The parts must
// share nothing that one of them changes.
void runTogether(std::size_t count, const std::function<void(std::size_t part)>& part);

} // namespace platform
