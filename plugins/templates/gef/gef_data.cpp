/*
 * Reads the data block into the context's matrix and then corrects the columns in place. The
 * header must be read before, because the column count, the format and the element type come from
 * its records. gef_read_data moves the source to the block and picks the text or the binary
 * reader. gef_apply_corrections works afterwards on the stored matrix and takes each column
 * through power supply, amplifier and offset, with gef_is_void deciding which values stay
 * untouched.
 */
#include "plugins/templates/gef/gef_data.h"

#include "platform/large_pages.h"
#include "platform/text.h"
#include "plugins/templates/gef/gef_matrix.h"
#include "plugins/templates/gef/gef_text_rows.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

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
    // Unknown lands here too, but readBinary refuses that type before it asks for a size.
    default:
        return 4;
    }
}

double decodeElement(const char* bytes, ElementType type, bool mostSignificantFirst) {
    const auto size = elementSize(type);
    std::uint64_t raw = 0;
    // The bytes are gathered from most to least significant, whatever the file's order and the
    // machine's. Bytes 01 02 give 258 when the most significant comes first and 513 otherwise.
    for (std::size_t i = 0; i < size; ++i) {
        const auto byte =
            static_cast<unsigned char>(bytes[mostSignificantFirst ? i : size - 1 - i]);
        raw = (raw << 8) | byte;
    }
    switch (type) {
    case ElementType::Int16:
        // The cast to a signed type of the element's own width restores the sign: raw 0xFFFF
        // becomes -1, not 65535.
        return static_cast<std::int16_t>(raw);
    case ElementType::Int32:
        return static_cast<std::int32_t>(raw);
    case ElementType::Float32: {
        const auto bits = static_cast<std::uint32_t>(raw);
        float value;
        // The bits are copied, not converted: they already are the floating-point pattern.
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

bool readBinary(gef_context& context, gef_source& source, int columns) {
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
    std::vector<double> rowValues;
    // Room for all rows is taken at once from the bytes that remain, so the vector need not grow
    // and copy while decoding.
    rowValues.reserve(static_cast<std::size_t>(source.remaining() / rowSize) * columns);
    platform::preferLargePages(rowValues.data(), rowValues.capacity() * sizeof(double));
    // Whole rows are decoded as the window holds them; a last partial row is dropped.
    while (true) {
        const auto data = source.text();
        // With rows of 24 bytes and 100 bytes in the window, 96 are decoded and consumed. The
        // other 4 stay in the source to be joined by the bytes that extend brings.
        const auto whole = data.size() / rowSize * rowSize;
        for (std::size_t at = 0; at < whole; at += size)
            rowValues.push_back(decodeElement(data.data() + at, type, mostSignificantFirst));
        source.consume(whole);
        if (source.complete())
            break;
        source.extend(rowSize);
    }
    const int rows = static_cast<int>(rowValues.size() / columns);
    // rowValues runs row after row, while the context keeps column after column, so the values
    // must be reordered on the way in.
    gef_store_matrix(context, std::move(rowValues), columns, rows);
    context.row_texts.clear();
    return true;
}

double* columnValues(gef_context& context, int column) {
    // Columns count from 1. The pointer holds only as long as the values vector is not replaced or
    // resized.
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
    // Columns are corrected in ascending order, so a supply column with a lower number is used
    // here in its corrected form.
    const auto* supply = columnValues(context, supplyColumn);
    const double factor = entry->number(3);
    const double offset = entry->number(2);
    for (int r = 0; r < context.rows; ++r) {
        if (voidValue && gef_is_void(*voidValue, values[r]))
            continue;
        // Value 10 with factor 2, supply 5 and offset 1 becomes 10 / 10 + 1 = 2. A product of 0
        // would divide by zero, so that value stays as it was, without the offset.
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
    // A negative last scan, or one past the end, means up to the last row. With 100 rows, fields 4
    // and 5 both at -1 cover scans 1 to 100.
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
    // The chosen scan must come out at the given value: if it reads 0.3 and should be 0, every
    // non-void value moves by -0.3. The shift is fixed before the loop, which changes that scan as
    // well.
    const double shift = entry->number(3) - values[scan - 1];
    for (int r = 0; r < context.rows; ++r)
        if (!(voidValue && gef_is_void(*voidValue, values[r])))
            values[r] += shift;
    return true;
}

} // namespace

bool gef_is_void(double voidValue, double value, double tiny) {
    // A value under half the void value is none; most readings are told
    // apart so without a division.
    if (std::fabs(voidValue) >= tiny)
        return std::fabs(value) >= 0.5 * std::fabs(voidValue) &&
               std::fabs(1.0 - value / voidValue) < 1e-10;
    // The comparison is strict, so a void value of exactly 0 marks nothing as void, not even 0.
    return std::fabs(value) < std::fabs(voidValue);
}

const double* gef_column_void(const gef_context& context, int column) {
    const auto* entry = context.find(GEF_COLUMNVOID, column);
    if (!entry || !entry->has(2))
        return nullptr;
    // Field 1 is the column number, so the void value is field 2, at position 1. The pointer leads
    // into the stored record; refreshing COLUMNMINMAX changes other records and leaves it valid.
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
    // The starting limits are reversed, so they are still reversed when no value was taken in, and
    // the entry keeps its old range.
    if (minimum > maximum)
        return;
    entry->second.set_number(2, minimum);
    entry->second.set_number(3, maximum);
}

bool gef_read_data(gef_context& context, gef_source& source, std::size_t dataStart) {
    const auto* column = context.find(GEF_COLUMN);
    if (!column || !column->has(1))
        return false;
    const int columns = static_cast<int>(column->number(1));
    // A count of at least 1 also keeps the row size above 0, by which readBinary divides.
    if (columns < 1 || columns > kGefMaxColumns) {
        gef_push_error(context, 36, 0, GEF_COLUMN, kGefMaxColumns, "", GEF_FATAL);
        return false;
    }
    source.consume(dataStart);
    const auto* format = context.find(GEF_DATAFORMAT);
    if (!format || platform::toUpper(format->text(1)) == "ASCII")
        return gef_read_text_rows(context, source, columns);
    return readBinary(context, source, columns);
}

void gef_apply_corrections(gef_context& context) {
    if (context.rows <= 0)
        return;
    const int columns = static_cast<int>(context.find(GEF_COLUMN)->number(1));
    for (int column = 1; column <= columns; ++column) {
        const double* voidValue = gef_column_void(context, column);
        bool changed = applyPowerSupply(context, column, voidValue);
        // Each correction works on the result of the one before, so their order matters. The call
        // stands left of || because it would be skipped on the right once changed is true.
        changed = applyAmplifier(context, column, voidValue) || changed;
        changed = applyOffset(context, column, voidValue) || changed;
        if (changed)
            gef_refresh_min_max(context, column);
    }
}
