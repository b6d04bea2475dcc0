#pragma once

// XPath 1.0 evaluation through libxml2, for the DOM layer's own use.

#include <memory>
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

} // namespace platform::xml::xpath
