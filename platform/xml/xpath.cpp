#include "platform/xml/xpath.h"

#include <string>

#include <libxml/xmlerror.h>
#include <libxml/xpathInternals.h>

#include "platform/xml/error.h"
#include "platform/xml/tree.h"

namespace platform::xml::xpath {
namespace {

struct ContextDeleter {
    void operator()(xmlXPathContextPtr context) const { xmlXPathFreeContext(context); }
};

void ignoreMessage(void*, const char*, ...) {}

// Takes the first message libxml2 raises on this thread while it lives, instead
// of letting libxml2 print it.
class ErrorCapture {
public:
    ErrorCapture()
        : handler_(xmlStructuredError), context_(xmlStructuredErrorContext),
          genericHandler_(xmlGenericError), genericContext_(xmlGenericErrorContext) {
        xmlSetStructuredErrorFunc(this, &ErrorCapture::capture);
        xmlSetGenericErrorFunc(nullptr, ignoreMessage);
    }
    ~ErrorCapture() {
        xmlSetStructuredErrorFunc(context_, handler_);
        xmlSetGenericErrorFunc(genericContext_, genericHandler_);
    }
    ErrorCapture(const ErrorCapture&) = delete;
    ErrorCapture& operator=(const ErrorCapture&) = delete;

    std::string message() const {
        std::string text = message_;
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
            text.pop_back();
        return text.empty() ? "Invalid XPath expression" : text;
    }

private:
    static void capture(void* self, xmlErrorPtr error) {
        auto& capture = *static_cast<ErrorCapture*>(self);
        if (capture.message_.empty() && error != nullptr && error->message != nullptr)
            capture.message_ = error->message;
    }

    xmlStructuredErrorFunc handler_;
    void* context_;
    xmlGenericErrorFunc genericHandler_;
    void* genericContext_;
    std::string message_;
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
        throw Error(unspecifiedFailure, errors.message() + "\n\n" + std::string(expression));
    if (result->type == XPATH_NODESET && result->nodesetval != nullptr)
        xmlXPathNodeSetSort(result->nodesetval);
    return result;
}

} // namespace platform::xml::xpath
