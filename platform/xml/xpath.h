#pragma once

// XPath 1.0 evaluation through libxml2, for the DOM layer's own use.

#include <memory>
#include <string>
#include <string_view>

#include <libxml/xpath.h>

#include "platform/xml/node.h"

namespace platform::xml::xpath {

struct ResultDeleter {
    void operator()(xmlXPathObjectPtr result) const { xmlXPathFreeObject(result); }
};
using Result = std::unique_ptr<xmlXPathObject, ResultDeleter>;

// Evaluates the (Windows-1252) expression with the node as context; a node-set
// result is sorted in document order. Throws xml::Error for an expression
// libxml2 rejects.
Result evaluate(xmlNodePtr context, std::string_view expression);

// When the expression is a relative path of child steps by plain (ASCII,
// unprefixed) name, the last of which may be "@name" or "text()", and the
// context is an element or the document: true, with the nodes the XPath
// engine would select appended to the list in document order, found by
// walking the tree, up to limit nodes. False, the list untouched, for any other.
bool selectPlainPath(xmlNodePtr context, std::string_view expression, NodeList& list,
                     std::size_t limit = std::size_t(-1));

// The text XPath's string() gives a number: no exponent, no trailing zeros,
// "NaN", "Infinity" and "-Infinity".
std::string numberText(double number);

} // namespace platform::xml::xpath
