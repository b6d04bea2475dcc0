/*
 * Reads the header of a GEF file record by record up to #EOH and finds where the data block
 * starts. gef_read_header has gef_check_gefid accept the first line, then lets gef_parse_record
 * cut out one record at a time, passes its keyword and fields to gef_set_keyword and moves on by
 * the length returned. After the last record gef_check_header judges the stored keywords as a
 * whole. Problems go to the context's diagnostics, and a fatal one makes the reading fail.
 */
#include "plugins/templates/gef/gef_header.h"

#include "platform/carried_text.h"
#include "platform/text.h"
#include "plugins/templates/gef/gef_keywords.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace {

constexpr std::size_t kFirstLineLimit = 255;
constexpr std::size_t kMaxFieldLength = 1023;

bool isBlankOrControl(char character) {
    // Without the cast, bytes above 127 would be negative where char is signed, and accented
    // letters would be trimmed as control characters.
    return static_cast<unsigned char>(character) < 33;
}

std::string trimmed(std::string_view text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && isBlankOrControl(text[begin]))
        ++begin;
    while (end > begin && isBlankOrControl(text[end - 1]))
        --end;
    return std::string(text.substr(begin, end - begin));
}

// A separator is escaped by one or three backslashes directly before it within
// the field; two stand for one backslash.
bool isEscaped(std::string_view text, std::size_t fieldStart, std::size_t separator) {
    int backslashes = 0;
    // The count stops at three, so a longer run is treated like three. It also stops at the start
    // of the field, so that a backslash of the field before has no effect.
    for (std::size_t at = separator; at > fieldStart && backslashes < 3 && text[at - 1] == '\\';
         --at)
        ++backslashes;
    return backslashes == 1 || backslashes == 3;
}

// LF, CR LF and a lone CR (old Mac files, mixed files) each end a line.
constexpr std::string_view kSeparators = ",#\n\r";

std::size_t nextSeparator(std::string_view text, std::size_t fieldStart) {
    for (auto at = text.find_first_of(kSeparators, fieldStart); at != std::string_view::npos;
         at = text.find_first_of(kSeparators, at + 1)) {
        // In a CR LF pair the LF is the separator, so the pair ends one field, not two. The CR
        // stays at the end of the field, where trimming removes it.
        if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n')
            continue;
        if (!isEscaped(text, fieldStart, at))
            return at;
    }
    return text.size();
}

std::optional<int> scanInt(std::string_view text, std::size_t& at) {
    // A position past the end would make substr throw, hence the limit. The position moves only
    // when a number was read.
    const auto reading = platform::readInteger(text.substr(std::min(at, text.size())));
    if (reading.length == 0)
        return std::nullopt;
    at += reading.length;
    return reading.value;
}

bool skipComma(std::string_view text, std::size_t& at) {
    // The limit turns npos, when only white space is left, into the end of the text.
    at = std::min(text.size(), text.find_first_not_of(kGefWhiteSpace, at));
    return at < text.size() && text[at++] == ',';
}

bool isLeapYear(int year) {
    return (year % 400 == 0) || (year % 4 == 0 && year % 100 != 0);
}

int daysInMonth(int year, int month) {
    switch (month) {
    case 2:
        return isLeapYear(year) ? 29 : 28;
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    default:
        return 31;
    }
}

// index: the column of a numbered keyword, 0 for a keyword without index.
void reportMissing(gef_context& context, int code, int field, int severity, int index = 0) {
    auto text = "#" + std::string(gef_keyword_name(code));
    if (index > 0)
        text += " " + std::to_string(index);
    // Field 0 means that the keyword itself is missing. The column number appears only in the
    // text; the two values of the diagnostic are the keyword code and the field.
    text += field == 0 ? " ontbreekt" : " mist veld " + std::to_string(field);
    gef_push_error(context, 43, 0, code, field, text, severity);
}

// Reports the first of fields first..last that the keyword lacks (field 0
// when the keyword itself is missing); true when all are there.
bool requireFields(gef_context& context, int code, int first, int last, int severity) {
    const auto* record = context.find(code);
    if (!record) {
        reportMissing(context, code, 0, severity);
        return false;
    }
    for (int field = first; field <= last; ++field) {
        if (!record->has(field)) {
            reportMissing(context, code, field, severity);
            return false;
        }
    }
    return true;
}

