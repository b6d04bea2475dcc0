#pragma once

#include <filesystem>
#include <map>
#include <string>

// DXF readers that are not ours, for checking the files the tests write.
namespace independent_readers {

// Runs ezdxf (strict read and audit) on the file and compares the model
// space's entity counts; 0 when all is well, else the checker's exit code.
int ezdxfCheck(const std::filesystem::path& file, const std::map<std::string, int>& expectedCounts);

// The entities libdxflib reports, by kind ("LINE", "TEXT", "SOLID", "3DFACE",
// "CIRCLE", "ARC", "POINT", "POLYLINE", "VERTEX", "INSERT", "BLOCK", "TRACE").
std::map<std::string, int> dxflibCounts(const std::filesystem::path& file);

} // namespace independent_readers
