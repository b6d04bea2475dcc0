#pragma once

#include <chrono>
#include <string>

// A client's connection text, reduced to what a served data source may be
// given: DSN, UID and PWD, Timeout (the SQLite driver's busy wait in
// milliseconds) and FKSupport=1 (enforced references), which the call layer
// adds itself; references cannot be switched off. Anything else (a driver, a
// file, a library, a trace file) is refused before a driver sees it; values
// may not hold ";" or braces inside, so the driver reads the items as we do.
// Timeout, the longest lock wait, is the server's to keep: cut to
// longestLockWait (and that without one), so no lock wait outlasts what the
// server lets a call run.
struct ClientConnectionText {
    std::string dataSource;
    // The accepted items but Timeout, rebuilt; the client is given it back.
    std::string text;
    std::chrono::milliseconds lockWait{0};
    // Why the text was refused; empty when it was accepted.
    std::string refusal;

    // What a driver gets: the text with a lock wait of at most driverWait, and
    // a PostgreSQL source's results read in blocks of rows.
    std::string DriverText(std::chrono::milliseconds driverWait) const;
};

ClientConnectionText ReadClientConnectionText(const std::string& text,
                                              std::chrono::milliseconds longestLockWait);