void checkFileDate(gef_context& context) {
    // With a part of the date missing there is nothing to compare, so only the missing field is
    // reported.
    if (!requireFields(context, GEF_FILEDATE, 1, 3, GEF_FATAL))
        return;
    const auto* date = context.find(GEF_FILEDATE);
    const int year = static_cast<int>(date->number(1));
    const int month = static_cast<int>(date->number(2));
    const int day = static_cast<int>(date->number(3));
    if (year < 100)
        gef_push_error(context, 59, 0, year, 0, "", GEF_WARNING);
    if (month < 1 || month > 12)
        gef_push_error(context, 51, 0, month, 0, "", GEF_ERROR);
    if (day < 1 || day > 31)
        gef_push_error(context, 52, 0, day, 0, "", GEF_ERROR);
    else if (month >= 1 && month <= 12 && day > daysInMonth(year, month))
        gef_push_error(context, 60, 0, month, day, "", GEF_ERROR);
}

void checkColumns(gef_context& context) {
    // The caller must have made sure that COLUMN and its field 1 are there, since the result of
    // find is used without a test.
    const int columns = static_cast<int>(context.find(GEF_COLUMN)->number(1));
    // A COLUMN beyond what the reader holds is reported once by the data
    // block; checking its columns would only add a message for each.
    if (columns > kGefMaxColumns)
        return;
    for (int column = 1; column <= columns; ++column) {
        const auto* info = context.find(GEF_COLUMNINFO, column);
        if (!info) {
            reportMissing(context, GEF_COLUMNINFO, 0, GEF_FATAL, column);
            continue;
        }
        // Only the first missing field of a column is named. Fields 2 and 3 are required and fatal
        // when absent; without field 4 the file can still be read.
        if (!info->has(2) || !info->has(3))
            reportMissing(context, GEF_COLUMNINFO, info->has(2) ? 3 : 2, GEF_FATAL, column);
        else if (!info->has(4))
            reportMissing(context, GEF_COLUMNINFO, 4, GEF_WARNING, column);
    }
}

} // namespace

bool gef_check_gefid(std::string_view file, gef_context& context) {
    // Only the first line counts, and at most 255 characters of it, so a file without line ends is
    // not searched as a whole.
    const auto line =
        platform::toUpper(file.substr(0, std::min(file.find_first_of("\r\n"), kFirstLineLimit)));
    const auto equals = line.find('=');
    bool accepted = false;
    if (line.find("GEFID") != std::string::npos && equals != std::string::npos) {
        std::size_t at = equals + 1;
        const auto release = scanInt(line, at);
        const auto version = release && skipComma(line, at) ? scanInt(line, at) : std::nullopt;
        const auto update = version && skipComma(line, at) ? scanInt(line, at) : std::nullopt;
        // update has a value only when release and version were read before it, so the other two
        // can be used without a test. "#GEFID=1,1,0" is accepted, "#GEFID=1,2,0" is not.
        accepted = update && *release == 1 && (*version == 0 || *version == 1) && *update == 0;
    }
    if (!accepted)
        gef_push_error(context, 9, 0, 0, 0, "", GEF_FATAL);
    return accepted;
}

