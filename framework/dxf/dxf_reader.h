#pragma once

#include "framework/dxf/dxf_file.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Reading a DXF file opened with dxf_open(path, DXF_READ). Searches restore
// the file position when they find nothing.

// The next group code; DXF_NO_CODE at the end of the file or on a read error.
int dxf_read_code(DxfFile& file);
bool dxf_read_text(DxfFile& file, std::string& text);
bool dxf_read_integer(DxfFile& file, int code, std::int32_t& value);
bool dxf_read_real(DxfFile& file, double& value);
bool dxf_skip_value(DxfFile& file, int code);

long dxf_tell(const DxfFile& file);
bool dxf_seek(DxfFile& file, long position);
// How far reading has come: the position divided by the length.
double dxf_read_fraction(DxfFile& file);

// Moves past the next group with the code (and, when given, the text),
// stopping at EOF.
bool dxf_find_group(DxfFile& file, int code, std::optional<std::string_view> text = std::nullopt);
// The number of such groups from the current position to EOF.
long dxf_count_groups(DxfFile& file, int code, std::optional<std::string_view> text = std::nullopt);
// Moves past the section's name; searched from here, then from the start.
bool dxf_seek_section(DxfFile& file, DxfSection section);
// Moves to the BLOCK of that name (the block index is built once).
bool dxf_seek_block(DxfFile& file, std::string_view name);
// Moves past the TABLE's name.
bool dxf_seek_table(DxfFile& file, std::string_view name);

// Reads the entity at the current position by its kind's layout (with the
// vertices or attributes that follow it); none, and the position kept, when
// no entity starts here.
std::unique_ptr<DxfEntity> dxf_read_entity(DxfFile& file);
// Reads a BLOCK record at the current position into the block layout's groups.
std::optional<std::vector<DxfGroup>> dxf_read_block(DxfFile& file);
// Every entity of the ENTITIES section, in file order.
std::vector<std::unique_ptr<DxfEntity>> dxf_read_entities(DxfFile& file);
