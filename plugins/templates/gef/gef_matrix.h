#pragma once

#include "plugins/templates/gef/gef_context.h"

#include <cstddef>
#include <memory>
#include <vector>

// Stores rows × columns values, given scan after scan, in the context column
// after column (see gef_context::values); values past the last full scan are
// dropped. The values are moved in place, so that a large file's values are
// not held twice.
void gef_store_matrix(gef_context& context, std::vector<double> values, int columns, int rows);

// Values given scan after scan, as a text block is read, kept a band of scans
// at a time as a run per column: storing them in column order then only moves
// whole runs. The values of the scan being read may be dropped.
class gef_scan_values {
public:
    // Room is made for expectedValues values at once.
    explicit gef_scan_values(int columns = 1, std::size_t expectedValues = 0);

    void push_back(double value) {
        if (inBand_ == bandValues_)
            closeBand();
        band_[inBand_++] = value;
    }
    // Room for the values of a whole scan, when every scan before is whole;
    // they count once closeScan is called.
    double* openScan() {
        if (inBand_ == bandValues_)
            closeBand();
        return band_.get() + inBand_;
    }
    void closeScan() { inBand_ += columns_; }

    std::size_t size() const { return runs_.size() + inBand_; }
    // Drops the values from count on; count is no less than the start of the
    // scan being read.
    void resize(std::size_t count) { inBand_ = count - runs_.size(); }

    // Stores the first rows scans in the context as gef_store_matrix does.
    void store(gef_context& context, int rows) &&;

private:
    void closeBand();

    std::size_t columns_;
    std::size_t bandScans_;
    std::size_t bandValues_;
    std::vector<double> runs_;       // the bands closed, a run per column each
    std::unique_ptr<double[]> band_; // the open band, scan after scan
    std::size_t inBand_ = 0;
};
