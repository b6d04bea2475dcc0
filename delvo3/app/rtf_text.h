#pragma once

#include <string>
#include <vector>

namespace delvo3 {

// A run of text with its character format.
struct RtfDeel {
    std::string tekst; // Windows-1252
    bool vet = false;
    bool cursief = false;
};

using RtfAlinea = std::vector<RtfDeel>;

// The text of a rich-text file as paragraphs of runs, for the info pane: only
// paragraphs, line breaks, tabs, bold and italic are kept. Font, colour and
// style tables, document information, pictures, embedded objects and other
// ignorable destinations are left out. Never fails: unknown control words are
// skipped and unbalanced braces end where the text ends.
std::vector<RtfAlinea> LeesRtfTekst(const std::string& rtf);

} // namespace delvo3
