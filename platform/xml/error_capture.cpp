/*
 * Keeps the first libxml2 error raised while an ErrorCapture lives. The constructor saves the
 * global handlers and installs its own, and the destructor puts the saved ones back, so nested
 * objects must end in reverse order.
 */
#include "platform/xml/error_capture.h"

namespace platform::xml {
namespace {

void ignoreMessage(void*, const char*, ...) {}

} // namespace

ErrorCapture::ErrorCapture()
    : handler_(xmlStructuredError), context_(xmlStructuredErrorContext),
      genericHandler_(xmlGenericError), genericContext_(xmlGenericErrorContext) {
    xmlSetStructuredErrorFunc(this, &ErrorCapture::capture);
    xmlSetGenericErrorFunc(nullptr, ignoreMessage);
}

ErrorCapture::~ErrorCapture() {
    xmlSetStructuredErrorFunc(context_, handler_);
    xmlSetGenericErrorFunc(genericContext_, genericHandler_);
}

std::string ErrorCapture::message(const std::string& fallback) const {
    std::string text = message_;
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    return text.empty() ? fallback : text;
}

void ErrorCapture::capture(void* self, xmlErrorPtr error) {
    auto& capture = *static_cast<ErrorCapture*>(self);
    // Warnings are passed over without taking the single slot, so an error after them is still
    // kept.
    if (capture.taken_ || error == nullptr || error->level < XML_ERR_ERROR)
        return;
    capture.taken_ = true;
    capture.message_ = error->message != nullptr ? error->message : "";
    capture.line_ = error->line;
    capture.column_ = error->int2;
}

} // namespace platform::xml
