#pragma once

#include "plugins/templates/gef/gef_context.h"

#include <cstddef>
#include <vector>

// Stores rows × columns values, given scan after scan, in the context column
// after column (see gef_context::values); values past the last full scan are
// dropped. The values are moved in place, so that a large file's values are
// not held twice.
void gef_store_matrix(gef_context& context, std::vector<double> values, int columns, int rows);
