/*
 * Turns the field texts of a header record into typed values and files them in the context, driven
 * by a constant table that gives each keyword its code, index limit and field types.
 * gef_set_keyword looks the keyword up and sends numbered keywords to an indexed store, comments
 * and scan settings to lists, and the rest to one record per code. makeRecord builds what is
 * stored and fills in defaults for empty fields. Problems become diagnostics in the context, so a
 * caller finds them there and not in the return value.
 */
#include "plugins/templates/gef/gef_keywords.h"

#include "platform/text.h"

#include <cctype>
#include <limits>
#include <optional>

namespace {

// Field types: s text, i 32-bit integer (atoi), l 32-bit long (atol),
// f 32-bit float, d double, c one character. A numbered keyword's first field
// is its index 1..capacity.
struct KeywordDefinition {
    std::string_view name;
    int code;
    // Highest index accepted; 0 marks a keyword without an index, whose store gef_set_keyword
    // picks by code.
    int capacity;
    // One letter per field, so the length is also the number of fields a record keeps.
    std::string_view types;
};

// Names must be in upper case, because the lookup compares them with an upper-cased keyword. A row
// with a capacity needs i as its first type, and a row can have no more than 32 types, since
// makeRecord marks each given field with one bit of a 32-bit mask.
constexpr KeywordDefinition kKeywords[] = {
    {"GEFID", GEF_GEFID, 0, "iii"},
    {"FILEOWNER", GEF_FILEOWNER, 0, "s"},
    {"FILEDATE", GEF_FILEDATE, 0, "iii"},
    {"PROJECTID", GEF_PROJECTID, 0, "sss"},
    {"COLUMN", GEF_COLUMN, 0, "i"},
    {"COLUMNINFO", GEF_COLUMNINFO, kGefMaxColumns, "issi"},
    {"ANALYSISCODE", GEF_ANALYSISCODE, 0, "siiis"},
    {"ANALYSISTEXT", GEF_ANALYSISTEXT, kGefMaxNumbered, "iss"},
    {"ANALYSISVAR", GEF_ANALYSISVAR, kGefMaxNumbered, "ifss"},
    {"FILINGCODE", GEF_FILINGCODE, 0, "siiis"},
    {"FILINGTEXT", GEF_FILINGTEXT, kGefMaxNumbered, "iss"},
    {"FILINGVAR", GEF_FILINGVAR, kGefMaxNumbered, "ifss"},
    {"CHILD", GEF_CHILD, kGefMaxNumbered, "isdssis"},
    {"COMPANYID", GEF_COMPANYID, 0, "ssi"},
    {"COMMENT", GEF_COMMENT, 0, "s"},
    {"DATACONVERSION", GEF_DATACONVERSION, kGefMaxColumns, "iilssssis"},
    {"DATAFORMAT", GEF_DATAFORMAT, 0, "s"},
    {"DATATYPE", GEF_DATATYPE, 0, "s"},
    {"FIRSTSCAN", GEF_FIRSTSCAN, 0, "l"},
    {"COLUMNAMPLIFIER", GEF_COLUMNAMPLIFIER, kGefMaxColumns, "ifflls"},
    {"COLUMNVOID", GEF_COLUMNVOID, kGefMaxColumns, "id"},
    {"COLUMNMINMAX", GEF_COLUMNMINMAX, kGefMaxColumns, "idd"},
    {"COLUMNOFFSET", GEF_COLUMNOFFSET, kGefMaxColumns, "ild"},
    {"COLUMNSEPARATOR", GEF_COLUMNSEPARATOR, 0, "c"},
    {"COLUMNTEXT", GEF_COLUMNTEXT, 0, "is"},
    {"COLUMNPOWERSUPPLY", GEF_COLUMNPOWERSUPPLY, kGefMaxColumns, "iffis"},
    {"LASTSCAN", GEF_LASTSCAN, 0, "l"},
    {"XYID", GEF_XYID, 0, "idddd"},
    {"ZID", GEF_ZID, 0, "idd"},
    {"MEASUREMENTCODE", GEF_MEASUREMENTCODE, 0, "siiis"},
    {"MEASUREMENTTEXT", GEF_MEASUREMENTTEXT, kGefMaxNumbered, "iss"},
    {"MEASUREMENTVAR", GEF_MEASUREMENTVAR, kGefMaxNumbered, "ifss"},
    {"SPECIMENCODE", GEF_SPECIMENCODE, 0, "siiis"},
    {"SPECIMENTEXT", GEF_SPECIMENTEXT, kGefMaxNumbered, "iss"},
    {"SPECIMENVAR", GEF_SPECIMENVAR, kGefMaxNumbered, "ifss"},
    {"OBJECTID", GEF_OBJECTID, 0, "l"},
    {"EQUIPMENT", GEF_EQUIPMENT, 0, "s"},
    {"PARENT", GEF_PARENT, 0, "sdssis"},
    {"PROCEDURECODE", GEF_PROCEDURECODE, 0, "siiis"},
    {"TESTID", GEF_TESTID, 0, "s"},
    {"PROJECTNAME", GEF_PROJECTNAME, 0, "s"},
    {"REPORTCODE", GEF_REPORTCODE, 0, "siiis"},
    {"REPORTTEXT", GEF_REPORTTEXT, kGefMaxNumbered, "iss"},
    {"REPORTVAR", GEF_REPORTVAR, kGefMaxNumbered, "ifss"},
    {"REPORTDATAFORMAT", GEF_REPORTDATAFORMAT, 0, "s"},
    {"RECORDSEPARATOR", GEF_RECORDSEPARATOR, 0, "c"},
    {"SCANFREQUENCY", GEF_SCANFREQUENCY, 0, "fi"},
    {"SCANTIME", GEF_SCANTIME, 0, "fi"},
    {"STARTDATE", GEF_STARTDATE, 0, "iii"},
    {"STARTTIME", GEF_STARTTIME, 0, "iif"},
    {"STRUCTURETEXT", GEF_STRUCTURETEXT, 0, "sssssssss"},
    {"STRUCTURETYPE", GEF_STRUCTURETYPE, 0, "sssssssss"},
    {"OS", GEF_OS, 0, "s"},
    {"LANGUAGE", GEF_LANGUAGE, 0, "s"},
    {"TIMECOLUMN", GEF_TIMECOLUMN, 0, "iis"},
};

// The number a field gets when the file leaves it empty; field counts from 1, as in the records.
struct FieldDefault {
    int code;
    int field;
    double value;
};

constexpr FieldDefault kDefaults[] = {
    {GEF_COLUMNAMPLIFIER, 2, 0.0},
    {GEF_COLUMNAMPLIFIER, 3, 1.0},
    {GEF_COLUMNAMPLIFIER, 4, 1},
    {GEF_COLUMNAMPLIFIER, 5, std::numeric_limits<std::int32_t>::max()},
    {GEF_COLUMNOFFSET, 3, 0.0},
    {GEF_COLUMNPOWERSUPPLY, 2, 0.0},
    {GEF_COLUMNPOWERSUPPLY, 3, 1.0},
    {GEF_SCANFREQUENCY, 2, 1},
    {GEF_SCANTIME, 2, 1},
};

const KeywordDefinition* findDefinition(int code) {
    for (const auto& definition : kKeywords)
        if (definition.code == code)
            return &definition;
    // This is also the result for GEF_NONE, which is how gef_set_keyword recognises an unknown
    // keyword.
    return nullptr;
}

double defaultValue(int code, int field) {
    for (const auto& d : kDefaults)
        if (d.code == code && d.field == field)
            return d.value;
    return 0;
}

// Text fields yield 0, as their content is kept in the record's text only.
double convert(char type, const std::string& text) {
    switch (type) {
    case 'i':
    case 'l':
        return platform::readInteger(text).value;
    case 'f':
        // The detour through float keeps single precision: 0.1 becomes about 0.10000000149.
        return static_cast<float>(platform::readNumber(text).value);
    case 'd':
        return platform::readNumber(text).value;
    case 'c':
        // A character is held as its byte value, so ';' gives 59; the unsigned cast keeps bytes
        // above 127 from turning negative.
        return static_cast<unsigned char>(text.empty() ? ' ' : text.front());
    default:
        return 0;
    }
}

gef_record makeRecord(const KeywordDefinition& definition, const std::vector<std::string>& fields) {
    gef_record record;
    // Sized by the table and not by the input, so callers may address any field of the keyword
    // even when the file gave fewer; surplus texts are dropped here.
    record.fields.resize(definition.types.size());
    for (std::size_t i = 0; i < definition.types.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        const std::string text = i < fields.size() ? fields[i] : std::string();
        auto& field = record.fields[i];
        // A field that is missing and one that is empty are treated alike. Its present bit stays
        // clear, so a default can still be told from a given value.
        if (text.empty()) {
            field.number = defaultValue(definition.code, number);
            field.text = definition.types[i] == 'c' ? " " : "";
            continue;
        }
        // Bit i stands for field i + 1: a record with only fields 1 and 3 given has the mask 101
        // in binary, or 5.
        record.present |= 1u << i;
        field.number = convert(definition.types[i], text);
        field.text = definition.types[i] == 'c' ? text.substr(0, 1) : text;
    }
    return record;
}

// Reports at most one warning per record, at the first surplus field that holds text. Empty ones
// are passed over, so a trailing comma goes unreported. Numbered keywords get diagnostic 56, which
// carries the index too, the others 34.
void reportSurplusFields(gef_context& context, const KeywordDefinition& definition,
                         const std::vector<std::string>& fields, int index) {
    for (std::size_t i = definition.types.size(); i < fields.size(); ++i) {
        if (fields[i].empty())
            continue;
        const double expected = static_cast<double>(definition.types.size());
        if (definition.capacity > 0)
            gef_push_error(context, 56, 0, index, expected, "", GEF_WARNING);
        else
            gef_push_error(context, 34, 0, expected, 0, "", GEF_WARNING);
        return;
    }
}

// Serves both a list that has reached its limit and an index outside 1..capacity.
void reportFull(gef_context& context, int code, int capacity, int severity) {
    gef_push_error(context, 36, 0, code, capacity, "#" + std::string(gef_keyword_name(code)),
                   severity);
}

// At most two digits: a width or precision of a printed number.
std::optional<int> sizePart(std::string_view digits) {
    // Two digits also keep the conversion below from overflowing. An empty part is refused, so
    // neither "F" nor "F8." passes.
    if (digits.empty() || digits.size() > 2 ||
        digits.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    return platform::readInteger(digits).value;
}

// An item such as F8.3, E12.4 or I5 as a printf format, built from the parsed
// numbers only so that no text of the file reaches the format; nothing when
// the item is not of that form.
std::optional<std::string> outputFormat(std::string_view item) {
    const char letter = static_cast<char>(std::tolower(static_cast<unsigned char>(item[0])));
    const auto size = item.substr(1);
    const auto point = size.find('.');
    // For F8.3 the point is at 1 in "8.3", which gives width 8, precision 3 and the format
    // "%8.3lf". Without a point the whole rest is the width, so E12 gives "%12le".
    const auto width = sizePart(size.substr(0, point));
    const auto precision =
        point == std::string_view::npos ? std::optional<int>() : sizePart(size.substr(point + 1));
    if (!width || (point != std::string_view::npos && !precision))
        return std::nullopt;
    const auto widthText = std::to_string(*width);
    // The format is meant for a double, so an integer item prints as one without decimals: I5
    // becomes "%5.0lf". A precision must be well formed but is not used.
    if (letter == 'i')
        return "%" + widthText + ".0lf";
    if (letter != 'e' && letter != 'f' && letter != 'g')
        return std::nullopt;
    const auto precisionText = precision ? "." + std::to_string(*precision) : std::string();
    return "%" + widthText + precisionText + "l" + letter;
}

// Splits at white space and adds one format per item. The search for a start skips runs of white
// space, so an item is never empty and outputFormat may read its first character.
void storeOutputFormats(gef_context& context, const std::string& text) {
    std::size_t at = 0;
    while ((at = text.find_first_not_of(kGefWhiteSpace, at)) != std::string::npos) {
        const auto end = std::min(text.size(), text.find_first_of(kGefWhiteSpace, at));
        const auto item = std::string_view(text).substr(at, end - at);
        at = end;
        if (auto format = outputFormat(item)) {
            context.output_formats.push_back(std::move(*format));
        } else {
            gef_push_error(context, 23, 0, 0, 0, std::string(item), GEF_WARNING);
            context.output_formats.push_back("%g");
        }
    }
}

void storeScanEntry(gef_context& context, const KeywordDefinition& definition,
                    const std::vector<std::string>& fields) {
    auto record = makeRecord(definition, fields);
    if (definition.code == GEF_SCANFREQUENCY) {
        // An empty or absent field 1 reads as 0 through the default and is skipped as well.
        const double frequency = record.number(1);
        if (frequency == 0) {
            gef_push_error(context, 57, 0, 0, 0, "Een scanfrequentie van 0 Hz wordt overgeslagen.",
                           GEF_NOTE);
            return;
        }
        // Both keywords share one list, so a frequency is turned into seconds per scan, as
        // SCANTIME gives it: 4 Hz is stored as 0.25. Only the number changes; the text still holds
        // what the file said.
        record.fields[0].number = 1.0 / frequency;
    }
    if (static_cast<int>(context.scan_entries.size()) >= kGefMaxScanEntries) {
        reportFull(context, definition.code, kGefMaxScanEntries, GEF_WARNING);
        return;
    }
    context.scan_entries.push_back(std::move(record));
}

void storeNumbered(gef_context& context, const KeywordDefinition& definition,
                   const std::vector<std::string>& fields) {
    // No fields, or an empty first one, should end as an index below 1 and be refused.
    const int index = fields.empty() ? 0 : platform::readInteger(fields[0]).value;
    if (index < 1 || index > definition.capacity) {
        reportFull(context, definition.code, definition.capacity,
                   definition.code == GEF_COLUMNINFO ? GEF_ERROR : GEF_WARNING);
        return;
    }
    reportSurplusFields(context, definition, fields, index);
    // A later record with the same index replaces the earlier one.
    context.numbered[definition.code][index] = makeRecord(definition, fields);
}

} // namespace

std::string_view gef_keyword_name(int code) {
    const auto* definition = findDefinition(code);
    return definition ? definition->name : std::string_view();
}

int gef_keyword_code(std::string_view keyword) {
    // Whole names only: a prefix would take #PROJECT for #PROJECTID and an
    // empty keyword for #GEFID, and store a record under the wrong keyword.
    const auto upper = platform::toUpper(keyword);
    for (const auto& definition : kKeywords)
        if (upper == definition.name)
            return definition.code;
    return GEF_NONE;
}

bool gef_set_keyword(gef_context& context, std::string_view keyword,
                     const std::vector<std::string>& fields) {
    const auto* definition = findDefinition(gef_keyword_code(keyword));
    if (!definition) {
        gef_push_error(context, 4, 0, 0, 0, std::string(keyword), GEF_WARNING);
        return true;
    }
    if (definition->capacity > 0) {
        storeNumbered(context, *definition, fields);
        return true;
    }
    switch (definition->code) {
    case GEF_GEFID:
        // The first GEFID stays in place; a second one is reported as fatal and not stored.
        if (context.find(GEF_GEFID)) {
            gef_push_error(context, 24, 0, 0, 0, "", GEF_FATAL);
            return true;
        }
        break;
    case GEF_COMMENT:
        if (static_cast<int>(context.comments.size()) >= kGefMaxComments) {
            reportFull(context, definition->code, kGefMaxComments, GEF_WARNING);
            return true;
        }
        reportSurplusFields(context, *definition, fields, 0);
        context.comments.push_back(makeRecord(*definition, fields));
        return true;
    case GEF_SCANFREQUENCY:
    case GEF_SCANTIME:
        reportSurplusFields(context, *definition, fields, 0);
        storeScanEntry(context, *definition, fields);
        return true;
    case GEF_STRUCTURETEXT:
    case GEF_STRUCTURETYPE: {
        reportSurplusFields(context, *definition, fields, 0);
        // These records are filed under the code of the keyword named in their first field, so
        // each keyword can have its own; a name not in the table gives GEF_NONE.
        const int code = fields.empty() ? GEF_NONE : gef_keyword_code(fields[0]);
        context.numbered[definition->code][code] = makeRecord(*definition, fields);
        return true;
    }
    default:
        break;
    }
    // Common path for keywords kept once: a repeated one replaces the record before it. The
    // special cases below must run before the record is moved into the context.
    reportSurplusFields(context, *definition, fields, 0);
    auto record = makeRecord(*definition, fields);
    if (definition->code == GEF_REPORTDATAFORMAT)
        storeOutputFormats(context, record.text(1));
    if (definition->code == GEF_TIMECOLUMN) {
        context.time_column_default = !record.has(2);
        // With neither a column nor a unit given, the unit becomes "s". The present bit of field 3
        // stays clear, so it still counts as not given.
        if (!record.has(2) && !record.has(3))
            record.fields[2].text = "s";
    }
    context.keywords[definition->code] = std::move(record);
    return true;
}
