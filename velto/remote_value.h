#pragma once

#include <string>
#include <string_view>

#include <sql.h>
#include <sqlext.h>

// A bound value of one of the ODBC C types as the remote call layer sends it:
// as text, numbers in decimal without regard to the locale, dates as
// "YYYY-MM-DD" and time stamps as "YYYY-MM-DD HH:MM:SS", so the server binds
// text and lets its driver convert.

// Whether a value of this C type can go to a remote server.
bool IsRemoteValueType(SQLSMALLINT cType);
// The value in the caller's buffer; character data ends at its first zero or
// at length bytes.
std::string RemoteValueText(SQLSMALLINT cType, const void* buffer, SQLLEN length);
// Writes a value into the caller's buffer, character data cut to length bytes
// with its terminating zero; returns the number of bytes of the value.
SQLLEN SetRemoteValue(SQLSMALLINT cType, void* buffer, SQLLEN length, std::string_view text);

// A handle of the server's, as its decimal text and back; never dereferenced
// on the other side.
std::string RemoteHandleText(SQLHANDLE handle);
SQLHANDLE RemoteHandle(const std::string& text);
