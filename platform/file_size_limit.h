#pragma once

namespace platform {

// A write past the file-size limit (ulimit -f) raises SIGXFSZ, which would
// end the program on the spot, leaving a half-written temporary file. With
// the signal ignored the write fails with EFBIG instead, and is reported and
// undone as any other failed write. Programs call this first thing.
void reportFileSizeLimitAsWriteError();

} // namespace platform
