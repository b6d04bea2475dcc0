#pragma once

#include "plugins/templates/gef/gef_context.h"
#include "plugins/templates/gef/gef_source.h"

// Reads a data block of text rows, from the source's window on, into the
// context's matrix: columns values a scan, as COLUMNSEPARATOR, RECORDSEPARATOR
// and COLUMNTEXT say. False when the block cannot be read; the diagnostics say
// why.
bool gef_read_text_rows(gef_context& context, gef_source& source, int columns);
