#pragma once

// Catches what libxml2 reports on this thread while one of our calls runs,
// instead of letting libxml2 print it.

#include <string>

#include <libxml/xmlerror.h>

namespace platform::xml {

class ErrorCapture {
public:
    ErrorCapture();
    ~ErrorCapture();
    ErrorCapture(const ErrorCapture&) = delete;
    ErrorCapture& operator=(const ErrorCapture&) = delete;

    // The first error's message without line end, or the fallback.
    std::string message(const std::string& fallback) const;
    int line() const { return line_; }
    int column() const { return column_; }

private:
    static void capture(void* self, xmlErrorPtr error);

    xmlStructuredErrorFunc handler_;
    void* context_;
    xmlGenericErrorFunc genericHandler_;
    void* genericContext_;
    bool taken_ = false;
    std::string message_;
    int line_ = 0;
    int column_ = 0;
};

} // namespace platform::xml
