#pragma once

#include "plugins/templates/gef/gef_context.h"
#include "plugins/templates/gef/gef_source.h"

#include <cstddef>
#include <optional>
#include <string>

// Reading a GEF cone-penetration-test file and what the Sondix template reads
// of the result. Columns and scans are numbered from 1.

// Empties the context and reads the file: header, data block, column
// corrections, and a GEF-CPT-Report of release 1.0.0 brought to 1.1.0. False
// when the file was rejected; the diagnostics say why. A missing or incomplete
// LASTSCAN, XYID or ZID, or a LASTSCAN beyond the data, is reported as a
// warning. The file is read in blocks of blockSize bytes.
bool gef_read_file(gef_context& context, const std::string& path,
                   std::size_t blockSize = gef_source::kBlockSize);

// COLUMN's value; 32767 when COLUMN is absent.
int gef_get_column_count(const gef_context& context);
// COLUMNINFO's unit and name; none when absent (column out of range: diagnostic 7).
std::optional<std::string> gef_get_column_unit(gef_context& context, int column);
std::optional<std::string> gef_get_column_name(gef_context& context, int column);
// COLUMNINFO's quantity number; minus the column number when absent.
int gef_get_column_quantity(gef_context& context, int column);
// COLUMNVOID's value; the largest double when the column has none.
double gef_get_column_void(gef_context& context, int column);

// Number of scans; -1 when no data were read.
int gef_get_row_count(const gef_context& context);
// The value; the largest double when column or scan is out of range
// (diagnostic 7 or 38).
double gef_get_value(gef_context& context, int column, int scan);
// A column's values in scan order, as gef_get_value gives them one by one;
// none, and no diagnostic, when the column is out of range or no data were read.
const double* gef_get_column_values(const gef_context& context, int column);
// LASTSCAN, held to the scans read: the number of scans when LASTSCAN is
// absent or beyond them.
int gef_get_last_scan(const gef_context& context);

// XYID's code, -1 when absent; x and y, 0 when XYID is absent. An XYID
// without code, x and y counts as absent; so does a ZID without code and z.
int gef_get_xy_code(const gef_context& context);
double gef_get_x(const gef_context& context);
double gef_get_y(const gef_context& context);
// ZID's code, -1 when absent; z, 0 when ZID is absent.
int gef_get_z_code(const gef_context& context);
double gef_get_z(const gef_context& context);

std::optional<std::string> gef_get_test_id(const gef_context& context);
