#include "velto/error_text.h"

void AppendErrorText(std::string* texts, const std::string& text) {
    if (!texts || text.empty())
        return;
    if (!texts->empty())
        *texts += "\n";
    *texts += text;
}
