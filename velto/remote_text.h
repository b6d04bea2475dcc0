#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "velto/remote_reference.h"

// The texts of the remote API: items of a request or reply are separated by
// TABs, so a TAB inside an item travels as ":RAPI-TAB:".
std::string RapiEscape(std::string_view text);
std::string RapiUnescape(std::string_view text);

// Cuts a text at every TAB into unescaped items, empty ones included; the
// text ends in a TAB (the last part behind it is not an item).
std::vector<std::string> RapiCutItems(std::string_view text);

// "RAPI-RP:<address>:<type>:<value>", the item of a by-reference parameter.
std::string RapiReferenceItem(unsigned long long address, rpType type, std::string_view value);
// "CHANGED-RAPI-RP:<address>:<type>:<escaped value>" and a TAB, as it follows
// the items of a message.
std::string RapiChangedItem(unsigned long long address, const RapiReference& reference);

// The parts of a by-reference, changed or released item: what stands between
// its first three colons, and the rest.
struct RapiItemParts {
    unsigned long long address = 0;
    rpType type = rpType_Int;
    std::string value;
};
RapiItemParts RapiSplitItem(std::string_view item);

bool RapiStartsWith(std::string_view text, std::string_view prefix, std::size_t minimumLength);

inline constexpr std::string_view rapiReferencePrefix = "RAPI-RP:";
inline constexpr std::string_view rapiChangedPrefix = "CHANGED-RAPI-RP:";
inline constexpr std::string_view rapiReleasedPrefix = "RELEASED-RAPI-RP:";
inline constexpr std::string_view rapiReleaseFunction = "RAPI-ReleasePointer";
inline constexpr std::string_view rapiNotConnected = "##NOT CONNECTED TO SERVER##";
// The first item of a server's last reply before it ends the connection,
// followed by the reason.
inline constexpr std::string_view rapiFarewellPrefix = "RAPI-FAREWELL:";
