#include "plugins/templates/gef/gef_data.h"

#include "platform/text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

namespace {

constexpr char kEndOfFileMark = 26; // Ctrl-Z
constexpr std::string_view kBlanks = " \t";

enum class BlockEnd { Normal, BadValue, BadColumnSeparator, BadRecordSeparator, RowTextTooLong };

// A row whose line holds fewer or more values than there are columns.
struct MisfitRow {
    int row;
    bool extra;
};

struct TextBlock {
    std::vector<double> values;
    std::vector<std::string> texts;
    std::vector<MisfitRow> misfits;
    BlockEnd end = BlockEnd::Normal;
    int failingRow = 0;
    int failingColumn = 0;
};

std::optional<char> separator(const gef_context& context, int code) {
    const auto* record = context.find(code);
    if (!record || !record->has(1))
        return std::nullopt;
    return record->text(1).front();
}

std::string trimmedText(std::string_view text) {
    const auto begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string_view::npos)
        return {};
    const auto end = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(begin, end - begin + 1));
}

enum class SeparatorFound { Yes, EndOfFile, Wrong };

// Whether only blanks stand between at and the end of its line (LF, CR or the
// end of the text; a Ctrl-Z ends the text too).
bool lineEndsAfter(std::string_view text, std::size_t at) {
    at = text.find_first_not_of(kBlanks, at);
    return at == std::string_view::npos || text[at] == '\n' || text[at] == '\r' ||
           text[at] == kEndOfFileMark;
}

TextBlock readTextRows(const gef_context& context, std::string_view text, int columns) {
    const auto columnSeparator = separator(context, GEF_COLUMNSEPARATOR);
    const auto recordSeparator = separator(context, GEF_RECORDSEPARATOR);
    const auto* columnText = context.find(GEF_COLUMNTEXT);
    const bool withRowText = columnText && columnText->number(1) == 1;

    TextBlock block;
    // Room for a row per record separator (or line), held to what the text
    // can hold, so that the values are not copied as they grow.
    const auto rowEnds = std::count(text.begin(), text.end(), recordSeparator.value_or('\n'));
    block.values.reserve(
        std::min(static_cast<std::size_t>(rowEnds + 1) * columns, text.size() / 2 + 1));
    std::size_t at = 0;
    auto atEnd = [&] { return at >= text.size(); };
    // Blanks before a separator are taken as padding; without a column
    // separator line ends may stand before the record separator too.
    auto expect = [&](char wanted, std::string_view padding) {
        if (padding.find(wanted) == std::string_view::npos)
            at = std::min(text.size(), text.find_first_not_of(padding, at));
        if (atEnd())
            return SeparatorFound::EndOfFile;
        return text[at++] == wanted ? SeparatorFound::Yes : SeparatorFound::Wrong;
    };
    // Without a record separator every line is one row: a value missing from
    // a line or one too many must not shift the columns of every later row.
    const bool rowPerLine = !recordSeparator;
    for (int row = 1;; ++row) {
        const auto rowStart = block.values.size();
        bool shortRow = false;
        for (int column = 1; column <= columns; ++column) {
            if (rowPerLine && column > 1 && lineEndsAfter(text, at)) {
                shortRow = true;
                break;
            }
            const auto value = platform::readNumber(text.substr(at));
            if (value.length == 0) {
                at = std::min(text.size(), text.find_first_not_of(kGefWhiteSpace, at));
                if (atEnd() || (column == 1 && text[at] == kEndOfFileMark))
                    return block;
                block.end = BlockEnd::BadValue;
                block.failingRow = row;
                block.failingColumn = column;
                return block;
            }
            at += value.length;
            block.values.push_back(value.value);
            if (!columnSeparator)
                continue;
            const auto found = expect(*columnSeparator, kBlanks);
            if (found == SeparatorFound::EndOfFile)
                return block;
            if (found == SeparatorFound::Wrong) {
                block.end = BlockEnd::BadColumnSeparator;
                return block;
            }
        }
        if (rowPerLine) {
            if (shortRow || !lineEndsAfter(text, at)) {
                block.misfits.push_back({row, !shortRow});
                block.values.resize(rowStart);
                at = std::min(text.size(), text.find_first_of("\r\n", at));
            }
            continue;
        }
        if (withRowText) {
            const auto end = text.find(*recordSeparator, at);
            const auto rowText = text.substr(at, end == std::string_view::npos ? end : end - at);
            if (rowText.size() > kGefMaxRowText) {
                block.end = BlockEnd::RowTextTooLong;
                return block;
            }
            block.texts.resize(static_cast<std::size_t>(row));
            block.texts.back() = trimmedText(rowText);
            if (end == std::string_view::npos)
                return block;
            at = end + 1;
            continue;
        }
        const auto found = expect(*recordSeparator, columnSeparator ? kBlanks : kGefWhiteSpace);
        if (found == SeparatorFound::EndOfFile)
            return block;
        if (found == SeparatorFound::Wrong) {
            block.end = BlockEnd::BadRecordSeparator;
            return block;
        }
    }
}

