#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The type of a by-reference parameter of the remote API, as its decimal
// number on the wire.
enum rpType {
    rpType_Int = 0,
    rpType_Long = 1,
    rpType_String = 2,
    rpType_Buffer = 3,
};

// A bound text may take at most this many bytes in the database (UTF-8).
constexpr std::size_t rapiStoredTextBytes = 8191;
// The longest length a binding names, its terminating zero included: what
// one fetch puts in a bound buffer, and what the server binds its side with.
constexpr std::size_t rapiBoundLength = rapiStoredTextBytes + 1;
// A character buffer passed by reference holds at most this many bytes, its
// terminating zero included: a text of rapiStoredTextBytes in any letters in
// the system's form, which carries a letter of two UTF-8 bytes in seven.
constexpr std::size_t rapiBufferSize = rapiStoredTextBytes / 2 * 7 + rapiStoredTextBytes % 2 + 1;

// One variable passed by reference: where it lives in this process, its type,
// its size, and its value as it stood at the last exchange with the peer.
// Numbers are 4 or 8 bytes wide (a peer only ever sees their decimal text);
// a buffer holds `size` bytes, so a peer's text never runs past it.
class RapiReference {
public:
    RapiReference(void* variable, rpType type, std::size_t size);

    void* Variable() const { return variable_; }
    rpType Type() const { return type_; }
    // The value as text: decimal for numbers, the text up to its zero for a buffer.
    std::string ValueText() const;
    bool IsChanged() const { return ValueText() != copy_; }
    // Sets the variable (cut to its size) and remembers the value as exchanged.
    void Assign(std::string_view value);
    // The value fits the variable whole.
    bool Holds(std::string_view value) const {
        return type_ != rpType_Buffer || value.size() < size_;
    }
    // The peer now holds this value.
    void SetCopy(std::string copy) { copy_ = std::move(copy); }
    // Bytes held for the value as exchanged.
    std::size_t CopyBytes() const { return copy_.capacity(); }

private:
    void* variable_;
    rpType type_;
    std::size_t size_;
    std::string copy_;
};

// A decimal text as the remote API reads numbers: white space, a sign and
// digits; anything else reads as 0.
long long RapiNumber(std::string_view text);
