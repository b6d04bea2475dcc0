#pragma once

namespace platform {

// What every program of the suite does first, before any other work:
// - Descriptors 0, 1 and 2 that its starter left closed (`>&- 2>&-`, a
//   service manager) are opened on /dev/null. Otherwise the first file or pipe
//   the program opens takes their number, and what it writes to stdout or
//   stderr lands in that file or pipe.
// - A write past the file-size limit (ulimit -f) fails with EFBIG, as any
//   failed write, instead of SIGXFSZ ending the program halfway.
// - A write to a pipe or socket whose reader is gone fails with EPIPE instead
//   of SIGPIPE ending the program: a run whose stderr reader vanished still
//   finishes its work. A SIGPIPE sent from outside does nothing either.
//   Programs it starts get the default action back, as exec gives it.
void startProgram();

} // namespace platform
