#include "plugins/templates/gef/gef_matrix.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Matrices of every shape the rearrangement treats apart: one scan or
// column, fewer scans than a band, whole bands only, bands and a rest, and the
// widest file.
TEST(GefMatrix, StoresScansColumnAfterColumn) {
    const struct {
        int rows;
        int columns;
    } shapes[] = {{0, 3},
                  {1, 5},
                  {9, 1},
                  {7, 3},
                  {6553, 10},
                  {6554, 10},
                  {3 * 6553, 10},
                  {3 * 6553 + 5, 10},
                  {4 * 262 + 17, 250},
                  {70000, 2}};
    for (const auto& shape : shapes) {
        const auto count = static_cast<std::size_t>(shape.rows) * shape.columns;
        std::vector<double> scans(count + 2); // a partial last scan is dropped
        for (std::size_t i = 0; i < scans.size(); ++i)
            scans[i] = static_cast<double>(i);
        // The same values given one by one as a text block is read: whole
        // scans, a scan dropped halfway, and room too small to begin with.
        gef_scan_values given(shape.columns, count / 2);
        for (std::size_t i = 0; i < scans.size(); ++i) {
            if (i % shape.columns == 0 && i / shape.columns % 3 == 1) {
                std::fill_n(given.openScan(), shape.columns, -1.0);
                given.push_back(-1);
                given.resize(i);
            }
            given.push_back(scans[i]);
        }
        gef_context stored;
        gef_store_matrix(stored, scans, shape.columns, shape.rows);
        gef_context read;
        ASSERT_EQ(scans.size(), given.size());
        std::move(given).store(read, shape.rows);
        const auto name = std::to_string(shape.rows) + " x " + std::to_string(shape.columns);
        for (const gef_context* context : {&stored, &read}) {
            ASSERT_EQ(shape.rows, context->rows) << name;
            ASSERT_EQ(count, context->values.size()) << name;
            for (int c = 0; c < shape.columns; ++c)
                for (int r = 0; r < shape.rows; ++r)
                    ASSERT_EQ(static_cast<double>(r * shape.columns + c),
                              context->values[static_cast<std::size_t>(c) * shape.rows + r])
                        << name << ": scan " << r << ", column " << c;
        }
    }
}

} // namespace
