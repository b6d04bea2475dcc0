#pragma once

#include <string>
#include <vector>

// Talvenor's start options, read from the argument vector (without the
// program name). Only the first of these found in this order counts:
//   -s OUT PROFILETEXT...  silent start: writes the new profile (the
//                          remaining arguments joined by blanks: profile
//                          template, import template, input) to OUT
//   -o FILE                opens that profile document
//   /m or \m               edits the main program database
// Without them the arguments joined by blanks are the profile text of a new
// profile. -s without an output or a profile text is a usage error; -o
// without a file is reported and the start goes on.
struct TalvenorStartOpties {
    bool m_bSilent = false;
    std::string m_strSilentOutput;
    bool m_bEditMainDatabase = false;
    bool m_bOpenFile = false;
    std::string m_strOpenFile;
    // The profile text of a new start profile; empty: none.
    std::string m_strProfielTekst;
    // The message for a -o without a file; empty when all was well.
    std::string m_strFout;
    // The one line that names an incomplete -s; empty when all was well.
    std::string m_strGebruiksfout;

    // From the arguments as the system gives them (its bytes, UTF-8 as a
    // rule); the texts read are the program's own (Windows-1252 with the
    // letters it lacks, bytes that are no UTF-8 and backslashes carried), so
    // that a path names the same file again.
    static TalvenorStartOpties Lees(const std::vector<std::string>& argumenten);
};
