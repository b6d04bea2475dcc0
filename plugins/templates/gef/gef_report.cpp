/*
 * Works out which GEF-CPT-Report release a context declares and rewrites a 1.0.0 report in place
 * to the conventions of 1.1.0. Releases travel as single integers, from gef_report_version's
 * result to the source and destination of gef_convert, which picks the conversion. That conversion
 * edits the context's column values, COLUMNVOID entry and keyword records, so header and data must
 * be in the context beforehand. Refusals and the change of sign are reported as diagnostics on the
 * same context.
 */
#include "plugins/templates/gef/gef_report.h"

#include "platform/text.h"
#include "plugins/templates/gef/gef_data.h"
#include "plugins/templates/gef/gef_keywords.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>

namespace {

// Quantity numbers as they stand in the fourth field of COLUMNINFO.
constexpr int kPenetrationLength = 1;
constexpr int kCorrectedDepth = 11;
// The conversion's void test is coarser than the reader's.
constexpr double kConversionTiny = 1e-40;

bool isReportName(const std::string& upperText) {
    return upperText == "GEF-CPT-REPORT" || upperText == "GEF_CPT_REPORT";
}

// Release, version and update each take two digits of the number.
constexpr double kMaxReleasePart = 99;

// release * 10000 + version * 100 + update; 0 when a part is missing. A part
// outside 0..99 would run into its neighbour (release 268435457 wraps to
// 1.0.0 in 32 bits), so such a code is refused with a warning and names no
// report.
int releaseNumber(gef_context& context, int code, const gef_record& record) {
    if (!record.has(2) || !record.has(3) || !record.has(4))
        return 0;
    for (int field = 2; field <= 4; ++field) {
        const double part = record.number(field);
        if (part < 0 || part > kMaxReleasePart) {
            gef_push_error(context, 1011, 0, code, part,
                           "#" + std::string(gef_keyword_name(code)) + " veld " +
                               std::to_string(field) + " buiten bereik 0..99",
                           GEF_WARNING);
            return 0;
        }
    }
    // The casts drop fractions, so a part of 1.9 counts as 1. Parts 1, 1 and 0 give 10000 + 100 +
    // 0 = 10100.
    const std::int64_t number = static_cast<std::int64_t>(record.number(2)) * 10000 +
                                static_cast<std::int64_t>(record.number(3)) * 100 +
                                static_cast<std::int64_t>(record.number(4));
    return static_cast<int>(number);
}

// The first column whose COLUMNINFO gives the quantity wins; later duplicates are ignored. Columns
// count from 1, which leaves 0 free to mean none.
int columnWithQuantity(const gef_context& context, int quantity) {
    const int columns = static_cast<int>(context.find(GEF_COLUMN)->number(1));
    for (int column = 1; column <= columns; ++column) {
        const auto* info = context.find(GEF_COLUMNINFO, column);
        if (info && info->has(4) && static_cast<int>(info->number(4)) == quantity)
            return column;
    }
    return 0;
}

// Makes a depth column count downwards into the ground with positive values.
void turnPositive(gef_context& context, int column, bool report) {
    const int rows = context.rows;
    // A column's values lie together: with 100 rows, column 3 starts at index 200.
    double* values = context.values.data() + static_cast<std::size_t>(column - 1) * rows;
    gef_record* voidEntry = nullptr;
    if (const auto list = context.numbered.find(GEF_COLUMNVOID); list != context.numbered.end())
        if (const auto entry = list->second.find(column); entry != list->second.end())
            voidEntry = &entry->second;
    const bool hasVoid = voidEntry && voidEntry->has(2);
    // The direction is judged from two samples, the rows at a half and a quarter of the column.
    // With 8 rows these are indexes 4 and 2, with 2 rows indexes 1 and 0.
    if (values[rows / 2] < values[rows / 4]) {
        for (int r = 0; r < rows; ++r)
            values[r] = -values[r];
        if (report)
            gef_push_error(context, 2005, 0, 0, 0, "Gegevens omgezet naar wat GCR 1,1,0 vraagt.",
                           GEF_CONVERSION_INFO);
        gef_refresh_min_max(context, column);
        // The void cells were negated with the rest, so the void value must follow or they would
        // no longer be recognised below.
        if (hasVoid)
            voidEntry->set_number(2, -voidEntry->number(2));
    }
    // Catches values still negative on their own: 0.1, -1, -2, -3 has become -0.1, 1, 2, 3, and
    // the first now turns to 0.1. Void cells keep their sign so that they still match COLUMNVOID.
    for (int r = 0; r < rows; ++r) {
        if (hasVoid && gef_is_void(voidEntry->number(2), values[r], kConversionTiny))
            continue;
        if (values[r] < 0)
            values[r] = -values[r];
    }
}

} // namespace

