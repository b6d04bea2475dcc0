#include "plugins/templates/gef/gef_matrix.h"

#include "platform/large_pages.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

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

// The values start with `bands` bands of `band` scans, each a run per column;
// `tail` scans follow, given scan after scan in tailScans. The runs are
// brought in column order; last, the tail's scans join their columns.
void finishColumnOrder(std::vector<double>& values, std::size_t bands, std::size_t band,
                       std::size_t columns, const double* tailScans, std::size_t tail) {
    const std::size_t head = bands * band;
    const std::size_t rows = head + tail;
    if (bands > 1)
        orderRuns(values.data(), bands, columns, band);
    values.resize(rows * columns);
    if (tail == 0)
        return;
    for (std::size_t c = columns - 1; c > 0 && head > 0; --c) {
        const double* from = values.data() + c * head;
        std::copy_backward(from, from + head, values.data() + c * rows + head);
    }
    for (std::size_t c = 0; c < columns; ++c)
        for (std::size_t r = 0; r < tail; ++r)
            values[c * rows + head + r] = tailScans[r * columns + c];
}

// One column's values in scans given one after the other: a value every
// `stride` values.
struct ColumnOfScans {
    using iterator_category = std::random_access_iterator_tag;
    using value_type = double;
    using difference_type = std::ptrdiff_t;
    using pointer = const double*;
    using reference = const double&;

    const double* at;
    std::ptrdiff_t stride;

    reference operator*() const { return *at; }
    ColumnOfScans& operator++() {
        at += stride;
        return *this;
    }
    ColumnOfScans& operator--() {
        at -= stride;
        return *this;
    }
    ColumnOfScans& operator+=(difference_type count) {
        at += count * stride;
        return *this;
    }
    ColumnOfScans operator+(difference_type count) const { return {at + count * stride, stride}; }
    difference_type operator-(const ColumnOfScans& other) const { return (at - other.at) / stride; }
    bool operator==(const ColumnOfScans& other) const { return at == other.at; }
};

std::size_t bandScans(std::size_t columns) {
    return std::max<std::size_t>(1, kBandValues / columns);
}

// Each band of scans becomes a run per column; then the runs are put in order.
void toColumnOrder(std::vector<double>& values, std::size_t rows, std::size_t columns) {
    const std::size_t band = bandScans(columns);
    const std::size_t bands = rows / band;
    const std::size_t head = bands * band;
    const std::size_t tail = rows - head;
    std::vector<double> scratch(std::min(band, rows) * columns);
    for (std::size_t b = 0; b < bands; ++b) {
        double* at = values.data() + b * band * columns;
        std::copy_n(at, band * columns, scratch.begin());
        transposeBand(scratch.data(), at, band, columns);
    }
    std::copy_n(values.data() + head * columns, tail * columns, scratch.begin());
    finishColumnOrder(values, bands, band, columns, scratch.data(), tail);
}

} // namespace

void gef_store_matrix(gef_context& context, std::vector<double> values, int columns, int rows) {
    values.resize(static_cast<std::size_t>(rows) * columns);
    if (rows > 1 && columns > 1)
        toColumnOrder(values, static_cast<std::size_t>(rows), static_cast<std::size_t>(columns));
    context.rows = rows;
    context.values = std::move(values);
}

gef_scan_values::gef_scan_values(int columns, std::size_t expectedValues)
    : columns_(static_cast<std::size_t>(std::max(columns, 1))), bandScans_(bandScans(columns_)),
      bandValues_(bandScans_ * columns_),
      band_(std::make_unique_for_overwrite<double[]>(bandValues_)) {
    runs_.reserve(expectedValues);
    platform::preferLargePages(runs_.data(), runs_.capacity() * sizeof(double));
}

void gef_scan_values::closeBand() {
    for (std::size_t c = 0; c < columns_; ++c) {
        const ColumnOfScans first{band_.get() + c, std::ptrdiff_t(columns_)};
        runs_.insert(runs_.end(), first, first + std::ptrdiff_t(bandScans_));
    }
    inBand_ = 0;
}

void gef_scan_values::store(gef_context& context, int rows) && {
    const std::size_t bands = runs_.size() / bandValues_;
    const std::size_t tail = static_cast<std::size_t>(rows) - bands * bandScans_;
    finishColumnOrder(runs_, bands, bandScans_, columns_, band_.get(), tail);
    context.rows = rows;
    context.values = std::move(runs_);
}
