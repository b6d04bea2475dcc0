/*
 * Writes DXF records as ASCII lines or binary groups through a buffer into an atomic output file,
 * and works out the form of a file opened for reading. dxf_write_entity opens sections on demand,
 * then takes one of three routes: replaying the kept lines of the previous like entity, writing
 * ASCII while remembering the lines, or writing group by group. The bytes end in emit, which
 * refuses everything once a write has failed, so a failure anywhere reaches dxf_close and prevents
 * the commit. The context's section bits, open block and last layer decide when SEQEND, ENDBLK and
 * ENDSEC are due. The tolerances are shared by the contexts of the whole process.
 */
#include "framework/dxf/dxf_file.h"

#include "platform/atomic_file.h"
#include "platform/file_error.h"
#include "platform/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <numbers>
#include <optional>

namespace {

// The zero tolerance is unitTolerance times zeroFactor, 1e-11 with these values; fineTolerance
// follows at a hundredth when the unit tolerance is set.
double unitTolerance = 1e-12;
double zeroFactor = 10.0;
double fineTolerance = 1e-14;

constexpr std::size_t flushSize = 1 << 16;
// From this magnitude on, infinities included, a value is written as plus or minus 1e20, in binary
// through writtenHugeReal and in ASCII as a fixed text.
constexpr double hugeReal = 1e18;
constexpr double writtenHugeReal = 1e20;

bool isWriting(const DxfFile& file) {
    return (file.mode & DXF_WRITE) != 0 && file.output;
}

// The first failure is latched in writeFailed with its reason. The buffer is emptied even after a
// failed write, as its bytes will not be tried again.
void flush(DxfFile& file) {
    if (file.writeFailed || file.buffer.empty()) {
        return;
    }
    try {
        file.output->write(file.buffer);
    } catch (const platform::FileError& error) {
        file.writeFailed = true;
        file.failure = error.reason();
    }
    file.buffer.clear();
}

// True means the bytes were accepted into the buffer, not that they are on disk; only the last
// flush in dxf_close settles that.
bool emit(DxfFile& file, std::string_view bytes) {
    if (!isWriting(file) || file.writeFailed) {
        return false;
    }
    file.buffer.append(bytes);
    // Counts the bytes still buffered too, so it is the position in the finished file;
    // dxf_begin_block stores it as a block's offset.
    file.written += static_cast<long>(bytes.size());
    if (file.buffer.size() >= flushSize) {
        flush(file);
    }
    return !file.writeFailed;
}

template <class Integer> bool emitLittleEndian(DxfFile& file, Integer value) {
    char bytes[sizeof(Integer)];
    // Shifting an unsigned copy gives the lowest byte first on any host and for negative values:
    // 1000 as 16 bits goes out as E8 03.
    auto bits = static_cast<std::make_unsigned_t<Integer>>(value);
    for (char& byte : bytes) {
        byte = static_cast<char>(bits & 0xFF);
        bits = static_cast<decltype(bits)>(bits >> 8);
    }
    return emit(file, std::string_view(bytes, sizeof bytes));
}

// The two digits of each number below a hundred.
constexpr char digitPairs[] = "00010203040506070809101112131415161718192021222324"
                              "25262728293031323334353637383940414243444546474849"
                              "50515253545556575859606162636465666768697071727374"
                              "75767778798081828384858687888990919293949596979899";

// The digits of a value, put before end.
inline void digitsBefore(char* end, std::uint32_t value) {
    // Works from the right, two digits a turn: 12345 puts down 45, then 23, then the single 1. The
    // caller has to know the length beforehand, as nothing is padded.
    while (value >= 100) {
        end -= 2;
        std::memcpy(end, digitPairs + 2 * (value % 100), 2);
        value /= 100;
    }
    if (value >= 10) {
        std::memcpy(end - 2, digitPairs + 2 * value, 2);
    } else {
        end[-1] = char('0' + value);
    }
}

// The digits of a value below a thousand million.
inline char* wholeDigits(char* text, std::uint32_t value) {
    std::size_t length = 1;
    // Counts the digits first: 4096 passes the bounds 10, 100 and 1000 and gets length 4. Stopping
    // at nine keeps bound at 1000000000 at most, which still fits 32 bits.
    for (std::uint32_t bound = 10; length < 9 && value >= bound; bound *= 10) {
        ++length;
    }
    digitsBefore(text + length, value);
    return text + length;
}

// An ASCII line of a number right-aligned to a width, as printf's "%*d" gives
// it, put at line (room for alignedLineSize characters); gives its end.
constexpr std::size_t alignedLineSize = 24;
inline char* alignedLine(char* line, int value, int width) {
    // Group codes (three places) and most integers, colours and flags (six)
    // fill their width without a sign.
    constexpr std::int32_t fits[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
    // The width test also guards the index into fits. Code 10 in width 3 becomes a space, "10" and
    // the line end.
    if (width > 0 && width < 7 && value >= 0 && value < fits[width]) {
        std::memset(line, ' ', static_cast<std::size_t>(width));
        digitsBefore(line + width, static_cast<std::uint32_t>(value));
        std::memcpy(line + width, "\r\n", 2);
        return line + width + 2;
    }
    // Negative and over-wide numbers come here. The width is a minimum: -5 in width 6 gets four
    // spaces, while code 1001 in width 3 keeps its four digits unpadded. An int takes at most 11
    // characters, so the line fits its room.
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    const auto length = static_cast<int>(end - digits);
    const int padding = std::max(width - length, 0);
    std::memset(line, ' ', static_cast<std::size_t>(padding));
    std::memcpy(line + padding, digits, static_cast<std::size_t>(length));
    std::memcpy(line + padding + length, "\r\n", 2);
    return line + padding + length + 2;
}

bool writeAlignedLine(DxfFile& file, int value, int width) {
    char line[alignedLineSize];
    return emit(file, std::string_view(line, alignedLine(line, value, width)));
}

// Codes of 255 and above take the escape byte 255 and a 16-bit code in binary.
bool writeCode(DxfFile& file, int code) {
    if (dxf_is_binary(file)) {
        // Code 255 itself needs the escape, since its single byte would read as one. Code 1071
        // goes out as FF 2F 04.
        if (code >= 0 && code < 255) {
            return emitLittleEndian(file, static_cast<std::uint8_t>(code));
        }
        return emitLittleEndian(file, static_cast<std::uint8_t>(255)) &&
               emitLittleEndian(file, static_cast<std::int16_t>(code));
    }
    return writeAlignedLine(file, code, 3);
}

// Versions 10 and 11 keep text in the drawing's code page, Windows-1252. A
// letter it lacks, which the text carries (text.h), is written as the escape
// readers turn back into it: "\U+" and four hexadecimal digits. The escape
// reaches no further than 0xFFFF.
// The text in the drawing's code page: a letter beyond Windows-1252 as its
// \U+XXXX escape. A letter beyond U+FFFF has no escape and goes into
// unwritable instead.
std::string inCodePage(std::string_view text, std::vector<char32_t>& unwritable) {
    return platform::replaceCarriedCharacters(text, [&unwritable](char32_t c) -> std::string {
        if (c > 0xFFFF) {
            // Each letter is listed once, so that the failure message names it once.
            if (std::find(unwritable.begin(), unwritable.end(), c) == unwritable.end()) {
                unwritable.push_back(c);
            }
            // Only a placeholder: writeText refuses the whole text when unwritable holds anything,
            // so this mark does not reach the file.
            return "?";
        }
        constexpr char digits[] = "0123456789ABCDEF";
        std::string escape = "\\U+";
        // Takes four bits at a time from the top, which keeps leading zeros: U+0416 gives 0, 4, 1,
        // 6.
        for (int shift = 12; shift >= 0; shift -= 4) {
            escape += digits[(c >> shift) & 0xF];
        }
        return escape;
    });
}

bool isAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// A line end inside a text would end the value early and shift every group after it.
std::string oneLine(std::string_view text) {
    std::string line(text);
    std::replace_if(
        line.begin(), line.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return line;
}

bool writeCodePageText(DxfFile& file, int code, std::string_view text) {
    if (!writeCode(file, code)) {
        return false;
    }
    if (dxf_is_binary(file)) {
        // A binary text ends at a zero byte. The length is given explicitly because a view made
        // from the bare literal would be empty.
        return emit(file, text) && emit(file, std::string_view("\0", 1));
    }
    // The copy with spaces for line ends is made only for a text that has one; a CR LF pair
    // becomes two spaces.
    const bool plain =
        std::none_of(text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; });
    return (plain ? emit(file, text) : emit(file, oneLine(text))) && emit(file, "\r\n");
}

// A text the drawing cannot hold fails the file, naming its letters, rather
// than going in with "?" for them.
bool writeText(DxfFile& file, int code, std::string_view text) {
    // ASCII is the same in the code page, so such a text skips the conversion and its copy.
    if (isAscii(text)) {
        return writeCodePageText(file, code, text);
    }
    std::vector<char32_t> unwritable;
    const std::string written = inCodePage(text, unwritable);
    if (!unwritable.empty()) {
        // An earlier failure keeps its reason. Setting the latch makes later writes fail as well,
        // so the file cannot be committed without this text.
        if (!file.writeFailed) {
            file.writeFailed = true;
            file.failure = "een DXF-bestand kan de tekens " + platform::characterNames(unwritable) +
                           " niet bevatten";
        }
        return false;
    }
    return writeCodePageText(file, code, written);
}

bool writeInteger(DxfFile& file, int code, std::int32_t value) {
    if (dxf_is_binary(file)) {
        if (!writeCode(file, code)) {
            return false;
        }
        // The code alone decides between two and four bytes, since a reader has nothing else to
        // tell it how many to take.
        return dxf_is_short_integer(code) ? emitLittleEndian(file, static_cast<std::int16_t>(value))
                                          : emitLittleEndian(file, value);
    }
    // The code's line and the value's line in one go.
    char lines[2 * alignedLineSize];
    char* end = alignedLine(lines, code, 3);
    end = alignedLine(end, value, 6);
    return emit(file, std::string_view(lines, end));
}

constexpr std::size_t realTextSize = 400;

// dxf_format_real into the caller's buffer of realTextSize characters.
std::string_view formatReal(char* text, double value, int code, int precision) {
    // These results point at literals and leave the caller's buffer untouched, so callers must use
    // the returned view and not assume the text lies in the buffer.
    if (value >= hugeReal) {
        return "1.000000E+20";
    }
    if (value <= -hugeReal) {
        return "-1.000000E+20";
    }
    // A whole value, as most coordinates are, keeps one decimal.
    if (std::fabs(value) < 2e8 && static_cast<std::int32_t>(value) == value && unitTolerance >= 0) {
        const auto whole = static_cast<std::int32_t>(value);
        char* end = text;
        // Minus zero equals zero, so its sign bit is looked at; it comes out as "-0.0", as the
        // general route would write it.
        if (whole < 0 || (whole == 0 && std::signbit(value))) {
            *end++ = '-';
        }
        end = wholeDigits(end, static_cast<std::uint32_t>(whole < 0 ? -whole : whole));
        *end++ = '.';
        *end++ = '0';
        return {text, static_cast<std::size_t>(end - text)};
    }
    // Codes 201 to 999 may take 16 decimals whatever the file's precision. sameRealForm tests the
    // same range and has to change along with this one.
    const int most = (code >= 201 && code <= 999) ? 16 : precision;
    int decimals = most;
    double scaled = value * 10;
    // Looks for the fewest decimals that still give the value: 2.25 scales to 22.5, then to 225,
    // which is whole, so two decimals are written. When nothing fits, the full number stays: a
    // third at precision 6 becomes 0.333333.
    for (int i = 1; i < most; ++i) {
        // Once the scaled value leaves the int32 range it can no longer be tested by the cast, and
        // the value keeps the full number of decimals.
        if (std::fabs(scaled) < 2147483648.0) {
            const auto whole = static_cast<std::int32_t>(scaled);
            if (std::fabs(whole - scaled) <= unitTolerance) {
                decimals = i;
                break;
            }
        }
        scaled *= 10;
    }
    const auto result = std::to_chars(text, text + realTextSize, value, std::chars_format::fixed,
                                      std::max(decimals, 1));
    return {text, static_cast<std::size_t>(result.ptr - text)};
}

// A real's code line and value line, put at lines (room for realLinesSize
// characters); gives their end.
constexpr std::size_t realLinesSize = alignedLineSize + realTextSize + 2;
char* realLines(char* lines, int code, double value, int precision) {
    char* const text = alignedLine(lines, code, 3);
    const std::string_view written = formatReal(text, value, code, precision);
    // The number is normally formatted in place right behind the code line; only the fixed texts
    // for huge values have to be copied in.
    if (written.data() != text) {
        std::memcpy(text, written.data(), written.size());
    }
    std::memcpy(text + written.size(), "\r\n", 2);
    return text + written.size() + 2;
}

bool writeReal(DxfFile& file, int code, double value) {
    if (dxf_is_binary(file)) {
        if (!writeCode(file, code)) {
            return false;
        }
        const double written = value >= hugeReal    ? writtenHugeReal
                               : value <= -hugeReal ? -writtenHugeReal
                                                    : value;
        std::uint64_t bits;
        // Copying the bytes is the defined way to get at a double's bits, which then go out as
        // eight bytes, lowest first.
        std::memcpy(&bits, &written, sizeof bits);
        return emitLittleEndian(file, bits);
    }
    char lines[realLinesSize];
    return emit(file, std::string_view(lines, realLines(lines, code, value, file.precision)));
}

// Ends a run of vertices or attributes. It takes the layer of the entity written last, "0" when
// that is empty, so lastLayer must be up to date by then.
bool writeSeqend(DxfFile& file) {
    file.sections &= ~DXF_SEQEND_DUE;
    return writeText(file, 0, "SEQEND") &&
           writeText(file, 8, file.lastLayer.empty() ? "0" : file.lastLayer);
}

// A VERTEX or ATTRIB written through dxf_write_entity leaves the sequence open. The next entity of
// another kind, the end of the block or the end of ENTITIES calls this to finish it first.
bool writeSeqendIfDue(DxfFile& file) {
    return (file.sections & DXF_SEQEND_DUE) == 0 || writeSeqend(file);
}

// The bound is inclusive, so with a zero tolerance an exact zero still counts.
bool isZero(double value) {
    return std::fabs(value) <= dxf_zero_tolerance();
}

// Whether a group stays out of the file whatever its value: handles, a
// by-layer linetype or colour.
bool leftOut(const DxfEntity& entity, const DxfGroup& group) {
    const int code = group.code;
    // Colour 15 stays out even when the by-layer flag is clear; dxf_filter_entity likewise takes
    // 15 as no colour given.
    return code == 5 || code == 1005 || (code == 6 && entity.linetypeByLayer) ||
           (code == 62 && (entity.colourByLayer || group.integer == 15));
}

bool isExtrusion(int code) {
    return code == 210 || code == 220 || code == 230;
}

// Whether a value's rule leaves it out.
bool realLeftOut(const DxfGroup& group) {
    // Reals are compared within the zero tolerance, integers below exactly: under DXF_SKIP_ONE a
    // factor of 1.000000000001 is dropped as well.
    return (group.rule == DXF_SKIP_ZERO && isZero(group.real)) ||
           (group.rule == DXF_SKIP_ONE && isZero(group.real - 1.0)) ||
           (group.rule == DXF_SKIP_MINUS_ONE && isZero(group.real + 1.0));
}

bool integerLeftOut(const DxfGroup& group) {
    return (group.rule == DXF_SKIP_ZERO && group.integer == 0) ||
           (group.rule == DXF_SKIP_ONE && group.integer == 1) ||
           (group.rule == DXF_SKIP_MINUS_ONE && group.integer == -1);
}

// A text group's value; none when its rule leaves it out.
std::optional<std::string_view> textValue(const DxfGroup& group) {
    // For a text, skipping zero means skipping the empty text. An empty layer or style under its
    // own rule is written by its default name instead. The view may point into the group, so it
    // lasts no longer than the group's text.
    if (group.rule == DXF_SKIP_ZERO && group.text.empty()) {
        return std::nullopt;
    }
    if (group.text.empty() && (group.rule == DXF_LAYER_TEXT || group.rule == DXF_STYLE_TEXT)) {
        return group.rule == DXF_LAYER_TEXT ? "0" : "STANDARD";
    }
    return group.text.view();
}

// extrusion: whether the entity's extrusion groups are written.
bool writeGroup(DxfFile& file, const DxfEntity& entity, const DxfGroup& group, bool extrusion) {
    // True means nothing went wrong, not that something was written: a group left out also gives
    // true. putGroup makes the same choices for ASCII, so a change to what is left out belongs in
    // both, or the two forms will differ.
    const int code = group.code;
    if (leftOut(entity, group)) {
        return true;
    }
    if (isExtrusion(code)) {
        // The group's own rule is not consulted here: the three extrusion groups go in together or
        // not at all, even when one of them is zero.
        return !extrusion || writeReal(file, code, group.real);
    }
    if (group.isList()) {
        return std::all_of(entity.listTexts.begin(), entity.listTexts.end(),
                           [&](const std::string& text) { return writeText(file, code, text); });
    }
    switch (dxf_value_type(code)) {
    case DxfValueType::text: {
        const auto text = textValue(group);
        return !text || writeText(file, code, *text);
    }
    case DxfValueType::real:
        return realLeftOut(group) || writeReal(file, code, group.real);
    case DxfValueType::integer:
        return integerLeftOut(group) || writeInteger(file, code, group.integer);
    }
    return false;
}

// The lines of an ASCII entity, gathered before they reach the file's buffer
// in one piece: most of a drawing is short entities of a few numbers each.
class TextLines {
public:
    explicit TextLines(DxfFile& file) : file_(file) {}
    // Not copyable, as end_ points into the object's own array and a copy would go on writing into
    // the original.
    TextLines(const TextLines&) = delete;
    TextLines& operator=(const TextLines&) = delete;

    DxfFile& file() { return file_; }
    // Where the next size characters go.
    char* room(std::size_t size) {
        // A request may not exceed the whole array. The pointer holds until the next call that
        // flushes, and the caller must report its new end through done. The result of this flush
        // can be ignored because the file latches a failure and later flushes return false.
        if (static_cast<std::size_t>(lines_ + sizeof lines_ - end_) < size) {
            flush();
        }
        return end_;
    }
    // Bytes beyond end are free to be overwritten, which lets putKept copy more than it needs and
    // then step back.
    void done(char* end) { end_ = end; }
    void put(std::string_view text) {
        char* at = room(text.size());
        // An empty text (a location without a name) may have no bytes at all.
        if (!text.empty()) {
            std::memcpy(at, text.data(), text.size());
        }
        end_ = at + text.size();
    }
    bool flush() {
        const bool written = emit(file_, std::string_view(lines_, end_));
        end_ = lines_;
        // After a flush the array holds only the later lines, so all() must give nothing from then
        // on.
        ++flushes_;
        return written;
    }
    // The lines gathered since the start, when none have gone to the file yet.
    std::optional<std::string_view> all() const {
        if (flushes_ > 0) {
            return std::nullopt;
        }
        return std::string_view(lines_, static_cast<std::size_t>(end_ - lines_));
    }

    static constexpr std::size_t largest = 2048;

private:
    DxfFile& file_;
    // The extra room lets a text of the largest size fit together with its code line and line end:
    // 24 + 2048 + 2 characters.
    char lines_[largest + realLinesSize];
    char* end_ = lines_;
    int flushes_ = 0;
};

void putReal(TextLines& lines, int code, double value) {
    lines.done(realLines(lines.room(realLinesSize), code, value, lines.file().precision));
}

// A text as writeText writes it; false when it is not plain enough to go in
// as it stands: too long, outside ASCII or holding a line end.
bool putPlainText(TextLines& lines, int code, std::string_view text) {
    // The size is tested first, so that room is not asked for more than the array holds.
    if (text.size() > TextLines::largest || !std::all_of(text.begin(), text.end(), [](char c) {
            return static_cast<unsigned char>(c) < 0x80 && c != '\r' && c != '\n';
        })) {
        return false;
    }
    char* end = alignedLine(lines.room(alignedLineSize + text.size() + 2), code, 3);
    // An empty text (a location without a name) may have no bytes at all.
    if (!text.empty()) {
        std::memcpy(end, text.data(), text.size());
    }
    std::memcpy(end + text.size(), "\r\n", 2);
    lines.done(end + text.size() + 2);
    return true;
}

bool putText(TextLines& lines, int code, std::string_view text) {
    // The gathered lines must go out before writeText, which writes straight to the file's buffer;
    // otherwise this text would overtake them. The flush also means that the entity is not
    // remembered for repeating.
    return putPlainText(lines, code, text) ||
           (lines.flush() && writeText(lines.file(), code, text));
}

// writeGroup for an ASCII file.
bool putGroup(TextLines& lines, const DxfEntity& entity, const DxfGroup& group, bool extrusion) {
    // The ASCII twin of writeGroup: the same choices in the same order, but the lines are
    // gathered. A real's failure does not show here; it comes out at the closing flush.
    const int code = group.code;
    if (leftOut(entity, group)) {
        return true;
    }
    if (isExtrusion(code)) {
        if (extrusion) {
            putReal(lines, code, group.real);
        }
        return true;
    }
    if (group.isList()) {
        return std::all_of(entity.listTexts.begin(), entity.listTexts.end(),
                           [&](const std::string& text) { return putText(lines, code, text); });
    }
    switch (dxf_value_type(code)) {
    case DxfValueType::text: {
        const auto text = textValue(group);
        return !text || putText(lines, code, *text);
    }
    case DxfValueType::real:
        if (!realLeftOut(group)) {
            putReal(lines, code, group.real);
        }
        return true;
    case DxfValueType::integer:
        if (!integerLeftOut(group)) {
            char* end = alignedLine(lines.room(2 * alignedLineSize), code, 3);
            lines.done(alignedLine(end, group.integer, 6));
        }
        return true;
    }
    return false;
}

// extrusion: whether the entity's extrusion groups are written; kindName,
// when given, goes first as the entity's 0 group.
bool writeGroups(DxfFile& file, const DxfEntity& entity, const std::vector<DxfGroup>& groups,
                 bool extrusion, std::optional<std::string_view> kindName = std::nullopt) {
    // Binary groups go straight to emit, ASCII ones through one TextLines. The closing flush
    // belongs to the result: without it the last lines would be lost with the local object.
    if (dxf_is_binary(file)) {
        return (!kindName || writeText(file, 0, *kindName)) &&
               std::all_of(groups.begin(), groups.end(), [&](const DxfGroup& group) {
                   return writeGroup(file, entity, group, extrusion);
               });
    }
    TextLines lines(file);
    return (!kindName || putText(lines, 0, *kindName)) &&
           std::all_of(
               groups.begin(), groups.end(),
               [&](const DxfGroup& group) { return putGroup(lines, entity, group, extrusion); }) &&
           lines.flush();
}

// A real written whatever its value, as an entity's coordinates are.
bool plainReal(const DxfEntity& entity, const DxfGroup& group) {
    // Such a group adds a code and a value line whatever its number, so its value may change
    // without altering which lines the entity has.
    return group.rule == DXF_ALWAYS && dxf_value_type(group.code) == DxfValueType::real &&
           !isExtrusion(group.code) && !leftOut(entity, group);
}

std::uint64_t bitsOf(double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

bool sameBits(double a, double b) {
    // Bits rather than values: 0.0 and -0.0 are equal but are written differently, so they must
    // not pass for each other.
    return bitsOf(a) == bitsOf(b);
}

bool sameGroup(const DxfGroup& a, const DxfGroup& b) {
    return a.code == b.code && a.rule == b.rule && a.integer == b.integer &&
           sameBits(a.real, b.real) && a.text.empty() == b.text.empty() &&
           (a.text.empty() || a.text.view() == b.text.view());
}

// Whether an entity may take the lines of the last one written before its
// ending reals: written in ASCII like it up to them.
bool repeats(const DxfFile& file, const DxfEntity& entity) {
    const DxfFile::RepeatedEntity& last = file.repeated;
    // Kind 0 marks that nothing is kept. The rest is whatever can change the bytes: precision and
    // unit tolerance set the decimals, the zero factor which values are left out, and the by-layer
    // flags whether groups 6 and 62 appear. A new setting that affects the output has to be
    // compared here too.
    if (last.kind == 0 || entity.kind != last.kind || file.version != last.version ||
        file.precision != last.precision || unitTolerance != last.unitTolerance ||
        zeroFactor != last.zeroFactor || entity.linetypeByLayer != last.linetypeByLayer ||
        entity.colourByLayer != last.colourByLayer || entity.groups.size() != last.groupCount ||
        !entity.children.empty() || !entity.extendedData.empty()) {
        return false;
    }
    const std::size_t head = last.head.size();
    // Groups alike to their last byte, as groups without a text of their own
    // are, are the same; others are compared by their values.
    if (head > 0 &&
        std::memcmp(entity.groups.data(), last.head.data(), head * sizeof(DxfGroup)) != 0) {
        for (std::size_t i = 0; i < head; ++i) {
            if (!sameGroup(entity.groups[i], last.head[i])) {
                return false;
            }
        }
    }
    // The ending groups need only agree in code and rule; writeRepeated deals with their values.
    // The equal group count checked above keeps the index within reals.
    for (std::size_t i = head; i < entity.groups.size(); ++i) {
        const DxfFile::RepeatedEntity::Real& real = last.reals[i - head];
        if (entity.groups[i].code != real.code || entity.groups[i].rule != real.rule) {
            return false;
        }
    }
    return true;
}

// A real's lines, kept for the next time when they fit.
void putKeptReal(TextLines& lines, const DxfGroup& group, DxfFile::RepeatedEntity::Real& kept) {
    char* const start = lines.room(realLinesSize);
    char* const end = realLines(start, group.code, group.real, lines.file().precision);
    const auto size = static_cast<std::size_t>(end - start);
    // The room holds more than the kept lines' size: they are copied whole.
    static_assert(realLinesSize >= sizeof kept.lines);
    std::memcpy(kept.lines.data(), start, sizeof kept.lines);
    // Size 0 marks lines too long to keep; the next entity then formats this real afresh even if
    // its value is the same.
    kept.size = size <= sizeof kept.lines ? static_cast<std::uint8_t>(size) : 0;
    kept.bits = bitsOf(group.real);
    lines.done(end);
}

// The kept lines of a real whose value has not changed.
void putKept(TextLines& lines, const DxfFile::RepeatedEntity::Real& kept) {
    // Copies the full array, a fixed size, and advances only by the part in use; what follows is
    // overwritten by the next lines.
    char* const start = lines.room(sizeof kept.lines);
    std::memcpy(start, kept.lines.data(), sizeof kept.lines);
    lines.done(start + kept.size);
}

// Whether two codes' reals are written alike, with a code line of the same
// length.
bool sameRealForm(int a, int b) {
    const auto wide = [](int code) { return code >= 201 && code <= 999; };
    // Both codes must fill three places, so that one code line can replace the other, and both
    // must fall on the same side of the 16-decimal range. Codes 10 and 11 match; 40 and 210 do
    // not.
    return a >= 0 && a < 1000 && b >= 0 && b < 1000 && wide(a) == wide(b);
}

// The lines of a real in the first half of the ending reals that holds the
// value its partner in the second half held last time, as a line's start
// holds the end of the line before: that value line, its own code line.
bool putPartnerKept(TextLines& lines, const DxfGroup& group, std::uint64_t bits,
                    DxfFile::RepeatedEntity::Real* reals, std::size_t count, std::size_t i) {
    // With ending reals 10, 20, 30, 11, 21, 31 the half is 3, so 10 looks at 11. Reals are handled
    // in ascending order, so the partner still holds the previous entity's value at this point.
    const std::size_t half = count / 2;
    if (i >= half) {
        return false;
    }
    const DxfFile::RepeatedEntity::Real& partner = reals[i + half];
    DxfFile::RepeatedEntity::Real& real = reals[i];
    if (partner.size == 0 || partner.bits != bits || !sameRealForm(partner.code, group.code)) {
        return false;
    }
    real.lines = partner.lines;
    // Overwrites only the three places of the code and their line end; the value line copied from
    // the partner stays behind it.
    alignedLine(real.lines.data(), group.code, 3);
    real.size = partner.size;
    real.bits = bits;
    putKept(lines, real);
    return true;
}

// An entity that repeats the last one up to its ending reals: the lines kept
// and its reals, each as written last time when it has not changed.
bool writeRepeated(DxfFile& file, const DxfEntity& entity) {
    DxfFile::RepeatedEntity& last = file.repeated;
    const std::size_t head = last.head.size();
    // Taken once: the lines written in between change neither.
    const DxfGroup* const ending = entity.groups.data() + head;
    const std::size_t count = entity.groups.size() - head;
    DxfFile::RepeatedEntity::Real* const reals = last.reals.data();
    for (std::size_t i = 0; i < count; ++i) {
        // Only the ending reals need this test: the head equals that of an entity that had already
        // passed it. It comes before any output, so a refused entity leaves no trace.
        if (std::isnan(ending[i].real)) {
            return false;
        }
    }
    if (!writeSeqendIfDue(file)) {
        return false;
    }
    // Reaching this point shows that the kind has a layout in this version, so dxf_write_entity
    // can skip the lookup for the next one.
    file.laidOutKind = entity.kind;
    file.laidOutVersion = file.version;
    TextLines lines(file);
    // The kept lines begin with the entity's 0 group, so the kind name is not written separately.
    lines.put(last.lines);
    for (std::size_t i = 0; i < count; ++i) {
        const DxfGroup& group = ending[i];
        DxfFile::RepeatedEntity::Real& real = reals[i];
        const std::uint64_t bits = bitsOf(group.real);
        // Cheapest way first: the real's own kept lines, then its partner's value line, then fresh
        // formatting, which refreshes what is kept.
        if (real.size != 0 && real.bits == bits) {
            putKept(lines, real);
        } else if (!putPartnerKept(lines, group, bits, reals, count, i)) {
            putKeptReal(lines, group, real);
        }
    }
    if (!lines.flush()) {
        return false;
    }
    // A later SEQEND takes its layer from here, so this route must keep it current just as the
    // ordinary one does.
    if (file.lastLayer != last.layer) {
        file.lastLayer = last.layer;
    }
    return true;
}

// An entity's own groups in ASCII, kept for the next like it when it is plain.
bool writeRemembered(DxfFile& file, const DxfEntity& entity, bool extrusion,
                     std::string_view kindName, std::string_view layer) {
    DxfFile::RepeatedEntity& last = file.repeated;
    // Disowns the kept entity before its parts are overwritten. The kind is set again only at the
    // end, so an early return cannot leave a half-replaced entity to be repeated.
    last.kind = 0;
    const std::vector<DxfGroup>& groups = entity.groups;
    std::size_t head = groups.size();
    // Walks back over the run of plain reals at the end. Groups 8, 62, 10, 20, 30, 40 with the
    // last four under DXF_ALWAYS give head 2 and four reals. Without such a run the head is the
    // whole entity, and only an identical one repeats it.
    while (head > 0 && plainReal(entity, groups[head - 1])) {
        --head;
    }
    // The texts of a list slot are not part of what repeats compares, so an entity with such a
    // slot is not remembered.
    const bool plain = std::none_of(groups.begin(), groups.begin() + std::ptrdiff_t(head),
                                    [](const DxfGroup& group) { return group.isList(); });
    TextLines lines(file);
    if (!putText(lines, 0, kindName)) {
        return false;
    }
    for (std::size_t i = 0; i < head; ++i) {
        if (!putGroup(lines, entity, groups[i], extrusion)) {
            return false;
        }
    }
    // Taken before the ending reals are added, so the view covers the head alone. It points into
    // the gathering array, hence the copy straight away.
    const std::optional<std::string_view> headLines = lines.all();
    if (plain && headLines) {
        last.lines.assign(headLines->data(), headLines->size());
    }
    last.reals.resize(groups.size() - head);
    for (std::size_t i = head; i < groups.size(); ++i) {
        DxfFile::RepeatedEntity::Real& real = last.reals[i - head];
        real.code = groups[i].code;
        real.rule = groups[i].rule;
        putKeptReal(lines, groups[i], real);
    }
    if (!lines.flush()) {
        return false;
    }
    // The extrusion flag needs no place in the key: extrusion groups do not count as plain reals,
    // so they lie in the head and are compared bit for bit.
    if (plain && headLines) {
        last.kind = entity.kind;
        last.version = file.version;
        last.precision = file.precision;
        last.unitTolerance = unitTolerance;
        last.zeroFactor = zeroFactor;
        last.linetypeByLayer = entity.linetypeByLayer;
        last.colourByLayer = entity.colourByLayer;
        last.groupCount = groups.size();
        last.head.assign(groups.begin(), groups.begin() + std::ptrdiff_t(head));
        last.layer.assign(layer);
    }
    return true;
}

// What one look at each of an entity's own groups finds.
struct OwnGroups {
    bool nan = false;
    // Whether the extrusion groups are written: one of them is not zero.
    bool extrusion = false;
    // The first group 8, or null without one. It points into the entity, which must stay unchanged
    // while this is in use.
    const DxfGroup* layer = nullptr;
};

OwnGroups ownGroups(const DxfEntity& entity) {
    OwnGroups own;
    for (const DxfGroup& group : entity.groups) {
        // Looks at the real field of every group, whatever the type of its code. The single pass
        // also finds the extrusion and the layer, sparing three searches per entity.
        own.nan = own.nan || std::isnan(group.real);
        if (isExtrusion(group.code)) {
            // One component beyond the zero tolerance is enough: (0, 0, 1) writes all three
            // groups, (0, 0, 0) none.
            own.extrusion = own.extrusion || !isZero(group.real);
        } else if (group.code == 8 && !own.layer) {
            own.layer = &group;
        }
    }
    return own;
}

bool holdsNaN(const std::vector<DxfGroup>& groups) {
    return std::any_of(groups.begin(), groups.end(),
                       [](const DxfGroup& group) { return std::isnan(group.real); });
}

// A NaN has no DXF form: the text "nan" or its binary bits make the file unreadable.
bool holdsNaN(const DxfEntity& entity, bool ownGroupsHoldNaN) {
    // Goes through the children as well, so that a polyline with one bad vertex is refused before
    // its first line is written.
    return ownGroupsHoldNaN ||
           std::any_of(entity.extendedData.begin(), entity.extendedData.end(),
                       [](const DxfExtendedData& data) { return holdsNaN(data.groups); }) ||
           std::any_of(entity.children.begin(), entity.children.end(),
                       [](const auto& child) { return holdsNaN(*child, holdsNaN(child->groups)); });
}

bool blockBegun(const DxfFile& file, std::string_view name) {
    return std::any_of(file.blocks.begin(), file.blocks.end(),
                       [&](const DxfBlockMark& block) { return block.name == name; });
}

DxfPoint normalised(DxfPoint p) {
    const double length = std::sqrt(p.x * p.x + p.y * p.y + p.z * p.z);
    // A vector without length is given back as it is, which avoids dividing by zero.
    return length == 0 ? p : DxfPoint{p.x / length, p.y / length, p.z / length};
}

DxfPoint cross(DxfPoint a, DxfPoint b) {
    // The order of the arguments matters: swapping them turns the result round.
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

} // namespace

DxfFile::DxfFile() = default;

DxfFile::~DxfFile() {
    // Covers a context dropped without dxf_close, which sets input to null so that the file is not
    // closed twice.
    if (input) {
        std::fclose(input);
    }
}

void dxf_set_unit_tolerance(double tolerance) {
    unitTolerance = tolerance;
    // Lines kept for repeating need no clearing here, since repeats compares the tolerance they
    // were written with.
    fineTolerance = tolerance * 0.01;
}
double dxf_unit_tolerance() {
    return unitTolerance;
}
void dxf_set_zero_tolerance_factor(double factor) {
    zeroFactor = factor;
}
double dxf_zero_tolerance() {
    return unitTolerance * zeroFactor;
}
double dxf_fine_tolerance() {
    return fineTolerance;
}

std::string dxf_format_real(double value, int code, int precision) {
    char text[realTextSize];
    // Copied into a string because the view may point into the local buffer.
    return std::string(formatReal(text, value, code, precision));
}

std::unique_ptr<DxfFile> dxf_open(const std::filesystem::path& path, unsigned mode,
                                  std::string* failure) {
    auto file = std::make_unique<DxfFile>();
    file->mode = mode;
    // Reading takes the bare mode; whether the file is ASCII or binary is found from its first
    // bytes and added to the mode.
    if (mode == DXF_READ) {
        file->input = std::fopen(path.c_str(), "rb");
        if (!file->input) {
            return nullptr;
        }
        char head[DXF_BINARY_SENTINEL.size()];
        const std::size_t got = std::fread(head, 1, sizeof head, file->input);
        // After the sentinel a binary file is left positioned at its first group. A file shorter
        // than the sentinel counts as ASCII, and the rewind gives back the bytes already taken.
        if (got == sizeof head && std::string_view(head, sizeof head) == DXF_BINARY_SENTINEL) {
            file->mode |= DXF_BINARY;
        } else {
            std::rewind(file->input);
            file->mode |= DXF_ASCII;
        }
        return file;
    }
    // Writing needs exactly one of the two forms; none or both is refused before a file is made.
    if (mode != (DXF_WRITE | DXF_ASCII) && mode != (DXF_WRITE | DXF_BINARY)) {
        return nullptr;
    }
    try {
        file->output = std::make_unique<platform::AtomicFile>(path);
    } catch (const platform::FileError& error) {
        if (failure) {
            *failure = error.reason();
        }
        return nullptr;
    }
    // The sentinel must come before any group, and through emit it counts in the written position.
    if (dxf_is_binary(*file) && !emit(*file, DXF_BINARY_SENTINEL)) {
        return nullptr;
    }
    return file;
}

// Takes ownership, so the context is gone afterwards whether or not closing succeeds.
bool dxf_close(std::unique_ptr<DxfFile> file, std::string* failure) {
    if (!file) {
        return false;
    }
    if (!isWriting(*file)) {
        const bool closed = !file->input || std::fclose(file->input) == 0;
        file->input = nullptr;
        return closed;
    }
    bool written = true;
    for (int s = 0; s < DXF_SECTION_COUNT && written; ++s) {
        // Closing a section that was not opened writes it empty, so a finished file holds each
        // section, in order, before its EOF.
        written = dxf_close_section(*file, static_cast<DxfSection>(s));
    }
    written = written && writeText(*file, 0, "EOF");
    // The rest of the buffer has to go out before the commit, and its failure shows only in
    // writeFailed, which is why that is tested besides written.
    flush(*file);
    if (!written || file->writeFailed) {
        if (failure) {
            *failure = file->failure;
        }
        return false;
    }
    try {
        // Reached only when every write has succeeded; the other ways out leave without
        // committing.
        file->output->commit();
    } catch (const platform::FileError& error) {
        if (failure) {
            *failure = error.reason();
        }
        return false;
    }
    return true;
}

bool dxf_set_precision(DxfFile& file, int precision) {
    if (precision < 1 || precision > 16) {
        return false;
    }
    file.precision = precision;
    return true;
}

bool dxf_set_version(DxfFile& file, int version) {
    if (version != DXF_VERSION_10 && version != DXF_VERSION_11) {
        return false;
    }
    file.version = version;
    return true;
}

bool dxf_open_section(DxfFile& file, DxfSection section) {
    // Opening an open section again does nothing, so callers may ask for it before each record.
    if (file.sections & dxf_section_open(section)) {
        return true;
    }
    // Sections only go forward: this one being closed already, or a later one being open or
    // closed, rules it out.
    for (int later = section; later < DXF_SECTION_COUNT; ++later) {
        const auto s = static_cast<DxfSection>(later);
        if (file.sections & (dxf_section_open(s) | dxf_section_closed(s))) {
            return false;
        }
    }
    // Earlier sections are closed first, and those not yet opened are written empty. On a new
    // file, opening section 2 first writes 0 and 1. The mutual calls with dxf_close_section end
    // because they go to sections that are open or lower in the order.
    for (int earlier = 0; earlier < section; ++earlier) {
        if (!dxf_close_section(file, static_cast<DxfSection>(earlier))) {
            return false;
        }
    }
    if (!writeText(file, 0, "SECTION") || !writeText(file, 2, DXF_SECTION_NAMES[section])) {
        return false;
    }
    file.sections |= dxf_section_open(section);
    return true;
}

bool dxf_close_section(DxfFile& file, DxfSection section) {
    if (file.sections & dxf_section_closed(section)) {
        return true;
    }
    if (!(file.sections & dxf_section_open(section)) && !dxf_open_section(file, section)) {
        return false;
    }
    // ENDBLK has to come before ENDSEC; dxf_end_block also writes a SEQEND still due within the
    // block.
    if (section == DXF_BLOCKS && file.blockOpen && !dxf_end_block(file)) {
        return false;
    }
    if (section == DXF_ENTITIES && !writeSeqendIfDue(file)) {
        return false;
    }
    if (!writeText(file, 0, "ENDSEC")) {
        return false;
    }
    // Swaps the two bits in one step, so a section does not count as both open and closed.
    file.sections = (file.sections & ~dxf_section_open(section)) | dxf_section_closed(section);
    return true;
}

bool dxf_begin_block(DxfFile& file, std::string_view name, std::string_view layer, int flags,
                     DxfPoint base) {
    // Blocks do not nest, and none can begin once BLOCKS is closed or ENTITIES has been reached.
    if (file.blockOpen || (file.sections & dxf_section_closed(DXF_BLOCKS)) ||
        (file.sections & (dxf_section_open(DXF_ENTITIES) | dxf_section_closed(DXF_ENTITIES)))) {
        return false;
    }
    if (!dxf_open_section(file, DXF_BLOCKS)) {
        return false;
    }
    // Recorded before the first group is written, so the offset is that of the BLOCK record
    // itself. The name is what later allows an INSERT outside a block to refer to it.
    file.blocks.push_back({std::string(name), file.written});
    file.blockOpen = true;
    return writeText(file, 0, "BLOCK") && writeText(file, 8, layer.empty() ? "0" : layer) &&
           writeText(file, 2, name) && writeInteger(file, 70, flags) &&
           writeReal(file, 10, base.x) && writeReal(file, 20, base.y) &&
           writeReal(file, 30, base.z);
}

bool dxf_end_block(DxfFile& file) {
    if (!file.blockOpen) {
        return false;
    }
    file.blockOpen = false;
    // A sequence left open inside the block has to end inside it, before ENDBLK.
    return writeSeqendIfDue(file) && writeText(file, 0, "ENDBLK");
}

bool dxf_write_comment(DxfFile& file, std::string_view text) {
    return writeText(file, 999, text);
}

// Refusals for layout, NaN or an unknown block come before any line of the entity, though the
// ENTITIES section may have been opened by then. A failed write can leave part of the entity in
// the buffer.
bool dxf_write_entity(DxfFile& file, const DxfEntity& entity) {
    const unsigned blocksOpen = dxf_section_open(DXF_BLOCKS);
    const unsigned entitiesOpen = dxf_section_open(DXF_ENTITIES);
    // Outside a block, the BLOCKS section holds no entities: they go to ENTITIES.
    const bool inBlock = (file.sections & blocksOpen) && file.blockOpen;
    if (!inBlock && !(file.sections & entitiesOpen) && !dxf_open_section(file, DXF_ENTITIES)) {
        return false;
    }
    // These two continue a running sequence, so they must not trigger the SEQEND that any other
    // kind would.
    const bool followsSequence = entity.kind == DXF_VERTEX || entity.kind == DXF_ATTRIB;
    // Inserts stay off the remembering route because their block has to be checked, and sequence
    // members because they must mark SEQEND as due; a replay does neither.
    const bool plain = !dxf_is_binary(file) && !followsSequence && entity.kind != DXF_INSERT &&
                       entity.children.empty() && entity.extendedData.empty();
    if (plain && repeats(file, entity)) {
        return writeRepeated(file, entity);
    }
    const OwnGroups own = ownGroups(entity);
    // The layout is looked up only when kind or version differs from that of the last accepted
    // entity; a run of lines asks once.
    const bool laidOut = (entity.kind == file.laidOutKind && file.version == file.laidOutVersion) ||
                         dxf_layout(entity.kind, file.version);
    if (!laidOut || holdsNaN(entity, own.nan)) {
        return false;
    }
    file.laidOutKind = entity.kind;
    file.laidOutVersion = file.version;
    // Outside a block the inserted block must have been begun earlier in this file. Inside a block
    // the name is not checked.
    if (entity.kind == DXF_INSERT && !inBlock) {
        const DxfGroup* block = dxf_group(entity, 2);
        if (!block || !blockBegun(file, block->text)) {
            return false;
        }
    }
    // Comes after the checks, so an entity refused by them does not end the running sequence.
    if (!followsSequence && !writeSeqendIfDue(file)) {
        return false;
    }
    const std::string_view layer = own.layer ? own.layer->text.view() : std::string_view();
    if (plain ? !writeRemembered(file, entity, own.extrusion, dxf_kind_name(entity.kind), layer)
              : !writeGroups(file, entity, entity.groups, own.extrusion,
                             dxf_kind_name(entity.kind))) {
        return false;
    }
    for (const DxfExtendedData& data : entity.extendedData) {
        DxfEntity plain; // extended data carries no linetype or colour of its own
        plain.linetypeByLayer = true;
        plain.colourByLayer = true;
        // Its groups are judged against an empty by-layer entity, so a group 6 or 62 would stay
        // out, as would extrusion codes.
        if (!writeGroups(file, plain, data.groups, false)) {
            return false;
        }
    }
    // Set before the children are written, as each of them replaces it; the closing SEQEND
    // therefore gets the last child's layer.
    file.lastLayer = layer;
    if (followsSequence) {
        // Nothing shows yet whether more members follow, so the end is left due until something
        // else is written.
        file.sections |= DXF_SEQEND_DUE;
    }
    for (const auto& child : entity.children) {
        if (!dxf_write_entity(file, *child)) {
            return false;
        }
    }
    // An entity with children ends its sequence here at once, which also clears the mark its
    // children set. One without leaves it to separately written vertices or attributes.
    return entity.children.empty() || writeSeqend(file);
}

bool dxf_write_file(const std::filesystem::path& path, unsigned mode,
                    const std::vector<std::unique_ptr<DxfEntity>>& entities) {
    // Only the form bits of mode are used; neither or both makes dxf_open refuse.
    auto file = dxf_open(path, DXF_WRITE | (mode & (DXF_ASCII | DXF_BINARY)));
    if (!file) {
        return false;
    }
    for (const auto& entity : entities) {
        // A missing or failing entity abandons the file: the context is dropped without a commit.
        if (!entity || !dxf_write_entity(*file, *entity)) {
            return false;
        }
    }
    return dxf_close(std::move(file));
}

double dxf_direction_angle(double x, double y) {
    const double z = dxf_zero_tolerance();
    // Near the axes the angle is set exactly. Otherwise (1, -1e-12) would come out just under a
    // full turn instead of 0. The zero vector gives 0 too.
    if (std::fabs(y) <= z) {
        return x < 0 ? std::numbers::pi : 0.0;
    }
    if (std::fabs(x) <= z) {
        return y > 0 ? std::numbers::pi / 2 : 3 * std::numbers::pi / 2;
    }
    const double angle = std::atan2(y, x);
    // atan2 runs from minus pi to pi; negative angles gain a full turn, so (1, -1) gives 7/4 pi
    // instead of -1/4 pi.
    return angle < 0 ? angle + 2 * std::numbers::pi : angle;
}

void dxf_entity_axes(DxfPoint extrusion, DxfPoint& xAxis, DxfPoint& yAxis, DxfPoint& zAxis) {
    // An extrusion of all zeros, the default in DxfProperties, stands for the world Z direction.
    if (extrusion.x == 0 && extrusion.y == 0 && extrusion.z == 0) {
        extrusion = {0, 0, 1};
    }
    zAxis = normalised(extrusion);
    constexpr double limit = 1.0 / 64.0;
    // DXF's arbitrary axis rule: world Y is used near the Z axis, where the cross product with
    // world Z would vanish. For (0, 0, 1) this gives x (1, 0, 0) and y (0, 1, 0); for (1, 0, 0) it
    // gives x (0, 1, 0) and y (0, 0, 1).
    const DxfPoint world = (std::fabs(zAxis.x) < limit && std::fabs(zAxis.y) < limit)
                               ? DxfPoint{0, 1, 0}
                               : DxfPoint{0, 0, 1};
    xAxis = normalised(cross(world, zAxis));
    yAxis = normalised(cross(zAxis, xAxis));
}

DxfApplication& dxf_register_application(DxfFile& file, std::string_view name) {
    auto application = std::make_unique<DxfApplication>();
    application->name = std::string(name);
    application->layout = {DXF_ALWAYS, 1001, DXF_END};
    // Held by pointer, so the returned reference stays good when more applications are registered
    // and the vector moves its elements.
    file.applications.push_back(std::move(application));
    return *file.applications.back();
}

void dxf_application_add_code(DxfApplication& application, int code) {
    DxfLayout& layout = application.layout;
    // Counted before the insertion, which would otherwise make each code look repeated. The new
    // code goes in just before DXF_END.
    const bool repeated = std::count(layout.begin(), layout.end(), code) > 0;
    layout.insert(layout.end() - 1, code);
    if (!repeated) {
        return;
    }
    if (layout.front() != DXF_REPEATED_CODES) {
        // Repeated codes are listed at the front behind a count. Adding 1040 twice to a new layout
        // gives DXF_REPEATED_CODES, 1, 1040, DXF_ALWAYS, 1001, 1040, 1040, DXF_END.
        layout.insert(layout.begin(), {DXF_REPEATED_CODES, 0});
    }
    // Taken only now, since the insertions above invalidate iterators. A third addition finds the
    // code listed and leaves the count alone.
    const auto head = layout.begin() + 2;
    if (std::find(head, head + layout[1], code) == head + layout[1]) {
        layout.insert(head + layout[1], code);
        ++layout[1];
    }
}

DxfExtendedData dxf_new_extended_data(const DxfApplication& application) {
    DxfExtendedData data;
    data.application = application.name;
    data.groups = dxf_groups_of_layout(application.layout);
    if (!data.groups.empty()) {
        // The first group is the 1001 that registration put at the front of the layout; it carries
        // the application's name.
        data.groups.front().text = application.name;
    }
    return data;
}

DxfGroup* dxf_extended_group(DxfExtendedData& data, int code, int occurrence) {
    for (DxfGroup& group : data.groups) {
        // The count goes down only on a matching code, so occurrence 0 is the first match and 1
        // the second. The pointer lasts until the groups are changed.
        if (group.code == code && occurrence-- == 0) {
            return &group;
        }
    }
    return nullptr;
}

bool dxf_filter_entity(const DxfFilter& filter, DxfEntity& entity) {
    // Kinds are single bits, so a filter can admit several kinds in one mask.
    if (!(entity.kind & filter.kinds)) {
        return false;
    }
    const DxfGroup* layer = dxf_group(entity, 8);
    // An empty filter layer admits any layer; otherwise an entity without a layer group is
    // refused.
    if (!filter.layer.empty() && (!layer || layer->text != filter.layer)) {
        return false;
    }
    const DxfGroup* colour = dxf_group(entity, 62);
    // Compares the stored colour number; the by-layer flag plays no part.
    if (filter.colour != 15 && (!colour || colour->integer != filter.colour)) {
        return false;
    }
    if (!filter.allApplications) {
        // Changes the entity: extended data of applications not listed is removed, all of it when
        // the list is empty. This comes after the tests, so a refused entity keeps its data.
        std::erase_if(entity.extendedData, [&](const DxfExtendedData& data) {
            return std::find(filter.applications.begin(), filter.applications.end(),
                             data.application) == filter.applications.end();
        });
    }
    return true;
}
