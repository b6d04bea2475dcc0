#pragma once

#include "framework/dxf/dxf_entity.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class AtomicFile;
}

// Open modes, ORed: ASCII or binary, reading or writing.
constexpr unsigned DXF_ASCII = 1;
constexpr unsigned DXF_BINARY = 2;
constexpr unsigned DXF_READ = 4;
constexpr unsigned DXF_WRITE = 8;

enum DxfSection : int { DXF_HEADER = 0, DXF_TABLES = 1, DXF_BLOCKS = 2, DXF_ENTITIES = 3 };
constexpr int DXF_SECTION_COUNT = 4;
// The names the sections have in the file, by DxfSection.
constexpr std::array<std::string_view, DXF_SECTION_COUNT> DXF_SECTION_NAMES{"HEADER", "TABLES",
                                                                            "BLOCKS", "ENTITIES"};

// Section state bits: open (1 << section), closed (0x10 << section), and a due SEQEND.
constexpr unsigned dxf_section_open(DxfSection section) {
    return 1u << section;
}
constexpr unsigned dxf_section_closed(DxfSection section) {
    return 0x10u << section;
}
constexpr unsigned DXF_SEQEND_DUE = 0x1000;

// What starts every binary file.
constexpr std::string_view DXF_BINARY_SENTINEL{"AutoCAD Binary DXF\r\n\x1a\0", 22};

// The value a group code read returns at the end of the file or on a read error.
constexpr int DXF_NO_CODE = -1001;

struct DxfBlockMark {
    std::string name;
    long position = 0;
};

// Extended data of an application: its name and the layout its records take.
struct DxfApplication {
    std::string name;
    DxfLayout layout;
};

// The context of one open file.
struct DxfFile {
    DxfFile();
    ~DxfFile();
    DxfFile(const DxfFile&) = delete;
    DxfFile& operator=(const DxfFile&) = delete;

    unsigned mode = 0;
    int precision = 6;
    int version = DXF_VERSION_11;
    unsigned errors = 0;
    unsigned sections = 0;
    std::vector<DxfBlockMark> blocks; // begun on this file
    bool blockOpen = false;
    std::string lastLayer;
    // The last kind of entity written and the version it had a layout in.
    std::uint32_t laidOutKind = 0;
    int laidOutVersion = 0;
    // The last plain entity written in ASCII (no children, extended data or
    // text list, not part of a sequence): its lines up to the reals that end
    // it, for the next one with the same groups up to there, as a drawing's
    // many lines of one look are.
    struct RepeatedEntity {
        std::uint32_t kind = 0; // none when 0
        int version = 0;
        int precision = 0;
        double unitTolerance = 0;
        double zeroFactor = 0;
        bool linetypeByLayer = false;
        bool colourByLayer = false;
        std::size_t groupCount = 0;
        // The groups before the ending reals, and the lines of the entity up
        // to them (its kind's line first).
        std::vector<DxfGroup> head;
        std::string lines;
        std::string layer;
        // Each ending real's code and rule, its last value and its lines
        // (none kept when longer than the room for them).
        struct Real {
            std::int16_t code = 0;
            std::int16_t rule = 0;
            std::uint8_t size = 0;
            std::uint64_t bits = 0;
            std::array<char, 32> lines{};
        };
        std::vector<Real> reals;
    } repeated;

    // Reading: section positions found so far, the block index and the length.
    std::array<long, DXF_SECTION_COUNT> sectionPositions{};
    unsigned knownSections = 0;
    std::vector<DxfBlockMark> blockIndex;
    bool blocksIndexed = false;
    long length = -1;

    std::vector<std::unique_ptr<DxfApplication>> applications;

    // Writing goes to a temporary file that replaces the target when closed.
    std::unique_ptr<platform::AtomicFile> output;
    std::string buffer;
    long written = 0;
    bool writeFailed = false;
    // Why the first write failed, as the system put it.
    std::string failure;
    std::FILE* input = nullptr;
};

inline bool dxf_is_binary(const DxfFile& file) {
    return (file.mode & DXF_BINARY) != 0;
}

// Process-wide tolerances: the unit tolerance E (1e-12 at start) and the zero
// tolerance Z (ten times E); setting E keeps Z's factor and sets a fine
// tolerance of E × 0.01.
void dxf_set_unit_tolerance(double tolerance);
double dxf_unit_tolerance();
void dxf_set_zero_tolerance_factor(double factor);
double dxf_zero_tolerance();
double dxf_fine_tolerance();

// Opens for reading (DXF_READ: binary when the file starts with the sentinel)
// or for writing (DXF_WRITE with DXF_ASCII or DXF_BINARY); none for another
// mode or a file that cannot be opened, and then the system's reason in
// failure when one is given and known.
std::unique_ptr<DxfFile> dxf_open(const std::filesystem::path& path, unsigned mode,
                                  std::string* failure = nullptr);
// Completes a file being written (empty sections and EOF) and closes it; true
// when everything was written and the file is in place, else the system's
// reason of the failed write in failure when one is given and known. A file
// being written that is dropped without closing leaves the target as it was.
bool dxf_close(std::unique_ptr<DxfFile> file, std::string* failure = nullptr);

bool dxf_set_precision(DxfFile& file, int precision);
bool dxf_set_version(DxfFile& file, int version);

bool dxf_open_section(DxfFile& file, DxfSection section);
bool dxf_close_section(DxfFile& file, DxfSection section);
bool dxf_begin_block(DxfFile& file, std::string_view name, std::string_view layer, int flags,
                     DxfPoint base);
bool dxf_end_block(DxfFile& file);
bool dxf_write_comment(DxfFile& file, std::string_view text);
// Writes nothing and fails for an entity holding a NaN value.
bool dxf_write_entity(DxfFile& file, const DxfEntity& entity);
bool dxf_write_file(const std::filesystem::path& path, unsigned mode,
                    const std::vector<std::unique_ptr<DxfEntity>>& entities);

// The text a real is written as in ASCII: as few decimals as show it (at most
// the precision, 16 for codes 201..999), ±1e18 and beyond as ±1.000000E+20.
std::string dxf_format_real(double value, int code, int precision);

// The direction angle of (x, y) in radians, in [0, 2π).
double dxf_direction_angle(double x, double y);
// The axes of an entity's coordinate system from its extrusion direction
// (the arbitrary-axis rule).
void dxf_entity_axes(DxfPoint extrusion, DxfPoint& xAxis, DxfPoint& yAxis, DxfPoint& zAxis);

// Application data definitions and extended data.
DxfApplication& dxf_register_application(DxfFile& file, std::string_view name);
void dxf_application_add_code(DxfApplication& application, int code);
DxfExtendedData dxf_new_extended_data(const DxfApplication& application);
DxfGroup* dxf_extended_group(DxfExtendedData& data, int code, int occurrence = 0);

// Entity filters: kinds, a layer (empty: all), a colour (15: all), and the
// applications whose extended data stays.
struct DxfFilter {
    std::uint32_t kinds = DXF_ALL_KINDS;
    std::string layer;
    int colour = 15;
    bool allApplications = true;
    std::vector<std::string> applications;
};
// Whether the entity passes; drops the extended data of unlisted applications.
bool dxf_filter_entity(const DxfFilter& filter, DxfEntity& entity);
