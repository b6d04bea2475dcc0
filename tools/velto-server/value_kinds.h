#pragma once

#include <optional>

#include <sql.h>

// The attributes and information types a client may name, with the kind of
// value each takes: a number passed as the value itself, or a text. Any
// other (a pointer, a window, a library, the driver manager's trace) is
// refused, so that no number from the wire is ever read as an address.
enum class ValueKind { number, text };

std::optional<ValueKind> SettableConnectAttributeKind(SQLINTEGER attribute);
std::optional<ValueKind> ReadableConnectAttributeKind(SQLINTEGER attribute);
std::optional<ValueKind> SettableEnvAttributeKind(SQLINTEGER attribute);
std::optional<ValueKind> InfoTypeKind(SQLUSMALLINT infoType);
