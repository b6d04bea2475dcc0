#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// Keyword codes of the GEF header. 20 is not used.
enum gef_keyword : int {
    GEF_NONE = 0,
    GEF_GEFID = 1,
    GEF_FILEOWNER = 2,
    GEF_FILEDATE = 3,
    GEF_PROJECTID = 4,
    GEF_COLUMN = 5,
    GEF_COLUMNINFO = 6,
    GEF_ANALYSISCODE = 7,
    GEF_ANALYSISTEXT = 8,
    GEF_ANALYSISVAR = 9,
    GEF_FILINGCODE = 10,
    GEF_FILINGTEXT = 11,
    GEF_FILINGVAR = 12,
    GEF_COMPANYID = 13,
    GEF_CHILD = 14,
    GEF_COMMENT = 15,
    GEF_DATACONVERSION = 16,
    GEF_DATAFORMAT = 17,
    GEF_DATATYPE = 18,
    GEF_FIRSTSCAN = 19,
    GEF_COLUMNAMPLIFIER = 21,
    GEF_COLUMNVOID = 22,
    GEF_COLUMNMINMAX = 23,
    GEF_COLUMNOFFSET = 24,
    GEF_COLUMNSEPARATOR = 25,
    GEF_COLUMNTEXT = 26,
    GEF_COLUMNPOWERSUPPLY = 27,
    GEF_LASTSCAN = 28,
    GEF_XYID = 29,
    GEF_ZID = 30,
    GEF_MEASUREMENTCODE = 31,
    GEF_MEASUREMENTTEXT = 32,
    GEF_MEASUREMENTVAR = 33,
    GEF_SPECIMENCODE = 34,
    GEF_SPECIMENTEXT = 35,
    GEF_SPECIMENVAR = 36,
    GEF_OBJECTID = 37,
    GEF_PARENT = 38,
    GEF_EQUIPMENT = 39,
    GEF_PROCEDURECODE = 40,
    GEF_TESTID = 41,
    GEF_PROJECTNAME = 42,
    GEF_REPORTCODE = 43,
    GEF_REPORTTEXT = 44,
    GEF_REPORTVAR = 45,
    GEF_REPORTDATAFORMAT = 46,
    GEF_RECORDSEPARATOR = 47,
    GEF_SCANFREQUENCY = 48,
    GEF_SCANTIME = 49,
    GEF_STARTDATE = 50,
    GEF_STARTTIME = 51,
    GEF_STRUCTURETEXT = 52,
    GEF_STRUCTURETYPE = 53,
    GEF_OS = 54,
    GEF_LANGUAGE = 55,
    GEF_TIMECOLUMN = 56,
};

// Severities of diagnostics. Only a fatal one rejects the file; the report
// conversion marks its own messages with 11, 12 and 15.
enum gef_severity : int {
    GEF_FATAL = 1,
    GEF_ERROR = 2,
    GEF_WARNING = 3,
    GEF_NOTE = 4,
    GEF_CONVERSION_ERROR = 12,
    GEF_CONVERSION_INFO = 15,
};

// Diagnostics of the Sondix template's reading: scans left out for a
// penetration length that is no measurement, curve values taken as void for
// looking like it, scans left out and values taken as void for lying beyond
// what a profile can draw, and a ground level beyond it, taken as 0.
inline constexpr int kGefSkippedScans = 1013;
inline constexpr int kGefVoidLikeValues = 1014;
inline constexpr int kGefUndrawableScans = 1015;
inline constexpr int kGefUndrawableValues = 1016;
inline constexpr int kGefUndrawableGroundLevel = 1017;
inline constexpr int kGefNotANumberRow = 1018;
inline constexpr int kGefUnreadRest = 1019;
// A row of the data block that reads as no row of numbers (a value with a
// decimal comma, more values than columns before the record separator),
// left out with its number and why.
inline constexpr int kGefUnreadableRow = 1020;
// Scans whose corrected depth is void or no depth, placed by their
// penetration length.
inline constexpr int kGefScansByLength = 1021;

// White space as the C runtime sees it between numbers.
inline constexpr std::string_view kGefWhiteSpace = " \t\n\v\f\r";

// Capacities of the context; passing one gives the diagnostic of the keyword
// concerned, never an overflow.
inline constexpr int kGefMaxColumns = 250;
inline constexpr int kGefMaxNumbered = 1500;
inline constexpr int kGefMaxComments = 1500;
inline constexpr int kGefMaxScanEntries = 250;
inline constexpr std::size_t kGefMaxDiagnostics = 1000;
inline constexpr std::size_t kGefMaxDiagnosticText = 255;
inline constexpr std::size_t kGefMaxRowText = 1023;
// The longest row of the data block read; a longer one ends the reading.
inline constexpr std::size_t kGefMaxRowLength = std::size_t(8) << 20;

struct gef_field {
    std::string text;
    double number = 0; // the field read as the keyword's type says
};

// One header record as stored: fields numbered from 1 (for numbered keywords
// field 1 is the index), with a bit per field that was given.
struct gef_record {
    std::vector<gef_field> fields;
    std::uint32_t present = 0;

    bool has(int field) const;
    const std::string& text(int field) const;
    double number(int field) const;
    void set_number(int field, double value);
};

struct gef_diagnostic {
    int code = 0;
    int number = 0;
    double value1 = 0;
    double value2 = 0;
    int severity = 0;
    std::string text;
};

// The text after a scan's values (COLUMNTEXT 1), trimmed; a scan without one
// has no entry.
struct gef_row_text {
    int scan = 0;
    std::string text;

    bool operator==(const gef_row_text&) const = default;
};

// Everything the reader holds of one GEF file: the header keywords with their
// fields, the data matrix and the diagnostics. One context per file; reading
// empties it first.
struct gef_context {
    std::map<int, gef_record> keywords;                // keywords without index, by code
    std::map<int, std::map<int, gef_record>> numbered; // by code, then index
    std::vector<gef_record> comments;
    std::vector<gef_record> scan_entries;    // SCANFREQUENCY and SCANTIME, field 1 the scan time
    std::vector<std::string> output_formats; // one printf format per column (REPORTDATAFORMAT)
    bool time_column_default = false;

    int rows = -1;                       // -1 until data are read
    std::vector<double> values;          // column after column: (c - 1) * rows + r - 1
    std::vector<gef_row_text> row_texts; // the scans that carry a text (COLUMNTEXT), in order

    std::vector<gef_diagnostic> diagnostics;

    const gef_record* find(int code) const;
    const gef_record* find(int code, int index) const;
};

// Empties the context for the next file.
void gef_reset(gef_context& context);

// Appends a diagnostic (the text cut at its first tab or line feed and to 255
// characters); false when the list is full and the diagnostic was dropped.
bool gef_push_error(gef_context& context, int code, int number, double value1, double value2,
                    const std::string& text, int severity);

// The worst (lowest nonzero) severity recorded so far, 0 when none.
int gef_worst_severity(const gef_context& context);

// A readable line describing a diagnostic.
std::string gef_diagnostic_text(const gef_diagnostic& diagnostic);
// What a diagnostic code stands for ("diagnostic" for an unknown code).
std::string_view gef_diagnostic_description(int code);
