#pragma once

#include "plugins/templates/gef/gef_context.h"

#include <string>
#include <string_view>
#include <vector>

// The keyword's code: the table keyword whose whole name equals the given one,
// compared case-insensitively. 0 when none does (COL, an empty keyword).
int gef_keyword_code(std::string_view keyword);

// The keyword's name by its code; empty for an unknown code.
std::string_view gef_keyword_name(int code);

// Stores one header record by its keyword: fields (trimmed texts, numbered from
// 1) are converted as the keyword's table says. Out-of-range indexes, unknown
// keywords and surplus fields are reported as diagnostics. Always true.
bool gef_set_keyword(gef_context& context, std::string_view keyword,
                     const std::vector<std::string>& fields);
