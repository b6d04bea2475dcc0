#pragma once

#include <optional>
#include <string>
#include <string_view>

// A number in every form Delvo3 writes into its files: a point or a comma as
// decimal mark ("1.25", "1,25"), zero-filled ("003,750"), signed with "-",
// "+" or the condition language's "~" ("~1,5"), with blanks around it. None
// when the text holds anything else.
std::optional<double> LeesGetal(std::string_view tekst);

// The number as XPath reads one: a "." and no exponent.
std::string AlsXPathGetal(double getal);
