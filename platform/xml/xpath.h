#pragma once

// XPath 1.0 evaluation through libxml2, for the DOM layer's own use.

#include <memory>
#include <string>
#include <string_view>

#include <libxml/xpath.h>

namespace platform::xml::xpath {

struct ResultDeleter {
    void operator()(xmlXPathObjectPtr result) const { xmlXPathFreeObject(result); }
};
using Result = std::unique_ptr<xmlXPathObject, ResultDeleter>;

// Evaluates the (Windows-1252) expression with the node as context; a node-set
// result is sorted in document order. Throws xml::Error for an expression
// libxml2 rejects.
Result evaluate(xmlNodePtr context, std::string_view expression);

// The text XPath's string() gives a number: no exponent, no trailing zeros,
// "NaN", "Infinity" and "-Infinity".
std::string numberText(double number);

} // namespace platform::xml::xpath