// PROCEDURECODE is matched loosely for 1.0.0, where the text need only contain the report name,
// but exactly for 1.1.0 and 1.1.1. REPORTCODE always needs the exact name.
int gef_report_version(gef_context& context) {
    int procedure = 0;
    bool procedureIsReportName = false;
    if (const auto* code = context.find(GEF_PROCEDURECODE); code && code->has(1)) {
        const auto text = platform::toUpper(code->text(1));
        if (text.find("CPT-REPORT") != std::string::npos ||
            text.find("CPT_REPORT") != std::string::npos)
            procedure = releaseNumber(context, GEF_PROCEDURECODE, *code);
        procedureIsReportName = isReportName(text);
    }
    int report = 0;
    if (const auto* code = context.find(GEF_REPORTCODE); code && code->has(1))
        if (isReportName(platform::toUpper(code->text(1))))
            report = releaseNumber(context, GEF_REPORTCODE, *code);

    // A 1.0.0 in PROCEDURECODE decides before REPORTCODE is weighed.
    if (procedure == kGefReport100)
        return kGefReport100;
    if (report == 0)
        return (procedure == kGefReport110 || procedure == kGefReport111) && procedureIsReportName
                   ? procedure
                   : 0;
    // A release found in REPORTCODE overrides PROCEDURECODE even when it is not supported: 1.2.0
    // here gives 0.
    return report == kGefReport110 || report == kGefReport111 ? report : 0;
}

bool gef_convert(gef_context& context, int source, int destination) {
    if (source == kGefReport100 && (destination == kGefReport110 || destination == kGefReport111))
        return gef_convert_100_to_110(context);
    // A 1.1.1 report is accepted for any destination and left unchanged.
    if (source == kGefReport111)
        return true;
    char text[160];
    std::snprintf(text, sizeof text, "Conversie niet ondersteund: van %d, %d, %d naar %d, %d, %d",
                  source / 10000, source / 100 % 100, source % 100, destination / 10000,
                  destination / 100 % 100, destination % 100);
    gef_push_error(context, 58, 0, source, destination, text, GEF_CONVERSION_ERROR);
    return false;
}

bool gef_convert_100_to_110(gef_context& context) {
    const int length = columnWithQuantity(context, kPenetrationLength);
    // Checked before anything is changed; judging the direction takes two different rows.
    if (length == 0 || context.rows < 2) {
        gef_push_error(context, 1009, 0, length, context.rows, "", GEF_CONVERSION_ERROR);
        return false;
    }
    turnPositive(context, length, true);
    // The corrected depth is optional and turned without a second notice.
    if (const int depth = columnWithQuantity(context, kCorrectedDepth))
        turnPositive(context, depth, false);
    // Defaults are added only where the record is absent, so what the file states itself is kept.
    if (!context.find(GEF_MEASUREMENTTEXT, 9))
        gef_set_keyword(context, "MEASUREMENTTEXT", {"9", "Maaiveld", "Startniveau"});
    if (!context.find(GEF_ZID))
        gef_set_keyword(context, "ZID", {"31000", "0.0", "0.01"});
    return true;
}
