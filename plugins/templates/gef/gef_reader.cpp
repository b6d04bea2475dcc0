#include "plugins/templates/gef/gef_reader.h"

#include "platform/file_error.h"
#include "platform/paths.h"
#include "plugins/templates/gef/gef_data.h"
#include "plugins/templates/gef/gef_header.h"
#include "plugins/templates/gef/gef_keywords.h"
#include "plugins/templates/gef/gef_report.h"
#include "plugins/templates/gef/gef_source.h"

#include <algorithm>
#include <limits>
#include <new>
#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr int kNoColumnCount = 32767;
constexpr double kAbsentValue = std::numeric_limits<double>::max();

// COLUMN's value; 0 when COLUMN is absent.
int declaredColumns(const gef_context& context) {
    return context.find(GEF_COLUMN) ? gef_get_column_count(context) : 0;
}

bool validColumn(gef_context& context, int column) {
    const int columns = declaredColumns(context);
    if (column >= 1 && column <= columns)
        return true;
    gef_push_error(context, 7, 0, column, columns, "", GEF_WARNING);
    return false;
}

const gef_record* columnInfo(gef_context& context, int column) {
    return validColumn(context, column) ? context.find(GEF_COLUMNINFO, column) : nullptr;
}

std::optional<std::string> fieldText(const gef_record* record, int field) {
    if (!record || !record->has(field))
        return std::nullopt;
    return record->text(field);
}

struct PositionKeyword {
    int code;
    int fields; // fields 1..fields are needed: code and coordinates
};

constexpr PositionKeyword kPositionKeywords[] = {{GEF_LASTSCAN, 1}, {GEF_XYID, 3}, {GEF_ZID, 2}};

// The first needed field the record lacks; 0 when it has them all.
int missingField(const gef_record& record, int code) {
    for (const auto& keyword : kPositionKeywords)
        if (keyword.code == code)
            for (int field = 1; field <= keyword.fields; ++field)
                if (!record.has(field))
                    return field;
    return 0;
}

// The record of a position keyword when it holds every field needed; an
// empty "#XYID=" counts as absent rather than as a position at (0, 0).
const gef_record* position(const gef_context& context, int code) {
    const auto* record = context.find(code);
    return record && missingField(*record, code) == 0 ? record : nullptr;
}

// The template scales positions and the last scan's depth to whole
// millimetres; absent or incomplete keywords are reported here instead of
// reaching it as out-of-range numbers or zeros.
void reportMissingPositions(gef_context& context) {
    for (const auto& keyword : kPositionKeywords) {
        const auto* record = context.find(keyword.code);
        const int missing = record ? missingField(*record, keyword.code) : 0;
        if (record && missing == 0)
            continue;
        const auto name = "#" + std::string(gef_keyword_name(keyword.code));
        gef_push_error(context, 43, 0, keyword.code, missing,
                       name + (record ? " mist veld " + std::to_string(missing) : " ontbreekt"),
                       GEF_WARNING);
    }
    if (const auto* last = position(context, GEF_LASTSCAN)) {
        const double scan = last->number(1);
        if (scan < 1 || scan > context.rows)
            gef_push_error(context, 38, 0, scan, context.rows, "", GEF_WARNING);
    }
}

// A text file has a line end within its first megabyte.
constexpr std::size_t kLineEndSearchLimit = 1 << 20;
// No header is this long; a window this large without its end holds no GEF.
constexpr std::size_t kHeaderLimit = 64 << 20;

// Why the file's first line shows it is no text, before it is held whole: a
// NUL byte, or no line end in the first megabyte.
std::optional<std::string> noText(gef_source& source) {
    source.extend(0);
    while (!source.complete() && source.text().size() < kLineEndSearchLimit &&
           source.text().find_first_of("\r\n") == std::string_view::npos)
        source.extend(source.text().size());
    const auto text = source.text();
    const auto lineEnd = text.find_first_of("\r\n");
    if (text.substr(0, lineEnd).find('\0') != std::string_view::npos)
        return "het bestand bevat NUL-tekens en is dus geen tekst (binair of UTF-16)";
    if (lineEnd == std::string_view::npos && !source.complete())
        return "het bestand heeft geen regeleinde in de eerste megabyte en is dus geen tekst";
    return std::nullopt;
}

// The header line the window ends in, when it is longer than a text file's
// first line may be: "; regel 3 is langer dan 63 MB".
std::string LangeRegel(std::string_view text) {
    const std::size_t einde = text.find_last_of("\r\n");
    const std::size_t begin = einde == std::string_view::npos ? 0 : einde + 1;
    if (text.size() - begin < kLineEndSearchLimit)
        return {};
    const auto regel = std::count(text.begin(), text.begin() + std::ptrdiff_t(begin), '\n') + 1;
    return "; regel " + std::to_string(regel) + " is langer dan " +
           std::to_string((text.size() - begin) >> 20) + " MB";
}

// Reads the header from the source's window, larger each time, until the
// parser cannot have looked past the window's end: it reached the data, or
// failed where the window still held more than it looks ahead.
bool readHeader(gef_context& context, gef_source& source, std::size_t& dataStart) {
    for (;; source.extend(source.text().size())) {
        gef_reset(context);
        const bool read = gef_read_header(context, source.text(), dataStart);
        if (source.complete() || dataStart + kGefHeaderLookahead < source.text().size())
            return read;
        if (source.text().size() >= kHeaderLimit) {
            gef_push_error(context, 11, 0, 0, 0,
                           "geen #EOH in de eerste 64 MB" + LangeRegel(source.text()), GEF_ERROR);
            return false;
        }
    }
}

