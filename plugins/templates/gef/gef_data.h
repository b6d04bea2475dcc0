#pragma once

#include "plugins/templates/gef/gef_context.h"
#include "plugins/templates/gef/gef_source.h"

#include <cstddef>

// Reads the data block that starts at dataStart in the source's window into
// the context's matrix: text rows (DATAFORMAT absent or ASCII) or binary
// elements of DATATYPE. False when the block cannot be read; the diagnostics
// say why.
bool gef_read_data(gef_context& context, gef_source& source, std::size_t dataStart);

// Applies COLUMNPOWERSUPPLY, COLUMNAMPLIFIER and COLUMNOFFSET per column, leaving
// void values alone, and refreshes the COLUMNMINMAX of every changed column.
void gef_apply_corrections(gef_context& context);

// Whether value counts as the void value: relative equality, or for a void
// smaller than tiny, any smaller value.
bool gef_is_void(double voidValue, double value, double tiny = 1e-200);

// The column's void value when it has one.
const double* gef_column_void(const gef_context& context, int column);

// Sets a column's COLUMNMINMAX, when it has one, to the range of its non-void
// values; a column of voids only keeps its entry.
void gef_refresh_min_max(gef_context& context, int column);
