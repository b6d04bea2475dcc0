#pragma once

// XPath 1.0 evaluation through libxml2, for the DOM layer's own use.

#include <memory>
#include <string>
#include <string_view>

#include <libxml/xpath.h>

#include "platform/xml/node.h"
#include "platform/xml/path.h"

namespace platform::xml::xpath {

struct ResultDeleter {
    void operator()(xmlXPathObjectPtr result) const { xmlXPathFreeObject(result); }
};
using Result = std::unique_ptr<xmlXPathObject, ResultDeleter>;

// Evaluates the (Windows-1252) expression with the node as context; a node-set
// result is sorted in document order. Throws xml::Error for an expression
// libxml2 rejects.
Result evaluate(xmlNodePtr context, std::string_view expression);

constexpr std::size_t maximumSteps = 8;

// The steps of a relative path of child steps by plain (ASCII, unprefixed)
// name, the last of which may be "@name" or "text()"; 0 for any other.
std::size_t plainSteps(std::string_view expression, Path::Step (&steps)[maximumSteps]);

// When the context is an element or the document: true, with the nodes the
// XPath engine would select with the plain path's steps appended to the list
// in document order, found by walking the tree, up to limit nodes. False, the
// list untouched, for any other context.
bool selectSteps(xmlNodePtr context, std::string_view expression, const Path::Step* steps,
                 std::size_t count, NodeList& list, std::size_t limit = std::size_t(-1));

// Both of the above: false, the list untouched, for an expression that is not
// a plain path.
bool selectPlainPath(xmlNodePtr context, std::string_view expression, NodeList& list,
                     std::size_t limit = std::size_t(-1));

// The nodes the XPath engine selects, appended to the list in document order;
// an expression that gives no node set is an error.
void selectEvaluated(xmlNodePtr context, std::string_view expression, NodeList& list);

// The text XPath's string() gives a number: no exponent, no trailing zeros,
// "NaN", "Infinity" and "-Infinity".
std::string numberText(double number);

} // namespace platform::xml::xpath
