// A library that leaves a mark when something loads it: the file named by
// VELTO_PROBE_MARK is created. Tests offer it to the server as an SQLite
// extension and look for the mark.
#include <cstdlib>
#include <fstream>

namespace {

struct LeaveMark {
    LeaveMark() {
        if (const char* mark = std::getenv("VELTO_PROBE_MARK"))
            std::ofstream(mark) << "geladen\n";
    }
} leaveMark;

} // namespace
