#pragma once

#include <cstdint>
#include <string>

#include "platform/archive.h"

// Hand-written archive records for the tests.
namespace archive_bytes {

using Bytes = platform::Archive::Bytes;

inline Bytes operator+(Bytes left, const Bytes& right) {
    left.insert(left.end(), right.begin(), right.end());
    return left;
}

// An archived string below 255 characters: its length byte, then the characters.
inline Bytes text(const std::string& characters) {
    Bytes bytes{std::uint8_t(characters.size())};
    for (char c : characters)
        bytes.push_back(std::uint8_t(c));
    return bytes;
}

inline Bytes dword(std::uint32_t value) {
    return {std::uint8_t(value), std::uint8_t(value >> 8), std::uint8_t(value >> 16),
            std::uint8_t(value >> 24)};
}

// The root part of every record: "VERSION=1" and the object id.
inline Bytes root(std::uint32_t id) {
    return text("VERSION=1") + dword(id);
}

// An empty typed list: count 0 and its name.
inline Bytes emptyList(const std::string& name = "") {
    return dword(0) + text(name);
}

template <class Object> Bytes Store(Object& object) {
    auto archive = platform::Archive::storeToBuffer();
    object.Serialize(archive);
    return archive.buffer();
}

// Reads the whole record; a record that leaves bytes over fails the test.
template <class Object> void Load(Object& object, const Bytes& bytes) {
    auto archive = platform::Archive::loadFromBuffer(bytes);
    object.Serialize(archive);
    if (archive.remaining() != 0)
        throw platform::ArchiveError(platform::ArchiveError::Cause::badData,
                                     std::to_string(archive.remaining()) + " bytes left over");
}

} // namespace archive_bytes
