#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// Path texts as the system keeps them: Windows-1252, with "\" or "/" between
// folders, any other character carried as text.h says, so that every name
// the system can hold goes through unchanged. These split them as the callers
// need, accepting either separator.

// Up to and including the last separator; empty when there is none.
std::string folderOf(std::string_view path);
// After the last separator.
std::string fileNameOf(std::string_view path);
// The file name's last "." and what follows (".tlv"); empty when it has none.
// A leading dot of a hidden name (".profile") is no extension.
std::string extensionOf(std::string_view path);
// The file name without its extension.
std::string stemOf(std::string_view path);

// A native path from a path text: separators become "/", the bytes become
// UTF-8, and the bytes carried (carried_byte.h) the bytes they were. Drive
// letters are kept as they are.
std::filesystem::path toNativePath(std::string_view path);
// The system's bytes that a text names: UTF-8, and the bytes carried the
// bytes they were; a backslash stays one. What a connection text, an
// odbc.ini value or a settings file gets of a path text.
std::string toSystemBytes(std::string_view text);
// The path text of a native path: UTF-8 to Windows-1252 with carried
// characters, "/" separators; a backslash in it is a letter of a name, as
// pathTextKeepingBackslashes keeps it.
std::string toPathText(const std::filesystem::path& path);
// The path text of a name as the system gives it (a command-line argument):
// UTF-8 to Windows-1252 with carried characters, and each byte that this
// would lose (no UTF-8, or a control Windows-1252 lacks) carried as itself,
// so that toNativePath gives the same bytes back.
std::string pathTextFromSystemBytes(std::string_view bytes);
// The same for a name given on this system (a command line), in which a
// backslash is a letter of a name, not a separator: it is carried as such
// (carried_byte.h), so that toNativePath gives it back and no folder is
// split at it.
std::string pathTextKeepingBackslashes(std::string_view bytes);

} // namespace platform
