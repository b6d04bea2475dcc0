/*
 * Reads and writes one variable of this process as text, so that a peer can follow its value.
 * Assign stores a text in the variable and then keeps ValueText as the exchanged copy; IsChanged
 * later compares a fresh ValueText with that copy. The variable is not owned and has to outlive
 * its reference.
 */
#include "velto/remote_reference.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>

// A buffer counts as at least one byte, since Assign computes size_ - 1, which would wrap round
// for 0.
RapiReference::RapiReference(void* variable, rpType type, std::size_t size)
    : variable_(variable), type_(type),
      size_(type == rpType_Buffer ? std::max<std::size_t>(size, 1) : size) {}

std::string RapiReference::ValueText() const {
    switch (type_) {
    case rpType_Int:
    case rpType_Long:
        if (size_ == sizeof(std::int64_t))
            return std::to_string(*static_cast<const std::int64_t*>(variable_));
        return std::to_string(*static_cast<const std::int32_t*>(variable_));
    case rpType_String:
        return *static_cast<const std::string*>(variable_);
    case rpType_Buffer: {
        const auto* buffer = static_cast<const char*>(variable_);
        return std::string(buffer, strnlen(buffer, size_));
    }
    }
    return std::string();
}

void RapiReference::Assign(std::string_view value) {
    switch (type_) {
    case rpType_Int:
    case rpType_Long: {
        long long number = RapiNumber(value);
        if (size_ == sizeof(std::int64_t))
            *static_cast<std::int64_t*>(variable_) = number;
        else
            *static_cast<std::int32_t*>(variable_) =
                std::int32_t(std::clamp<long long>(number, INT32_MIN, INT32_MAX));
        break;
    }
    case rpType_String:
        *static_cast<std::string*>(variable_) = std::string(value);
        break;
    case rpType_Buffer: {
        std::size_t length = std::min(value.size(), size_ - 1);
        std::memcpy(variable_, value.data(), length);
        static_cast<char*>(variable_)[length] = '\0';
        break;
    }
    }
    // Taken from the variable, not from value: a text cut to its buffer or a clamped number would
    // otherwise count as changed at once.
    copy_ = ValueText();
}

long long RapiNumber(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    long long number = 0;
    // from_chars accepts a minus but no plus, and leaves number at 0 when no digits follow or the
    // value overflows; "12abc" gives 12.
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}
