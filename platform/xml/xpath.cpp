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

} // namespace

Result evaluate(xmlNodePtr context, std::string_view expression) {
    const std::string utf8 = tree::toUtf8(expression);
    std::unique_ptr<xmlXPathContext, ContextDeleter> evaluation(xmlXPathNewContext(context->doc));
    if (!evaluation)
        throw Error(outOfMemory, "Out of memory");
    evaluation->node = context;
    ErrorCapture errors;
    Result result(xmlXPathEvalExpression(tree::chars(utf8), evaluation.get()));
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