// Returns -1 when no record can be cut out, 0 at the end of the header, with dataStart set, and
// otherwise the position where the next record is to be sought. All positions count from the start
// of text.
long gef_parse_record(gef_context& context, std::string_view text, gef_parsed_record& record,
                      std::size_t& dataStart) {
    record = {};
    const auto hash = text.substr(0, kGefSearchLimit).find('#');
    if (hash == std::string_view::npos) {
        // When only white space is left, the file has ended without #EOH, and the message says so.
        const bool atEnd = text.find_first_not_of(" \t\r\n") == std::string_view::npos;
        gef_push_error(context, 11, 0, 0, 0, atEnd ? "the file ends before the #EOH record" : "",
                       GEF_ERROR);
        return -1;
    }
    // The limit bounds the search for the keyword, so that binary data without any separator is
    // not run through to the end.
    const auto limit = std::min(text.size(), hash + kGefSearchLimit);
    auto at = hash + 1;
    while (at < limit && isBlankOrControl(text[at]))
        ++at;
    if (at >= limit) {
        gef_push_error(context, 12, 0, 0, 0, "", GEF_ERROR);
        return -1;
    }
    const auto keywordEnd = text.find_first_of(" \t=\r\n#", at);
    if (keywordEnd == std::string_view::npos || keywordEnd >= limit)
        gef_push_error(context, 13, 0, 0, 0, "", GEF_WARNING);
    const auto keywordStop = std::min({keywordEnd, limit, text.size()});
    record.keyword = platform::escapeCarrierMarks(trimmed(text.substr(at, keywordStop - at)));
    const bool endOfHeader = platform::toUpper(record.keyword) == "EOH";

    const auto lineEnd = std::min(text.size(), text.find_first_of("\r\n#", keywordStop));
    // An '=' counts only on the keyword's own line and before a next '#'; one further on belongs
    // to something else.
    const auto equals = text.substr(0, lineEnd).find('=', keywordStop);
    if (equals == std::string_view::npos) {
        gef_push_error(context, 14, 0, 0, 0, record.keyword, GEF_WARNING);
        if (endOfHeader) {
            // Both characters of a CR LF must be passed: a leftover LF would become the first byte
            // of the data and shift every binary element.
            const bool crLf = text.substr(lineEnd, 2) == "\r\n";
            dataStart = std::min(text.size(), lineEnd + (crLf ? 2 : 1));
            return 0;
        }
        return static_cast<long>(lineEnd);
    }

    auto fieldStart = equals + 1;
    while (true) {
        const auto separator = nextSeparator(text, fieldStart);
        // Line ends separate fields just as commas do, so a record runs on until the next '#'.
        // "#X=1,2", a line feed and "#Y" give the fields "1", "2" and an empty one.
        record.fields.push_back(trimmed(text.substr(fieldStart, separator - fieldStart)));
        if (record.fields.back().size() > kMaxFieldLength) {
            record.fields.back().resize(kMaxFieldLength);
            gef_push_error(context, 1010, 0, static_cast<double>(record.fields.size()), 0,
                           record.keyword, GEF_WARNING);
        }
        // Every byte reads as itself: a mark before digits never carries a letter.
        record.fields.back() = platform::escapeCarrierMarks(record.fields.back());
        if (endOfHeader) {
            // One step is enough here even after CR LF, because nextSeparator has already passed
            // the CR and stands on the LF.
            dataStart = std::min(text.size(), separator + 1);
            return 0;
        }
        if (separator >= text.size() || text[separator] == '#') {
            auto& last = record.fields.back();
            // An escaped line break does not end a field and can still be inside the last one,
            // which is cut there.
            last = last.substr(0, last.find_first_of("\r\n"));
            return static_cast<long>(separator);
        }
        fieldStart = separator + 1;
    }
}

bool gef_read_header(gef_context& context, std::string_view file, std::size_t& dataStart) {
    dataStart = 0;
    if (!gef_check_gefid(file, context))
        return false;
    std::size_t at = 0;
    gef_parsed_record record;
    while (true) {
        std::size_t recordDataStart = 0;
        const long consumed = gef_parse_record(context, file.substr(at), record, recordDataStart);
        if (consumed < 0) {
            // The caller gets the place where the failing record was sought.
            dataStart = at;
            return false;
        }
        if (consumed == 0) {
            // The parser saw only the text from at onward, so its position is moved back to one in
            // the whole file.
            dataStart = at + recordDataStart;
            break;
        }
        gef_set_keyword(context, record.keyword, record.fields);
        at += static_cast<std::size_t>(consumed);
    }
    // The default is set after all records, so it applies only when the file names no type itself.
    if (!context.find(GEF_DATATYPE))
        gef_set_keyword(context, "DATATYPE", {"REAL8"});
    // Fatal is the lowest severity number, so the worst one equals it as soon as any stored
    // diagnostic is fatal, including those from parsing the records.
    return gef_check_header(context) != GEF_FATAL;
}

int gef_check_header(gef_context& context) {
    // The checks do not stop at the first failure, so the user sees all missing keywords at once.
    // Only the check per column depends on an earlier one, as it needs the column count.
    requireFields(context, GEF_GEFID, 1, 3, GEF_FATAL);
    if (requireFields(context, GEF_COLUMN, 1, 1, GEF_FATAL))
        checkColumns(context);
    requireFields(context, GEF_FILEOWNER, 1, 1, GEF_FATAL);
    checkFileDate(context);
    requireFields(context, GEF_PROJECTID, 1, 1, GEF_FATAL);
    return gef_worst_severity(context);
}
