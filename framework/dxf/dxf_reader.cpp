/*
 * Reads ASCII and binary DXF as a stream of group codes and values. dxf_read_code takes a code,
 * and its value must then be read or skipped by the code's type, or the next code is taken from
 * the middle of a value. Entities and blocks are filled from their layout up to the next group 0,
 * which is left unread for the next record. Section positions and the block index are kept in
 * DxfFile, so later seeks need no scan.
 */
#include "framework/dxf/dxf_reader.h"

#include <charconv>
#include <cstring>
#include <map>

namespace {

bool readBytes(DxfFile& file, void* target, std::size_t count) {
    return file.input && std::fread(target, 1, count, file.input) == count;
}

// Builds the value from the last byte down, whatever the byte order of the machine: the bytes 34
// 12 give 0x12 and then 0x1234.
template <class Integer> bool readLittleEndian(DxfFile& file, Integer& value) {
    unsigned char bytes[sizeof(Integer)];
    if (!readBytes(file, bytes, sizeof bytes)) {
        return false;
    }
    // The bits are gathered unsigned, so a set top bit shifts without overflow; the cast at the
    // end makes 0xFFFF a 16-bit -1.
    std::make_unsigned_t<Integer> bits = 0;
    for (std::size_t i = sizeof bytes; i-- > 0;) {
        bits = static_cast<decltype(bits)>((bits << 8) | bytes[i]);
    }
    value = static_cast<Integer>(bits);
    return true;
}

// One ASCII line without its line end (one CR before the LF is dropped).
bool readLine(DxfFile& file, std::string& line) {
    line.clear();
    if (!file.input) {
        return false;
    }
    int c;
    while ((c = std::fgetc(file.input)) != EOF && c != '\n') {
        line.push_back(static_cast<char>(c));
    }
    // A last line without a line end still counts; the end of the file fails only when nothing was
    // read before it.
    if (c == EOF && line.empty()) {
        return false;
    }
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    return true;
}

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// Blanks and a plus sign come off first because from_chars accepts neither in front. What follows
// the number is ignored, so "12 x" gives 12; a number out of range fails.
template <class Number> bool parse(std::string_view text, Number& value) {
    text = trimmed(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    return result.ec == std::errc();
}

bool readGroupValue(DxfFile& file, int code, DxfGroup& group) {
    switch (dxf_value_type(code)) {
    case DxfValueType::real:
        return dxf_read_real(file, group.real);
    case DxfValueType::integer:
        return dxf_read_integer(file, code, group.integer);
    case DxfValueType::text: {
        std::string text;
        if (!dxf_read_text(file, text)) {
            return false;
        }
        group.text = text;
        return true;
    }
    }
    return false;
}

// Reads groups up to the next group 0 into the slots; repeated codes fill
// their occurrences in turn, unknown codes are skipped.
bool readGroupsInto(DxfFile& file, DxfEntity& entity) {
    std::map<int, int> seen;
    while (true) {
        const long before = dxf_tell(file);
        const int code = dxf_read_code(file);
        if (code == DXF_NO_CODE) {
            // A record must be ended by a group 0, so a file cut off inside a record fails the
            // read.
            return false;
        }
        if (code == 0) {
            return dxf_seek(file, before);
        }
        // seen counts the slots filled per code: when a layout has two slots for a code, its third
        // group finds none and goes to the list or is skipped.
        DxfGroup* slot = dxf_group(entity, code, seen[code]);
        if (!slot) {
            // A text list keeps collecting under its one slot.
            slot = dxf_group(entity, code);
            if (slot && slot->isList()) {
                std::string text;
                if (!dxf_read_text(file, text)) {
                    return false;
                }
                entity.listTexts.push_back(std::move(text));
                continue;
            }
            if (!dxf_skip_value(file, code)) {
                return false;
            }
            continue;
        }
        ++seen[code];
        if (!readGroupValue(file, code, *slot)) {
            return false;
        }
        // The sign of the colour carries the by-layer mark, and the integer itself keeps it: -5
        // stays -5.
        if (code == 62) {
            entity.colourByLayer = slot->integer < 0;
        } else if (code == 6) {
            entity.linetypeByLayer = false;
        }
    }
}

// Reads group 0 with its text; the position is restored when it is no group 0.
bool readEntityStart(DxfFile& file, std::string& name) {
    const long before = dxf_tell(file);
    if (dxf_read_code(file) == 0 && dxf_read_text(file, name)) {
        return true;
    }
    dxf_seek(file, before);
    return false;
}

// Takes the record that closes a run of vertices or attributes, so the next read starts at a new
// entity; any other record is left in place.
bool skipSeqend(DxfFile& file) {
    const long before = dxf_tell(file);
    std::string name;
    if (!readEntityStart(file, name) || name != "SEQEND") {
        return dxf_seek(file, before);
    }
    DxfEntity ignored;
    return readGroupsInto(file, ignored);
}

// Stops just past the value of the matching group and does not restore the position on failure;
// that is left to the callers. Numeric groups match only when no text is asked for.
bool findFromHere(DxfFile& file, int code, std::optional<std::string_view> text) {
    std::string value;
    while (true) {
        const int read = dxf_read_code(file);
        if (read == DXF_NO_CODE) {
            return false;
        }
        if (dxf_value_type(read) == DxfValueType::text) {
            if (!dxf_read_text(file, value)) {
                return false;
            }
            if (read == code && (!text || value == *text)) {
                return true;
            }
            // Tested after the match, so a search for EOF itself still succeeds.
            if (read == 0 && value == "EOF") {
                return false;
            }
        } else {
            if (read == code && !text) {
                return dxf_skip_value(file, read);
            }
            if (!dxf_skip_value(file, read)) {
                return false;
            }
        }
    }
}

bool findSection(DxfFile& file, DxfSection section) {
    while (findFromHere(file, 0, "SECTION")) {
        std::string name;
        if (dxf_read_code(file) == 2 && dxf_read_text(file, name) &&
            name == DXF_SECTION_NAMES[section]) {
            return true;
        }
    }
    return false;
}

// Notes every BLOCK of the BLOCKS section with its name and position.
void indexBlocks(DxfFile& file) {
    std::string text;
    while (true) {
        // The position is taken before the group 0, where dxf_read_block expects to start.
        const long at = dxf_tell(file);
        const int code = dxf_read_code(file);
        if (code == DXF_NO_CODE) {
            return;
        }
        if (dxf_value_type(code) != DxfValueType::text) {
            if (!dxf_skip_value(file, code)) {
                return;
            }
            continue;
        }
        if (!dxf_read_text(file, text) || (code == 0 && (text == "ENDSEC" || text == "EOF"))) {
            return;
        }
        if (code == 0 && text == "BLOCK") {
            file.blockIndex.push_back({std::string(), at});
        } else if (code == 2 && !file.blockIndex.empty() && file.blockIndex.back().name.empty()) {
            // Only the first group 2 after a BLOCK names it. Later ones, such as the block name in
            // an INSERT, find the name filled and are passed over.
            file.blockIndex.back().name = text;
        }
    }
}

} // namespace

int dxf_read_code(DxfFile& file) {
    if (dxf_is_binary(file)) {
        std::uint8_t code = 0;
        if (!readLittleEndian(file, code)) {
            return DXF_NO_CODE;
        }
        // In a binary file 255 announces a code of two bytes: 1071 is stored as FF 2F 04.
        if (code != 255) {
            return code;
        }
        std::int16_t wide = 0;
        return readLittleEndian(file, wide) ? wide : DXF_NO_CODE;
    }
    std::string line;
    int code = 0;
    if (!readLine(file, line) || !parse(line, code)) {
        return DXF_NO_CODE;
    }
    return code;
}

bool dxf_read_text(DxfFile& file, std::string& text) {
    if (!dxf_is_binary(file)) {
        return readLine(file, text);
    }
    text.clear();
    if (!file.input) {
        return false;
    }
    int c;
    while ((c = std::fgetc(file.input)) != EOF && c != 0) {
        text.push_back(static_cast<char>(c));
    }
    // A binary text must have its closing zero byte, unlike a last ASCII line, which may lack its
    // line end.
    return c == 0;
}

bool dxf_read_integer(DxfFile& file, int code, std::int32_t& value) {
    if (dxf_is_binary(file)) {
        // The width has to match the code, or all that follows is read out of step: 1071 takes
        // four bytes, the other integer codes two.
        if (!dxf_is_short_integer(code)) {
            return readLittleEndian(file, value);
        }
        std::int16_t shortValue = 0;
        const bool read = readLittleEndian(file, shortValue);
        value = shortValue;
        return read;
    }
    std::string line;
    return readLine(file, line) && parse(line, value);
}

bool dxf_read_real(DxfFile& file, double& value) {
    if (dxf_is_binary(file)) {
        std::uint64_t bits = 0;
        if (!readLittleEndian(file, bits)) {
            return false;
        }
        std::memcpy(&value, &bits, sizeof value);
        return true;
    }
    std::string line;
    return readLine(file, line) && parse(line, value);
}

// Skipping parses the value like a normal read, so a malformed number fails here as well.
bool dxf_skip_value(DxfFile& file, int code) {
    DxfGroup ignored;
    return readGroupValue(file, code, ignored);
}

long dxf_tell(const DxfFile& file) {
    return file.input ? std::ftell(file.input) : -1;
}

bool dxf_seek(DxfFile& file, long position) {
    return file.input && std::fseek(file.input, position, SEEK_SET) == 0;
}

double dxf_read_fraction(DxfFile& file) {
    // The length is measured once and kept. Position 50 of 200 bytes gives 0.25, and an empty file
    // gives 0 without a division.
    if (file.length < 0 && file.input) {
        const long here = dxf_tell(file);
        std::fseek(file.input, 0, SEEK_END);
        file.length = std::ftell(file.input);
        dxf_seek(file, here);
    }
    return file.length > 0 ? double(dxf_tell(file)) / double(file.length) : 0.0;
}

bool dxf_find_group(DxfFile& file, int code, std::optional<std::string_view> text) {
    const long before = dxf_tell(file);
    if (findFromHere(file, code, text)) {
        return true;
    }
    dxf_seek(file, before);
    return false;
}

long dxf_count_groups(DxfFile& file, int code, std::optional<std::string_view> text) {
    const long before = dxf_tell(file);
    long count = 0;
    while (findFromHere(file, code, text)) {
        ++count;
    }
    dxf_seek(file, before);
    return count;
}

bool dxf_seek_section(DxfFile& file, DxfSection section) {
    const unsigned bit = 1u << section;
    if (file.knownSections & bit) {
        return dxf_seek(file, file.sectionPositions[section]);
    }
    const long before = dxf_tell(file);
    // A binary file starts with its sentinel, which holds no groups, so the second search begins
    // behind it. That search is needed for a section that lies before the current position.
    const long start = dxf_is_binary(file) ? long(DXF_BINARY_SENTINEL.size()) : 0;
    if (findSection(file, section) || (dxf_seek(file, start) && findSection(file, section))) {
        file.sectionPositions[section] = dxf_tell(file);
        file.knownSections |= bit;
        return true;
    }
    dxf_seek(file, before);
    return false;
}

bool dxf_seek_block(DxfFile& file, std::string_view name) {
    const long before = dxf_tell(file);
    if (!file.blocksIndexed) {
        // Set before the search, so a file without a BLOCKS section is not scanned again for each
        // name. When two blocks share a name, the first is found.
        file.blocksIndexed = true;
        if (dxf_seek_section(file, DXF_BLOCKS)) {
            indexBlocks(file);
        }
    }
    for (const DxfBlockMark& block : file.blockIndex) {
        if (block.name == name) {
            return dxf_seek(file, block.position);
        }
    }
    dxf_seek(file, before);
    return false;
}

bool dxf_seek_table(DxfFile& file, std::string_view name) {
    const long before = dxf_tell(file);
    if (dxf_seek_section(file, DXF_TABLES)) {
        // Each call starts again at the TABLES section, so tables can be asked for in any order.
        // On success the position is just past the name, at the table's own groups.
        while (dxf_find_group(file, 0, "TABLE")) {
            std::string text;
            if (dxf_read_code(file) == 2 && dxf_read_text(file, text) && text == name) {
                return true;
            }
        }
    }
    dxf_seek(file, before);
    return false;
}

std::unique_ptr<DxfEntity> dxf_read_entity(DxfFile& file) {
    const long before = dxf_tell(file);
    std::string name;
    if (!readEntityStart(file, name)) {
        return nullptr;
    }
    auto entity = dxf_new_entity(&file, dxf_kind_from_name(name));
    // Going back to before the group 0 lets dxf_read_entities step over a record of an unknown
    // kind itself.
    if (!entity || !readGroupsInto(file, *entity)) {
        dxf_seek(file, before);
        return nullptr;
    }
    const DxfGroup* follows = dxf_group(*entity, 66);
    if ((entity->kind == DXF_POLYLINE || entity->kind == DXF_INSERT) && follows &&
        follows->integer == 1) {
        const std::uint32_t childKind = entity->kind == DXF_POLYLINE ? DXF_VERTEX : DXF_ATTRIB;
        while (true) {
            const long at = dxf_tell(file);
            auto child = dxf_read_entity(file);
            // The first entity of another kind has already been read by now; it is dropped and the
            // position set back, so that the caller reads it again as an entity of its own.
            if (!child || child->kind != childKind) {
                dxf_seek(file, at);
                break;
            }
            entity->children.push_back(std::move(child));
        }
        skipSeqend(file);
    }
    return entity;
}

std::optional<std::vector<DxfGroup>> dxf_read_block(DxfFile& file) {
    const long before = dxf_tell(file);
    std::string name;
    DxfEntity block;
    block.groups = dxf_groups_of_layout(dxf_block_layout(file.version));
    if (!readEntityStart(file, name) || name != "BLOCK" || !readGroupsInto(file, block)) {
        dxf_seek(file, before);
        return std::nullopt;
    }
    return block.groups;
}

std::vector<std::unique_ptr<DxfEntity>> dxf_read_entities(DxfFile& file) {
    std::vector<std::unique_ptr<DxfEntity>> entities;
    if (!dxf_seek_section(file, DXF_ENTITIES)) {
        return entities;
    }
    while (true) {
        if (auto entity = dxf_read_entity(file)) {
            entities.push_back(std::move(entity));
            continue;
        }
        // An entity kind without a layout is skipped up to the next group 0.
        std::string name;
        // Read a second time because dxf_read_entity went back to the start of the record. The
        // name tells the end of the section from a kind to be skipped.
        if (!readEntityStart(file, name) || name == "ENDSEC" || name == "EOF") {
            break;
        }
        DxfEntity ignored;
        if (!readGroupsInto(file, ignored)) {
            break;
        }
    }
    return entities;
}