bool readFile(gef_context& context, gef_source& source) {
    if (const auto refusal = noText(source)) {
        gef_push_error(context, 9, 0, 0, 0, *refusal, GEF_FATAL);
        return false;
    }
    std::size_t dataStart = 0;
    if (!readHeader(context, source, dataStart)) {
        const bool nul =
            source.text().substr(0, kLineEndSearchLimit).find('\0') != std::string::npos;
        // Why, when the header's reading said so.
        std::string waarom;
        if (!context.diagnostics.empty() && context.diagnostics.back().code == 11)
            waarom = context.diagnostics.back().text;
        gef_push_error(context, 37, 0, 0, 0,
                       nul ? "de kop bevat NUL-tekens en het bestand is dus geen tekst" : waarom,
                       GEF_FATAL);
        return false;
    }
    if (!gef_read_data(context, source, dataStart)) {
        // Where the block broke off, when its reader said.
        std::string waar;
        if (!context.diagnostics.empty() && context.diagnostics.back().code == 1005)
            waar = context.diagnostics.back().text;
        gef_push_error(context, 1001, 0, 0, 0, waar, GEF_FATAL);
        return false;
    }
    gef_apply_corrections(context);
    const int report = gef_report_version(context);
    if (report != 0 && report != kGefReport110 && !gef_convert(context, report, kGefReport110))
        return false;
    reportMissingPositions(context);
    return true;
}

} // namespace

bool gef_read_file(gef_context& context, const std::string& path, std::size_t blockSize) {
    gef_reset(context);
    try {
        gef_source source(platform::toNativePath(path), blockSize);
        return readFile(context, source);
    } catch (const platform::FileError& error) {
        gef_reset(context);
        gef_push_error(context, 5, 0, 0, 0, error.what(), GEF_FATAL);
        return false;
    } catch (const std::bad_alloc&) {
        gef_push_error(context, 22, 0, 0, 0, "", GEF_FATAL);
        return false;
    }
}

int gef_get_column_count(const gef_context& context) {
    const auto* column = context.find(GEF_COLUMN);
    return column ? static_cast<int>(column->number(1)) : kNoColumnCount;
}

std::optional<std::string> gef_get_column_unit(gef_context& context, int column) {
    return fieldText(columnInfo(context, column), 2);
}

std::optional<std::string> gef_get_column_name(gef_context& context, int column) {
    return fieldText(columnInfo(context, column), 3);
}

int gef_get_column_quantity(gef_context& context, int column) {
    const auto* info = columnInfo(context, column);
    return info && info->has(4) ? static_cast<int>(info->number(4)) : -column;
}

double gef_get_column_void(gef_context& context, int column) {
    if (!validColumn(context, column))
        return kAbsentValue;
    const double* voidValue = gef_column_void(context, column);
    return voidValue ? *voidValue : kAbsentValue;
}

int gef_get_row_count(const gef_context& context) {
    return context.rows;
}

double gef_get_value(gef_context& context, int column, int scan) {
    if (!validColumn(context, column))
        return kAbsentValue;
    if (scan < 1 || scan > context.rows) {
        gef_push_error(context, 38, 0, scan, context.rows, "", GEF_WARNING);
        return kAbsentValue;
    }
    return context.values[static_cast<std::size_t>(column - 1) * context.rows + scan - 1];
}

const double* gef_get_column_values(const gef_context& context, int column) {
    if (column < 1 || column > declaredColumns(context) || context.rows < 1)
        return nullptr;
    const auto first = static_cast<std::size_t>(column - 1) * context.rows;
    if (first + static_cast<std::size_t>(context.rows) > context.values.size())
        return nullptr;
    return context.values.data() + first;
}

int gef_get_last_scan(const gef_context& context) {
    const int rows = std::max(context.rows, 0);
    const auto* last = position(context, GEF_LASTSCAN);
    if (!last)
        return rows;
    const double scan = last->number(1);
    return scan < 1 || scan > rows ? rows : static_cast<int>(scan);
}

int gef_get_xy_code(const gef_context& context) {
    const auto* xy = position(context, GEF_XYID);
    return xy ? static_cast<int>(xy->number(1)) : -1;
}

double gef_get_x(const gef_context& context) {
    const auto* xy = position(context, GEF_XYID);
    return xy ? xy->number(2) : 0.0;
}

double gef_get_y(const gef_context& context) {
    const auto* xy = position(context, GEF_XYID);
    return xy ? xy->number(3) : 0.0;
}

int gef_get_z_code(const gef_context& context) {
    const auto* z = position(context, GEF_ZID);
    return z ? static_cast<int>(z->number(1)) : -1;
}

double gef_get_z(const gef_context& context) {
    const auto* z = position(context, GEF_ZID);
    return z ? z->number(2) : 0.0;
}

std::optional<std::string> gef_get_test_id(const gef_context& context) {
    return fieldText(context.find(GEF_TESTID), 1);
}
