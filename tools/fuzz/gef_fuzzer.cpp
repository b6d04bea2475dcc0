// A GEF file read as the Sondix template reads it: header, data and every
// value the template asks for.
#include "plugins/templates/gef/gef_reader.h"
#include "tools/fuzz/input_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    gef_context context;
    if (!gef_read_file(context, fuzz::WriteInputFile("input.gef", data, size)))
        return 0;
    const int columns = gef_get_column_count(context);
    const int scans = gef_get_row_count(context);
    gef_get_last_scan(context);
    gef_get_test_id(context);
    // Column 0 and one past the end ask for the out-of-range diagnostics.
    for (int column = 0; column <= columns + 1 && column <= 64; ++column) {
        gef_get_column_unit(context, column);
        gef_get_column_name(context, column);
        gef_get_column_quantity(context, column);
        gef_get_column_void(context, column);
        for (int scan = 0; scan <= scans + 1 && scan <= 64; ++scan)
            gef_get_value(context, column, scan);
    }
    return 0;
}
