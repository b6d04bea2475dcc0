#include "plugins/templates/gef/gef_matrix.h"

#include <algorithm>
#include <cstdint>

namespace {

// About this many values are rearranged at a time: a band of scans, small
// enough for the cache, large enough that moving whole bands is cheap.
constexpr std::size_t kBandValues = 1 << 16;

// Rows × columns values, scan after scan, written column after column.
void transposeBand(const double* scans, double* columnRuns, std::size_t rows, std::size_t columns) {
    for (std::size_t c = 0; c < columns; ++c)
        for (std::size_t r = 0; r < rows; ++r)
            columnRuns[c * rows + r] = scans[r * columns + c];
}

// Runs of `length` values, bands × columns of them band after band, put in
// column order. The run at i belongs at i * bands modulo count - 1; the moves
// are followed cycle by cycle.
void orderRuns(double* values, std::size_t bands, std::size_t columns, std::size_t length) {
    const std::uint64_t last = std::uint64_t(bands) * columns - 1;
    std::vector<bool> placed(last + 1);
    std::vector<double> carried(length);
    for (std::uint64_t start = 1; start < last; ++start) {
        if (placed[start])
            continue;
        std::copy_n(values + start * length, length, carried.begin());
        std::uint64_t at = start;
        do {
            at = at * bands % last;
            std::swap_ranges(carried.begin(), carried.end(), values + at * length);
            placed[at] = true;
        } while (at != start);
    }
}

// Each band of scans becomes a run per column; the runs are brought in column
// order; last, the scans after the last full band join their columns.
void toColumnOrder(std::vector<double>& values, std::size_t rows, std::size_t columns) {
    const std::size_t band = std::max<std::size_t>(1, kBandValues / columns);
    const std::size_t bands = rows / band;
    const std::size_t head = bands * band;
    const std::size_t tail = rows - head;
    std::vector<double> scratch(std::min(band, rows) * columns);
    for (std::size_t b = 0; b < bands; ++b) {
        double* at = values.data() + b * band * columns;
        std::copy_n(at, band * columns, scratch.begin());
        transposeBand(scratch.data(), at, band, columns);
    }
    if (bands > 1)
        orderRuns(values.data(), bands, columns, band);
    if (tail == 0)
        return;
    std::copy_n(values.data() + head * columns, tail * columns, scratch.begin());
    for (std::size_t c = columns - 1; c > 0 && head > 0; --c) {
        const double* from = values.data() + c * head;
        std::copy_backward(from, from + head, values.data() + c * rows + head);
    }
    for (std::size_t c = 0; c < columns; ++c)
        for (std::size_t r = 0; r < tail; ++r)
            values[c * rows + head + r] = scratch[r * columns + c];
}

} // namespace

void gef_store_matrix(gef_context& context, std::vector<double> values, int columns, int rows) {
    values.resize(static_cast<std::size_t>(rows) * columns);
    if (rows > 1 && columns > 1)
        toColumnOrder(values, static_cast<std::size_t>(rows), static_cast<std::size_t>(columns));
    context.rows = rows;
    context.values = std::move(values);
}
