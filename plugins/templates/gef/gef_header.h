#pragma once

#include "plugins/templates/gef/gef_context.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// How far the parser looks from a record's start for its '#', and from there
// for the end of its keyword.
inline constexpr std::size_t kGefSearchLimit = 1024;
// How far past the start of the data reading the header may have looked: a
// header read from a text holding this many bytes more reads as from the
// whole file.
inline constexpr std::size_t kGefHeaderLookahead = 2 * kGefSearchLimit + 8;

// One header record as parsed: its keyword and field texts, trimmed.
struct gef_parsed_record {
    std::string keyword;
    std::vector<std::string> fields;
};

// True when the first line of the file is a GEFID record of release 1,
// version 0 or 1, update 0; otherwise diagnostic 9 (fatal).
bool gef_check_gefid(std::string_view file, gef_context& context);

// Parses the record at the next '#' of text. Returns the bytes consumed; 0 for
// the EOH record, whose consumed length (the start of the data block) is then
// given in dataStart; -1 when no record can be found (diagnostic pushed).
long gef_parse_record(gef_context& context, std::string_view text, gef_parsed_record& record,
                      std::size_t& dataStart);

// Reads every header record up to EOH into the context, adds the defaults and
// validates the header. dataStart is the file offset of the data block, or,
// when no EOH was reached, that of the record where reading stopped; false
// when the header is rejected.
bool gef_read_header(gef_context& context, std::string_view file, std::size_t& dataStart);

// Checks the required keywords and fields; the worst severity recorded (0 when
// nothing was wrong). Only a fatal one rejects the file.
int gef_check_header(gef_context& context);