bool failTextBlock(gef_context& context, const TextBlock& block) {
    switch (block.end) {
    case BlockEnd::BadValue:
        gef_push_error(context, 1005, 0, block.failingRow, block.failingColumn, "", GEF_NOTE);
        break;
    case BlockEnd::BadColumnSeparator:
        gef_push_error(context, 1006, 0, static_cast<double>(block.values.size()), 0, "",
                       GEF_ERROR);
        break;
    case BlockEnd::BadRecordSeparator:
        gef_push_error(context, 1007, 0, static_cast<double>(block.values.size()), 0, "",
                       GEF_ERROR);
        break;
    case BlockEnd::RowTextTooLong:
        gef_push_error(context, 1008, 0, 0, 0, "", GEF_NOTE);
        break;
    case BlockEnd::Normal:
        return true;
    }
    return false;
}

// Brings the values, scan after scan, into the context column after column,
// in place, so that a large file's values are not held twice. The value at
// r * columns + c belongs at c * rows + r: index i moves to i * rows modulo
// count - 1, and the moves are followed cycle by cycle.
void storeMatrix(gef_context& context, std::vector<double> values, int columns, int rows) {
    values.resize(static_cast<std::size_t>(rows) * columns);
    const std::uint64_t last = values.empty() ? 0 : values.size() - 1;
    if (rows > 1 && columns > 1) {
        std::vector<bool> placed(values.size());
        for (std::uint64_t start = 1; start < last; ++start) {
            if (placed[start])
                continue;
            double carried = values[start];
            std::uint64_t at = start;
            do {
                at = at * static_cast<std::uint64_t>(rows) % last;
                std::swap(carried, values[at]);
                placed[at] = true;
            } while (at != start);
        }
    }
    context.rows = rows;
    context.values = std::move(values);
}

bool readAscii(gef_context& context, std::string_view text, int columns) {
    const auto* columnText = context.find(GEF_COLUMNTEXT);
    if (columnText && columnText->number(1) == 1 && !separator(context, GEF_RECORDSEPARATOR)) {
        gef_push_error(context, 21, 0, 0, 0, "", GEF_ERROR);
        return false;
    }
    auto block = readTextRows(context, text, columns);
    for (const auto& misfit : block.misfits)
        gef_push_error(context, 1012, 0, misfit.row, columns,
                       "row " + std::to_string(misfit.row) + " has " +
                           (misfit.extra ? "more" : "fewer") + " than " + std::to_string(columns) +
                           " values; the row is left out",
                       GEF_ERROR);
    if (!failTextBlock(context, block))
        return false;
    const auto count = block.values.size();
    if (count % columns != 0)
        gef_push_error(context, 1004, 0, static_cast<double>(count), columns, "", GEF_NOTE);
    const int rows = static_cast<int>(count / columns);
    storeMatrix(context, std::move(block.values), columns, rows);
    if (!block.texts.empty())
        block.texts.resize(static_cast<std::size_t>(rows));
    context.row_texts = std::move(block.texts);
    return true;
}

