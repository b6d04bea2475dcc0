#include "plugins/templates/las/las_file.h"

#include "framework/helpers/text_helpers.h"
#include "platform/carried_text.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "plugins/templates/common/text_file.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <new>
#include <optional>
#include <unistd.h>

namespace {

enum class Section { None, Version, Well, Curve, Parameter, Data };

// Once this many more data lines held more than numbers between blanks than
// held only those, the rest are no longer tried as such first.
constexpr int kMaxQuickMisses = 1000;
// Rows that do not fit the curves are reported one by one up to this many.
constexpr int kMaxRowMessages = 10;

constexpr std::string_view kWhiteSpace = " \t";
// Editors may put it in front of the first section line.
constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LittleEndianMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigEndianMark = "\xFE\xFF";
// A text file has a line end within its first megabyte; bytes without one
// are no text and are not held whole to find out.
constexpr std::size_t kFirstLineLimit = 1 << 20;
// The longest line read after the first; a longer one ends the reading there.
constexpr std::size_t kLineLimit = std::size_t(8) << 20;
// How many lines a wrapped file without STEP is read ahead for its step.
constexpr std::size_t kStepLookAhead = 256;
// LAS 3.0 and later arrange sections and data differently; reading them as 2.0
// would give wrong values.
constexpr double kFirstUnsupportedVersion = 3.0;

// Sections go by the letter behind "~" (~V, ~VERSION, ~Well, ...), as the LAS
// 2.0 standard has it and writers rely on; only the full words would skip
// the short forms that many files use.
Section sectionOf(std::string_view line) {
    if (line.size() < 2)
        return Section::None;
    switch (std::toupper(static_cast<unsigned char>(line[1]))) {
    case 'V':
        return Section::Version;
    case 'W':
        return Section::Well;
    case 'C':
        return Section::Curve;
    case 'P':
        return Section::Parameter;
    case 'A':
        return Section::Data;
    default:
        return Section::None;
    }
}

bool isDigit(char character) {
    return character >= '0' && character <= '9';
}

// The colon that starts the description: the last one, as the LAS 2.0
// standard has it, so that times in values keep theirs; a colon that only
// closes the line (a description ending in ":") gives way to an earlier one
// that is not inside a time.
std::size_t descriptionColon(std::string_view text) {
    const auto last = text.rfind(':');
    if (last == std::string_view::npos ||
        text.find_first_not_of(kWhiteSpace, last + 1) != std::string_view::npos)
        return last;
    for (auto at = last; at-- > 0;) {
        if (text[at] != ':')
            continue;
        const bool inTime =
            at > 0 && isDigit(text[at - 1]) && at + 1 < text.size() && isDigit(text[at + 1]);
        if (!inTime)
            return at;
    }
    return last;
}

kzlClass_LASRegel headerLine(std::string_view line) {
    kzlClass_LASRegel regel;
    const auto dot = line.find('.');
    const auto colon = line.find(':');
    if (dot == std::string_view::npos || (colon != std::string_view::npos && colon < dot)) {
        // No unit part: "MNEM : value", or a line without either.
        if (colon == std::string_view::npos) {
            regel.value = TrimStr(line);
        } else {
            regel.mnemonic = TrimStr(line.substr(0, colon));
            regel.value = TrimStr(line.substr(colon + 1));
        }
        return regel;
    }
    // As the LAS 2.0 standard has it: the mnemonic up to the first period,
    // the unit from there up to the first blank (or the description's colon,
    // which a unit never holds), the data up to that colon.
    regel.mnemonic = TrimStr(line.substr(0, dot));
    const auto rest = line.substr(dot + 1);
    const auto split = descriptionColon(rest);
    const auto unitEnd = std::min({rest.size(), rest.find_first_of(kWhiteSpace), split});
    regel.unit = TrimStr(rest.substr(0, unitEnd));
    regel.value = TrimStr(rest.substr(unitEnd, std::min(split, rest.size()) - unitEnd));
    if (split != std::string_view::npos)
        regel.description = TrimStr(rest.substr(split + 1));
    return regel;
}

// Without the blanks, tabs and line ends around it, as TrimStr has it.
std::string_view trimmed(std::string_view text) {
    const auto isWhiteSpace = [](char character) {
        return character == ' ' || (character >= '\t' && character <= '\r');
    };
    while (!text.empty() && isWhiteSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isWhiteSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// Hands each value of a data line from at, the start of a value, up to end
// to the sink, split at the delimiter; a blank delimiter takes any run of
// blanks and tabs. A value in double quotes is one value, blanks and
// delimiters inside included; the quotes are not kept. The values are views
// into the line.
template <typename Sink>
void splitFrom(const char* at, const char* const end, char delimiter, Sink&& sink) {
    const auto isBlank = [](char character) { return character == ' ' || character == '\t'; };
    // Scanned by hand: find_first_of looks up every character in the set.
    const auto separatorFrom = [end, delimiter, isBlank](const char* from) {
        if (delimiter == ' ') {
            while (from != end && !isBlank(*from))
                ++from;
        } else {
            while (from != end && *from != delimiter)
                ++from;
        }
        return from;
    };
    while (at != end) {
        const char* closingQuote =
            *at == '"' ? static_cast<const char*>(std::memchr(at + 1, '"', end - at - 1)) : nullptr;
        const char* separator = separatorFrom(closingQuote ? closingQuote + 1 : at);
        sink(closingQuote ? std::string_view(at + 1, closingQuote - at - 1)
                          : trimmed(std::string_view(at, separator - at)));
        if (separator == end)
            break;
        at = separator + 1;
        while (at != end && isBlank(*at))
            ++at;
    }
}

// The values of a data line, as splitFrom has them.
template <typename Sink> void splitValues(std::string_view line, char delimiter, Sink&& sink) {
    const std::string_view text = trimmed(line);
    splitFrom(text.data(), text.data() + text.size(), delimiter, sink);
}

// A line written in UTF-8 (every byte beyond ASCII part of a well-formed
// sequence) as the system's text, in which characters that Windows-1252 lacks
// are carried (text.h) and messages show them as written. Any other line is
// Windows-1252, each byte read as itself.
std::string asSystemText(std::string line) {
    // Plain ASCII reads the same in both; most lines are, data lines always.
    unsigned char bits = 0;
    for (const char character : line)
        bits |= static_cast<unsigned char>(character);
    if (bits < 0x80)
        return line;
    for (std::size_t at = 0; at < line.size();) {
        if (static_cast<unsigned char>(line[at]) < 0x80) {
            ++at;
            continue;
        }
        const std::size_t length = platform::utf8CharacterLength(std::string_view(line).substr(at));
        if (length == 0)
            return platform::escapeCarrierMarks(line);
        at += length;
    }
    return platform::utf8ToCarriedWindows1252(line);
}

// The lines of a file, read in blocks and cut as kzlClass_TextFile cuts
// them: CR LF, LF and a lone CR each end a line, and a line stops early,
// without its end, after a NUL (kept, so that the caller sees it) or once it
// holds the limit. A line that lies whole in a block is a view of it; the
// rare other is gathered in a text.
class Lines {
public:
    explicit Lines(std::istream& stream)
        : m_stream(stream), m_block(kzlClass_TextFile::kBlockSize + kPadding) {}

    bool AtEnd() { return !HasData(); }

    // What is left of the block, for a caller that cuts a line itself; NULs
    // stand behind it.
    std::string_view Block() {
        HasData();
        return {m_block.data() + m_position, m_end - m_position};
    }
    // Goes on behind the line end (CR or LF) at lineEnd within Block().
    void SkipLineEnd(const char* lineEnd) {
        m_position = static_cast<std::size_t>(lineEnd - m_block.data()) + 1;
        if (*lineEnd == '\r' && HasData() && m_block[m_position] == '\n')
            ++m_position;
    }

    // The next line without its end, valid until the next read; ended says
    // whether a line end closed it. ascii says whether all its bytes are.
    std::string_view Next(std::size_t limit, bool& ended, bool& ascii) {
        ended = false;
        ascii = true;
        bool gathered = false;
        m_gathered.clear();
        while (HasData()) {
            const char* const begin = m_block.data() + m_position;
            const char* const end = m_block.data() + m_end;
            const char* stop = LineEnd(begin, end, ascii);
            bool early = false;
            if (stop != end && *stop == '\0') {
                ++stop;
                early = true;
            }
            if (const std::size_t room = limit > m_gathered.size() ? limit - m_gathered.size() : 0;
                room < static_cast<std::size_t>(stop - begin)) {
                stop = begin + room;
                early = true;
            }
            m_position += static_cast<std::size_t>(stop - begin);
            if (!early && stop == end) {
                m_gathered.append(begin, stop);
                gathered = true;
                continue;
            }
            std::string_view line(begin, static_cast<std::size_t>(stop - begin));
            if (gathered || (!early && *stop == '\r' && m_position + 1 == m_end)) {
                // The block may give way to the next before the line is handed on.
                m_gathered.append(line);
                line = m_gathered;
            }
            if (early)
                return line;
            ended = true;
            ++m_position;
            if (*stop == '\r' && HasData() && m_block[m_position] == '\n')
                ++m_position;
            return line;
        }
        return m_gathered;
    }

private:
    // The first line end or NUL from begin, or end; ascii turns false on a
    // byte beyond ASCII on the way.
    static const char* LineEnd(const char* at, const char* const end, bool& ascii) {
        // Eight bytes at a time while none is a control character or beyond ASCII.
        constexpr std::uint64_t kOnes = 0x0101010101010101;
        constexpr std::uint64_t kHighBits = 0x8080808080808080;
        for (;;) {
            for (std::uint64_t bytes = 0; end - at >= 8; at += 8) {
                std::memcpy(&bytes, at, sizeof bytes);
                if (((bytes - kOnes * ' ') | bytes) & kHighBits)
                    break;
            }
            const char* const stop = std::min(end, at + 8);
            for (; at != stop; ++at) {
                const auto byte = static_cast<unsigned char>(*at);
                if (byte == '\n' || byte == '\r' || byte == '\0')
                    return at;
                ascii = ascii && byte < 0x80;
            }
            if (at == end)
                return end;
        }
    }

    bool HasData() {
        if (m_position < m_end)
            return true;
        m_stream.read(m_block.data(), static_cast<std::streamsize>(m_block.size() - kPadding));
        m_position = 0;
        m_end = static_cast<std::size_t>(std::max<std::streamsize>(m_stream.gcount(), 0));
        std::fill(m_block.begin() + static_cast<std::ptrdiff_t>(m_end), m_block.end(), '\0');
        return m_end > 0;
    }

    // NULs behind the bytes read.
    static constexpr std::size_t kPadding = 8;

    std::istream& m_stream;
    std::vector<char> m_block;
    std::size_t m_position = 0;
    std::size_t m_end = 0;
    std::string m_gathered;
};

// The reading state of one file.
class Reader {
public:
    using Sections = std::array<kzlClass_LASSectie*, 4>; // version, well, curve, parameter

    Reader(Lines& file, const Sections& sections, kzlClass_LASData& data,
           std::vector<std::string>& meldingen,
           std::vector<kzlClass_LASBestand::AfwijkendeRij>& afwijkend)
        : m_file(file), m_sections(sections), m_data(data), m_meldingen(meldingen),
          m_afwijkend(afwijkend) {}

    void Run() {
        while (MoreLines()) {
            if (m_section == Section::Data && m_delimiter == ' ' && !m_wrap && m_ahead.empty() &&
                m_delimiterChecked && m_quickMisses < kMaxQuickMisses && QuickDataLine())
                continue;
            const std::string_view line = NextLine();
            const auto first = line.find_first_not_of(kWhiteSpace);
            m_sawText = m_sawText || first != std::string::npos;
            // Writers indent section lines too; data and header lines never
            // start with "~".
            if (first != std::string::npos && line[first] == '~')
                StartSection(line.substr(first));
            else if (!line.empty() && line.front() == '#')
                continue;
            else if (m_section == Section::Data)
                DataLine(line);
            // Empty lines carry nothing in LAS 2.0; as empty entries they
            // would only stand between the look-ups and the real entries.
            else if (m_section != Section::None && !TrimStr(line).empty())
                HeaderLine(line);
        }
    }

    // Why the file cannot be read at all (given the path), or nothing.
    std::optional<std::string> Refusal(const std::string& path) const {
        if (!m_refusal)
            return std::nullopt;
        return "Het LAS-bestand '" + path + "' " + *m_refusal;
    }

    // What was left unread after a line too long to read; nothing when all was read.
    const std::optional<std::string>& Ongelezen() const { return m_ongelezen; }
    bool SawSection() const { return m_sawSection; }
    bool SawData() const { return m_sawData; }
    // Whether any line holds more than blanks.
    bool SawText() const { return m_sawText; }
    int MisfitRows() const { return m_misfitRows; }

private:
    // The next line: valid until the next.
    std::string_view NextLine() {
        if (!m_ahead.empty()) {
            m_line = std::move(m_ahead.front().text);
            m_lineNumber = m_ahead.front().number;
            m_ahead.pop_front();
            return m_line;
        }
        return FileLine();
    }

    // The next line of the file itself, past the lines read ahead.
    std::string_view FileLine() {
        m_lineNumber = ++m_fileLines;
        const bool firstLine = m_lineNumber == 1;
        const std::size_t limit = firstLine ? kFirstLineLimit : kLineLimit;
        bool ended = false;
        bool ascii = true;
        std::string_view line = m_file.Next(limit, ended, ascii);
        if (firstLine && line.size() >= kFirstLineLimit && !ended)
            m_refusal = "heeft geen regeleinde in de eerste megabyte en is dus geen tekstbestand; "
                        "het wordt niet gelezen.";
        if (!firstLine && line.size() >= kLineLimit && !ended) {
            m_ongelezen = "regel " + std::to_string(m_lineNumber) + " is langer dan " +
                          std::to_string(kLineLimit >> 20) +
                          " MB; die regel en de rest van het bestand zijn niet gelezen";
            line = {};
        }
        if (firstLine && line.rfind(kUtf8ByteOrderMark, 0) == 0)
            line.remove_prefix(kUtf8ByteOrderMark.size());
        if (!ascii) {
            m_line = asSystemText(std::string(line));
            line = m_line;
        }
        // UTF-16 text holds a zero byte in every plain character; read byte
        // by byte it would look like a file without sections or values. The
        // read stops behind the first.
        if ((firstLine && (line.rfind(kUtf16LittleEndianMark, 0) == 0 ||
                           line.rfind(kUtf16BigEndianMark, 0) == 0)) ||
            (!line.empty() && line.back() == '\0'))
            m_refusal = "is als UTF-16 of binair opgeslagen en wordt niet gelezen; sla het op "
                        "als ANSI- of UTF-8-tekst.";
        return line;
    }

    kzlClass_LASSectie& SectionOf(Section section) const {
        return *m_sections[static_cast<int>(section) - static_cast<int>(Section::Version)];
    }

    void StartSection(std::string_view line) {
        m_sawSection = true;
        m_section = sectionOf(line);
        if (m_section != Section::Data)
            return;
        m_sawData = true;
        ColumnNames(line);
    }

    void HeaderLine(std::string_view line) {
        auto regel = headerLine(line);
        if (m_section == Section::Version)
            VersionEntry(regel);
        if (m_section == Section::Well && LasVersionOne())
            SwapWellInformation(regel);
        SectionOf(m_section).Add(std::move(regel.mnemonic), std::move(regel.value),
                                 std::move(regel.unit), std::move(regel.description));
    }

    void VersionEntry(const kzlClass_LASRegel& regel) {
        const auto mnemonic = ToUpper(regel.mnemonic);
        const auto value = ToUpper(regel.value);
        if (mnemonic == "VERS") {
            const auto version = platform::readNumber(value);
            if (version.length > 0 && version.value >= kFirstUnsupportedVersion)
                m_refusal = "heeft LAS-versie " + TrimStr(regel.value) +
                            "; deze versie wordt niet ondersteund (alleen LAS 1.2 en 2.0).";
        } else if (mnemonic == "DLM") {
            if (value == "TAB")
                m_delimiter = '\t';
            else if (value == "COMMA")
                m_delimiter = ',';
            else if (value == "SPACE" || value == "BLANK")
                m_delimiter = ' ';
            m_delimiterDeclared = true;
        } else if (mnemonic.rfind("WRAP", 0) == 0) {
            m_wrap = value == "YES";
        }
    }

    bool LasVersionOne() const {
        return TrimStr(SectionOf(Section::Version).ZoekWaarde("VERS")).rfind("1.", 0) == 0;
    }

    // LAS 1.2 writes the well information behind the colon ("WELL. WELL: B12").
    static void SwapWellInformation(kzlClass_LASRegel& regel) {
        static constexpr std::array<std::string_view, 4> kValuesInFront = {"STRT", "STOP", "STEP",
                                                                           "NULL"};
        const auto mnemonic = ToUpper(regel.mnemonic);
        if (std::find(kValuesInFront.begin(), kValuesInFront.end(), mnemonic) !=
                kValuesInFront.end() ||
            regel.description.empty())
            return;
        std::swap(regel.value, regel.description);
    }

    // The curve section names the columns, as the LAS 2.0 standard has it; the
    // "~A" line is only a title, and taking its words as names would shift
    // every column of a titled data section. A file without curves may list
    // the names on it ("~A DEPT GR ILD").
    void ColumnNames(std::string_view line) {
        std::vector<std::string> names;
        for (const auto& regel : SectionOf(Section::Curve).GetRegels())
            names.push_back(ToUpper(TrimStr(regel.mnemonic)));
        if (names.empty()) {
            const auto title = line.substr(1);
            const auto wordEnd = std::min(title.size(), title.find_first_of(kWhiteSpace));
            if (ToUpper(title.substr(0, wordEnd)) == "A") {
                const auto rest = ToUpper(TrimStr(title.substr(wordEnd)));
                if (!m_delimiterDeclared && rest.find(m_delimiter) == std::string::npos)
                    m_delimiter = rest.find('\t') != std::string::npos  ? '\t'
                                  : rest.find(',') != std::string::npos ? ','
                                                                        : ' ';
                splitValues(rest, m_delimiter,
                            [&names](std::string_view name) { names.emplace_back(name); });
            }
        }
        m_data.SetKolomNamen(std::move(names));
    }

    void DataLine(std::string_view line) {
        if (trimmed(line).empty())
            return;
        const int firstLine = m_lineNumber;
        if (!m_delimiterChecked)
            CheckCommas(line);
        m_data.BeginRij();
        std::size_t values = AddValues(line);
        const auto expected = m_data.GetKolomNamen().size();
        if (m_wrap)
            values += WrappedRest(line, values, expected);
        m_data.EindRij();
        if (expected > 0 && values != expected)
            ReportMisfit(firstLine, values, expected);
    }

    // The lines after the first of a wrapped row, up to the next index line:
    // LAS 2.0 writes the index of each row on a line of its own. A row short
    // of a value thus ends there, and so does not take the next row's index
    // as a value and shift every row after it. Returns how many values the
    // lines added.
    std::size_t WrappedRest(std::string_view first, std::size_t values, std::size_t expected) {
        const std::optional<double> index = values == 1 ? Number(trimmed(first)) : std::nullopt;
        std::vector<std::size_t> layout = {values};
        std::size_t added = 0;
        while (values + added < expected && MoreLines()) {
            std::string_view line = NextLine();
            std::string_view text = trimmed(line);
            if (text.empty() || line.front() == '#')
                continue;
            std::size_t count = 0;
            splitValues(text, m_delimiter, [&count](std::string_view) { ++count; });
            // Kept: finding the step may read on.
            std::string kept;
            if (count == 1) {
                kept.assign(line);
                line = kept;
                text = trimmed(line);
            }
            if (text.front() == '~' || (count == 1 && StartsRow(index, layout.size(), text))) {
                Hold(line);
                break;
            }
            added += AddValues(line);
            layout.push_back(count);
        }
        if (values + added == expected && values == 1)
            m_wrapLayout = std::move(layout);
        if (index) {
            if (m_lastIndex && *index != *m_lastIndex)
                m_indexStep = *index - *m_lastIndex;
            m_lastIndex = index;
        }
        return added;
    }

    // Whether a line of one value, the line at that place of a wrapped row
    // whose index is given, is the next row's index: one step on from the
    // row's. Where the lines of the last whole row had a value of its own,
    // within half a step; elsewhere within a hundredth of one. The first
    // rows of a file without STEP take the step the rows ahead show.
    bool StartsRow(std::optional<double> index, std::size_t place, std::string_view text) {
        std::optional<double> step = m_indexStep ? m_indexStep : HeaderStep();
        if (!step && index)
            step = StepAhead(text);
        const std::optional<double> value = Number(text);
        if (!index || !step || !value)
            return false;
        const bool layoutSaysIndex =
            !m_wrapLayout.empty() && (place >= m_wrapLayout.size() || m_wrapLayout[place] != 1);
        const double steps = (*value - *index) / *step;
        return layoutSaysIndex ? steps >= 0.5 && steps <= 1.5 : std::abs(steps - 1) <= 0.01;
    }

    // The step of the index as the wrapped rows from the line given on show
    // it: the first two rows in a row that are whole (an index line, then
    // lines holding exactly a row's values, then the next index line) and
    // step alike. Found once; nothing when no rows ahead show it.
    std::optional<double> StepAhead(std::string_view line) {
        if (m_stepAheadSought)
            return m_stepAhead;
        m_stepAheadSought = true;
        const std::size_t values = m_data.GetKolomNamen().size();
        if (values < 2)
            return std::nullopt;
        while (m_ahead.size() < kStepLookAhead && ReadAhead()) {
        }
        struct Line {
            std::size_t count;
            std::optional<double> value;
        };
        std::vector<Line> lines;
        const auto add = [&](std::string_view text) {
            text = trimmed(text);
            if (text.empty() || text.front() == '#')
                return true;
            if (text.front() == '~')
                return false;
            std::size_t count = 0;
            splitValues(text, m_delimiter, [&count](std::string_view) { ++count; });
            lines.push_back({count, count == 1 ? Number(text) : std::nullopt});
            return true;
        };
        if (add(line))
            for (const Ahead& ahead : m_ahead)
                if (!add(ahead.text))
                    break;
        // The index line after the whole row that starts at line i.
        const auto next = [&](std::size_t i) -> std::optional<std::size_t> {
            if (i >= lines.size() || !lines[i].value)
                return std::nullopt;
            std::size_t sum = 0;
            std::size_t j = i + 1;
            while (j < lines.size() && sum < values - 1)
                sum += lines[j++].count;
            if (sum != values - 1 || j >= lines.size() || !lines[j].value)
                return std::nullopt;
            return j;
        };
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::optional<std::size_t> j = next(i);
            const std::optional<std::size_t> k = j ? next(*j) : std::nullopt;
            if (!k)
                continue;
            const double step = *lines[*j].value - *lines[i].value;
            const double again = *lines[*k].value - *lines[*j].value;
            if (step != 0 && std::abs(again - step) <= 0.01 * std::abs(step)) {
                m_stepAhead = step;
                break;
            }
        }
        return m_stepAhead;
    }

    // Whether a line is left to read: one read ahead, or one of the file
    // before a line too long to read.
    bool MoreLines() const {
        return !m_refusal && (!m_ahead.empty() || (!m_file.AtEnd() && !m_ongelezen));
    }

    // Reads a line of the file on behind those read ahead; false at its end.
    bool ReadAhead() {
        if (m_file.AtEnd() || m_refusal || m_ongelezen)
            return false;
        const int current = m_lineNumber;
        const std::string_view line = FileLine();
        m_ahead.push_back({std::string(line), m_lineNumber});
        m_lineNumber = current;
        return true;
    }

    std::optional<double> HeaderStep() const {
        const std::optional<double> step =
            Number(TrimStr(SectionOf(Section::Well).ZoekWaarde("STEP")));
        return step && *step != 0 ? step : std::nullopt;
    }

    static std::optional<double> Number(std::string_view text) {
        const auto read = platform::readNumber(text, platform::DecimalMark::pointOrComma);
        if (text.empty() || read.length != text.size())
            return std::nullopt;
        return read.value;
    }

    // Keeps the line for the next read.
    void Hold(std::string_view line) { m_ahead.push_front({std::string(line), m_lineNumber}); }

    // Adds the values of a data line straight to the data section, without a
    // text of their own: split and packed in one pass while they are numbers
    // between blanks. Returns how many.
    std::size_t AddValues(std::string_view line) {
        const std::string_view text = trimmed(line);
        const char* at = text.data();
        const char* const end = at + text.size();
        std::size_t values = 0;
        if (m_delimiter == ' ')
            at = m_data.VerpakWaarden(at, end, values);
        splitFrom(at, end, m_delimiter, [this, &values](std::string_view value) {
            m_data.AddWaarde(value);
            ++values;
        });
        return values;
    }

    // A data line of numbers between blanks, packed straight from the
    // block; false, with nothing read, for any other line, which NextLine
    // and DataLine then read.
    bool QuickDataLine() {
        const std::string_view block = m_file.Block();
        std::size_t values = 0;
        const char* const lineEnd =
            m_data.VerpakRegel(block.data(), block.data() + block.size(), values, m_codes);
        // A line that goes on in the next block is no miss.
        if (lineEnd == block.data() + block.size())
            return false;
        if (!lineEnd) {
            ++m_quickMisses;
            return false;
        }
        m_file.SkipLineEnd(lineEnd);
        m_lineNumber = ++m_fileLines;
        m_quickMisses = std::max(m_quickMisses - 1, 0);
        if (values == 0)
            return true;
        m_sawText = true;
        const auto expected = m_data.GetKolomNamen().size();
        if (expected > 0 && values != expected)
            ReportMisfit(m_lineNumber, values, expected);
        return true;
    }

    // LAS 2.0 separates the values of a data line by blanks unless ~V
    // declares a delimiter (DLM); some writers separate them by commas and
    // declare nothing. The first data line decides: when it holds commas and
    // is read as a row of numbers only when split at them, commas are the
    // delimiter of the file; when it is read as a row neither way, the
    // messages say why.
    void CheckCommas(std::string_view line) {
        m_delimiterChecked = true;
        if (m_delimiterDeclared || m_delimiter != ' ' || m_wrap ||
            line.find(',') == std::string::npos)
            return;
        const auto count = [&line](char delimiter, bool& numbers) {
            std::size_t values = 0;
            numbers = true;
            splitValues(line, delimiter, [&](std::string_view value) {
                ++values;
                // A blank-separated value may have a decimal comma.
                const auto read = platform::readNumber(
                    value, delimiter == ',' ? platform::DecimalMark::point
                                            : platform::DecimalMark::pointOrComma);
                numbers = numbers && !value.empty() && read.length == value.size();
            });
            return values;
        };
        bool blankNumbers = false;
        bool commaNumbers = false;
        const std::size_t blank = count(' ', blankNumbers);
        const std::size_t comma = count(',', commaNumbers);
        const std::size_t expected = m_data.GetKolomNamen().size();
        const bool fitsBlank = expected > 0 ? blank == expected : blank > 1;
        const bool fitsComma = expected > 0 ? comma == expected : comma > 1;
        if (fitsComma && commaNumbers && !(fitsBlank && blankNumbers)) {
            m_delimiter = ',';
            m_meldingen.push_back("De waarden van de gegevensregels zijn met komma's gescheiden, "
                                  "zonder dat ~V een scheidingsteken (DLM) noemt; ze zijn zo "
                                  "gelezen.");
        } else if (!fitsBlank) {
            m_meldingen.push_back(
                "Regel " + std::to_string(m_lineNumber) +
                ": de gegevensregels bevatten komma's en ~V noemt geen scheidingsteken (DLM); "
                "gescheiden door spaties of door komma's passen de waarden niet bij de curven.");
        }
    }

    // The row just ended.
    void ReportMisfit(int line, std::size_t values, std::size_t expected) {
        m_afwijkend.push_back(
            {static_cast<std::size_t>(m_data.GetAantalRijen() - 1), line, values});
        if (++m_misfitRows > kMaxRowMessages)
            return;
        m_meldingen.push_back("Regel " + std::to_string(line) + ": " + std::to_string(values) +
                              " waarden, " + std::to_string(expected) + " verwacht.");
    }

    Lines& m_file;
    Sections m_sections;
    kzlClass_LASData& m_data;
    std::vector<std::string>& m_meldingen;
    std::vector<kzlClass_LASBestand::AfwijkendeRij>& m_afwijkend;
    Section m_section = Section::None;
    char m_delimiter = ' ';
    bool m_delimiterDeclared = false;
    bool m_delimiterChecked = false;
    bool m_wrap = false;
    bool m_sawSection = false;
    bool m_sawData = false;
    bool m_sawText = false;
    // The line last given and the lines read from the file.
    int m_lineNumber = 0;
    int m_fileLines = 0;
    int m_misfitRows = 0;
    std::optional<std::string> m_refusal;
    std::optional<std::string> m_ongelezen;
    std::string m_line;
    // Lines read ahead (the index line that ended a wrapped row, the rows a
    // wrapped file without STEP shows its step by), given again by the next
    // reads.
    struct Ahead {
        std::string text;
        int number;
    };
    std::deque<Ahead> m_ahead;
    std::optional<double> m_stepAhead;
    bool m_stepAheadSought = false;
    // The values per line of the last whole wrapped row, and the index of
    // the last row and its step from the one before.
    std::vector<std::size_t> m_wrapLayout;
    std::optional<double> m_lastIndex;
    std::optional<double> m_indexStep;
    // Room for VerpakRegel, and how many more lines did not go that way
    // than did.
    std::vector<unsigned char> m_codes;
    int m_quickMisses = 0;
};

} // namespace

bool kzlClass_LASBestand::Lees(const std::string& path) {
    *this = kzlClass_LASBestand();
    {
        // Whether it opens, and why not, as for any text file.
        kzlClass_TextFile file(path);
        if (!file.Open()) {
            m_meldingen.push_back("Het LAS-bestand '" + path +
                                  "' kan niet worden geopend: " + file.OpenError() + ".");
            return false;
        }
    }
    std::ifstream stream(platform::toNativePath(path), std::ios::in | std::ios::binary);
    if (!stream.is_open()) {
        m_meldingen.push_back("Het LAS-bestand '" + path +
                              "' kan niet worden geopend: " + std::strerror(errno) + ".");
        return false;
    }
    std::error_code sizeError;
    // A file larger than the machine's memory (a sparse one, say) gets no room in advance.
    const auto memory = static_cast<std::uintmax_t>(sysconf(_SC_PHYS_PAGES)) *
                        static_cast<std::uintmax_t>(sysconf(_SC_PAGESIZE));
    if (const auto bytes = std::filesystem::file_size(platform::toNativePath(path), sizeError);
        !sizeError && bytes < memory) {
        try {
            m_data.Reserveer(bytes + 1);
        } catch (const std::bad_alloc&) {
            // Room the system will not promise at once: the values take it as they come.
        }
    }
    Lines lines(stream);
    Reader reader(lines, {&m_versie, &m_well, &m_curves, &m_parameters}, m_data, m_meldingen,
                  m_afwijkendeRijen);
    reader.Run();
    if (auto refusal = reader.Refusal(path)) {
        *this = kzlClass_LASBestand();
        m_meldingen.push_back(std::move(*refusal));
        return false;
    }
    if (!reader.SawSection() && !reader.SawText()) {
        // The report names the file already.
        m_meldingen.push_back("Het bestand is leeg.");
        return false;
    }
    if (!reader.SawSection()) {
        m_meldingen.push_back("'" + path + "' is geen LAS-bestand: er staat geen sectie (~V, ~W, " +
                              "~C, ~A) in.");
        return false;
    }
    if (const auto& ongelezen = reader.Ongelezen()) {
        m_ongelezen = *ongelezen;
        m_meldingen.push_back("Regel" + ongelezen->substr(std::string_view("regel").size()) + ".");
    }
    if (reader.MisfitRows() > kMaxRowMessages)
        m_meldingen.push_back("En nog " + std::to_string(reader.MisfitRows() - kMaxRowMessages) +
                              " regels met een ander aantal waarden.");
    if (m_curves.GetAantal() == 0)
        m_meldingen.push_back("Het LAS-bestand '" + path + "' heeft geen curvesectie (~C).");
    if (!reader.SawData())
        m_meldingen.push_back("Het LAS-bestand '" + path + "' heeft geen gegevenssectie (~A).");
    else if (m_data.GetAantalRijen() == 0)
        m_meldingen.push_back("Het LAS-bestand '" + path + "' bevat geen meetwaarden.");
    return true;
}
