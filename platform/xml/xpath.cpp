#include "platform/xml/xpath.h"

#include <charconv>
#include <cmath>
#include <string>

#include <libxml/xpathInternals.h>

#include "platform/xml/error.h"
#include "platform/xml/error_capture.h"
#include "platform/xml/tree.h"

namespace platform::xml::xpath {
namespace {

struct ContextDeleter {
    void operator()(xmlXPathContextPtr context) const { xmlXPathFreeContext(context); }
};

// Making a context registers every XPath function anew, which costs more than
// most evaluations: each thread keeps one and points it at the node in hand.
xmlXPathContextPtr contextFor(xmlNodePtr node) {
    thread_local std::unique_ptr<xmlXPathContext, ContextDeleter> evaluation(
        xmlXPathNewContext(nullptr));
    if (!evaluation)
        throw Error(outOfMemory, "Out of memory");
    evaluation->doc = node->doc;
    evaluation->node = node;
    evaluation->contextSize = -1;
    evaluation->proximityPosition = -1;
    // As a new context: an evaluation that failed may leave these behind.
    evaluation->depth = 0;
    evaluation->opCount = 0;
    xmlResetError(&evaluation->lastError);
    return evaluation.get();
}

} // namespace

Result evaluate(xmlNodePtr context, std::string_view expression) {
    const std::string utf8 = tree::toUtf8(expression);
    xmlXPathContextPtr evaluation = contextFor(context);
    ErrorCapture errors;
    Result result(xmlXPathEvalExpression(tree::chars(utf8), evaluation));
    if (!result)
        throw Error(unspecifiedFailure,
                    errors.message("Invalid XPath expression") + "\n\n" + std::string(expression));
    if (result->type == XPATH_NODESET && result->nodesetval != nullptr)
        xmlXPathNodeSetSort(result->nodesetval);
    return result;
}

std::string numberText(double number) {
    if (std::isnan(number))
        return "NaN";
    if (std::isinf(number))
        return number > 0 ? "Infinity" : "-Infinity";
    if (number == 0)
        return "0"; // also -0
    // The shortest digits that read back as the number, written out in full.
    char text[400];
    const auto written = std::to_chars(text, text + sizeof text, number, std::chars_format::fixed);
    return std::string(text, written.ptr);
}

} // namespace platform::xml::xpath