enum class ElementType { Int16, Int32, Float32, Float64, Unknown };

ElementType elementType(const std::string& dataType) {
    const auto type = platform::toUpper(dataType);
    if (type == "INT" || type == "INT2")
        return ElementType::Int16;
    if (type == "INT4" || type == "LONG")
        return ElementType::Int32;
    if (type == "FLOAT" || type == "REAL4")
        return ElementType::Float32;
    if (type == "DOUBLE" || type == "REAL8")
        return ElementType::Float64;
    return ElementType::Unknown;
}

std::size_t elementSize(ElementType type) {
    switch (type) {
    case ElementType::Int16:
        return 2;
    case ElementType::Float64:
        return 8;
    default:
        return 4;
    }
}

double decodeElement(const char* bytes, ElementType type, bool mostSignificantFirst) {
    const auto size = elementSize(type);
    std::uint64_t raw = 0;
    for (std::size_t i = 0; i < size; ++i) {
        const auto byte =
            static_cast<unsigned char>(bytes[mostSignificantFirst ? i : size - 1 - i]);
        raw = (raw << 8) | byte;
    }
    switch (type) {
    case ElementType::Int16:
        return static_cast<std::int16_t>(raw);
    case ElementType::Int32:
        return static_cast<std::int32_t>(raw);
    case ElementType::Float32: {
        const auto bits = static_cast<std::uint32_t>(raw);
        float value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }
    default: {
        double value;
        std::memcpy(&value, &raw, sizeof value);
        return value;
    }
    }
}

bool readBinary(gef_context& context, std::string_view data, int columns) {
    const auto* dataType = context.find(GEF_DATATYPE);
    const auto type = elementType(dataType ? dataType->text(1) : "REAL8");
    if (type == ElementType::Unknown) {
        gef_push_error(context, 1002, 0, 0, 0, dataType ? dataType->text(1) : "", GEF_FATAL);
        return false;
    }
    // Files written on DOS hold their numbers least significant byte first.
    const auto* os = context.find(GEF_OS);
    const bool mostSignificantFirst = os && os->has(1) && platform::toUpper(os->text(1)) != "DOS";
    const auto size = elementSize(type);
    const auto rowSize = size * columns;
    const int rows = static_cast<int>(data.size() / rowSize);
    std::vector<double> rowValues(static_cast<std::size_t>(rows) * columns);
    for (std::size_t i = 0; i < rowValues.size(); ++i)
        rowValues[i] = decodeElement(data.data() + i * size, type, mostSignificantFirst);
    storeMatrix(context, std::move(rowValues), columns, rows);
    context.row_texts.clear();
    return true;
}

double* columnValues(gef_context& context, int column) {
    return context.values.data() + static_cast<std::size_t>(column - 1) * context.rows;
}

// v / (factor * supply) + offset, with supply the same scan's value of the
// supply column.
bool applyPowerSupply(gef_context& context, int column, const double* voidValue) {
    const auto* entry = context.find(GEF_COLUMNPOWERSUPPLY, column);
    if (!entry)
        return false;
    const int columns = static_cast<int>(context.find(GEF_COLUMN)->number(1));
    const int supplyColumn = static_cast<int>(entry->number(4));
    if (supplyColumn < 1 || supplyColumn > columns) {
        gef_push_error(context, 7, 0, supplyColumn, columns, "", GEF_WARNING);
        return false;
    }
    auto* values = columnValues(context, column);
    const auto* supply = columnValues(context, supplyColumn);
    const double factor = entry->number(3);
    const double offset = entry->number(2);
    for (int r = 0; r < context.rows; ++r) {
        if (voidValue && gef_is_void(*voidValue, values[r]))
            continue;
        if (factor * supply[r] != 0)
            values[r] = values[r] / (factor * supply[r]) + offset;
    }
    return true;
}

