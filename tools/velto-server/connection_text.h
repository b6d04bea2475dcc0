#pragma once

#include <chrono>
#include <string>

// A client's connection text, reduced to what a served data source may be
// given: DSN, UID and PWD, Timeout (the SQLite driver's busy wait in
// milliseconds) and FKSupport=1 (enforced references), which the call layer
// adds itself; references cannot be switched off. Anything else (a driver, a
// file, a library, a trace file) is refused before a driver sees it; values
// may not hold ";" or braces inside, so the driver reads the items as we do.
// A Timeout beyond longestLockWait is cut to it, so no lock wait a client asks
// for outlasts what the server lets a call run.
struct ClientConnectionText {
    std::string dataSource;
    // The text the driver gets, rebuilt from the accepted items.
    std::string text;
    // Why the text was refused; empty when it was accepted.
    std::string refusal;
};

ClientConnectionText ReadClientConnectionText(const std::string& text,
                                              std::chrono::milliseconds longestLockWait);
