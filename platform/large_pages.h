#pragma once

#include <cstddef>

namespace platform {

// Asks the system to back a large buffer that is about to be filled with
// large pages: filling it then costs a few page faults instead of one per
// 4 KiB. A hint only; where the system has no large pages nothing changes.
void preferLargePages(const void* data, std::size_t bytes);

} // namespace platform