bool applyAmplifier(gef_context& context, int column, const double* voidValue) {
    const auto* entry = context.find(GEF_COLUMNAMPLIFIER, column);
    if (!entry)
        return false;
    const double offset = entry->number(2);
    const double factor = entry->number(3);
    const double first = std::max(1.0, entry->number(4));
    double last = entry->number(5);
    if (last < 0 || last > context.rows)
        last = context.rows;
    auto* values = columnValues(context, column);
    for (int scan = static_cast<int>(first); scan <= static_cast<int>(last); ++scan) {
        auto& v = values[scan - 1];
        if (!(voidValue && gef_is_void(*voidValue, v)))
            v = factor * v + offset;
    }
    return true;
}

bool applyOffset(gef_context& context, int column, const double* voidValue) {
    const auto* entry = context.find(GEF_COLUMNOFFSET, column);
    if (!entry)
        return false;
    const int scan = static_cast<int>(entry->number(2));
    if (scan < 1 || scan > context.rows) {
        gef_push_error(context, 38, 0, scan, context.rows, "", GEF_WARNING);
        return false;
    }
    auto* values = columnValues(context, column);
    if (voidValue && gef_is_void(*voidValue, values[scan - 1]))
        return false;
    const double shift = entry->number(3) - values[scan - 1];
    for (int r = 0; r < context.rows; ++r)
        if (!(voidValue && gef_is_void(*voidValue, values[r])))
            values[r] += shift;
    return true;
}

} // namespace

bool gef_is_void(double voidValue, double value, double tiny) {
    if (std::fabs(voidValue) >= tiny)
        return std::fabs(1.0 - value / voidValue) < 1e-10;
    return std::fabs(value) < std::fabs(voidValue);
}

const double* gef_column_void(const gef_context& context, int column) {
    const auto* entry = context.find(GEF_COLUMNVOID, column);
    if (!entry || !entry->has(2))
        return nullptr;
    return &entry->fields[1].number;
}

void gef_refresh_min_max(gef_context& context, int column) {
    const auto list = context.numbered.find(GEF_COLUMNMINMAX);
    if (list == context.numbered.end())
        return;
    const auto entry = list->second.find(column);
    if (entry == list->second.end())
        return;
    const double* voidValue = gef_column_void(context, column);
    double minimum = 1e300;
    double maximum = -1e300;
    const auto* values = columnValues(context, column);
    for (int r = 0; r < context.rows; ++r) {
        if (voidValue && gef_is_void(*voidValue, values[r]))
            continue;
        minimum = std::min(minimum, values[r]);
        maximum = std::max(maximum, values[r]);
    }
    if (minimum > maximum)
        return;
    entry->second.set_number(2, minimum);
    entry->second.set_number(3, maximum);
}

bool gef_read_data(gef_context& context, std::string_view file, std::size_t dataStart) {
    const auto* column = context.find(GEF_COLUMN);
    if (!column || !column->has(1))
        return false;
    const int columns = static_cast<int>(column->number(1));
    if (columns < 1 || columns > kGefMaxColumns) {
        gef_push_error(context, 36, 0, GEF_COLUMN, kGefMaxColumns, "", GEF_FATAL);
        return false;
    }
    const auto data = file.substr(std::min(dataStart, file.size()));
    const auto* format = context.find(GEF_DATAFORMAT);
    if (!format || platform::toUpper(format->text(1)) == "ASCII")
        return readAscii(context, data, columns);
    return readBinary(context, data, columns);
}

void gef_apply_corrections(gef_context& context) {
    if (context.rows <= 0)
        return;
    const int columns = static_cast<int>(context.find(GEF_COLUMN)->number(1));
    for (int column = 1; column <= columns; ++column) {
        const double* voidValue = gef_column_void(context, column);
        bool changed = applyPowerSupply(context, column, voidValue);
        changed = applyAmplifier(context, column, voidValue) || changed;
        changed = applyOffset(context, column, voidValue) || changed;
        if (changed)
            gef_refresh_min_max(context, column);
    }
}
