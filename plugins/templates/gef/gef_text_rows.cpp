#include "plugins/templates/gef/gef_text_rows.h"

#include "platform/text.h"
#include "plugins/templates/gef/gef_matrix.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

namespace {

constexpr char kEndOfFileMark = 26; // Ctrl-Z
constexpr std::string_view kBlanks = " \t";
// Reading a number looks at most this far past its end (exponent mark, sign,
// first digit) or past the first non-blank where none stands.
constexpr std::size_t kNumberLookahead = 4;
// Most rows are shorter than this.
constexpr std::size_t kRowRoom = 4096;

enum class BlockEnd {
    Normal,
    BadValue,
    BadColumnSeparator,
    BadRecordSeparator,
    RowTextTooLong,
    Binary
};

// A row left out for a value that a writer put where no number was:
// NaN or an infinity, in any case.
struct NotANumberRow {
    int row;
    int column;
    std::string word;
};

// The length of the word that stands for no number at the text's start
// (NaN, Inf, Infinity, with a sign), 0 when none does.
std::size_t notANumberLength(std::string_view text) {
    const std::size_t sign = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
    for (const std::string_view word : {"infinity", "nan", "inf"}) {
        if (text.size() - sign < word.size())
            continue;
        const std::string_view start = text.substr(sign, word.size());
        if (std::equal(start.begin(), start.end(), word.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) == b;
            }))
            return sign + word.size();
    }
    return 0;
}

// A row whose line holds fewer or more values than there are columns.
struct MisfitRow {
    int row;
    bool extra;
};

// A row that reads as no row of numbers, and why.
struct UnreadableRow {
    int row;
    std::string reason;
};

struct TextBlock {
    gef_scan_values values;
    std::vector<gef_row_text> texts;
    std::vector<MisfitRow> misfits;
    std::vector<UnreadableRow> unreadables;
    std::vector<NotANumberRow> notANumbers;
    // The row at which reading stopped for its length; 0 when none.
    int tooLongRow = 0;
    BlockEnd end = BlockEnd::Normal;
    std::string failingText;
    int failingRow = 0;
    int failingColumn = 0;
};

std::optional<char> separator(const gef_context& context, int code) {
    const auto* record = context.find(code);
    if (!record || !record->has(1))
        return std::nullopt;
    return record->text(1).front();
}

std::string_view trimmedText(std::string_view text) {
    const auto begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string_view::npos)
        return {};
    const auto end = text.find_last_not_of(" \t\r\n");
    return text.substr(begin, end - begin + 1);
}

enum class SeparatorFound { Yes, EndOfFile, Wrong };

// The window of text being parsed, a position in it and the furthest
// position looked at: a row parsed without looking at the window's last
// bytes reads the same as from the whole file.
struct Cursor {
    std::string_view text;
    std::size_t at;
    std::size_t reach = at;

    bool atEnd() const { return at >= text.size(); }
    // Notes position, which may be npos, as looked at.
    std::size_t look(std::size_t position) {
        reach = std::max(reach, std::min(position, text.size()));
        return position;
    }
    // Moves past characters of set; the sets are a few characters, looked
    // up faster one by one than through the library's search.
    void skip(std::string_view set) {
        while (at < text.size() && std::find(set.begin(), set.end(), text[at]) != set.end())
            ++at;
        look(at);
    }

    // Whether only blanks stand between at and the end of its line (LF, CR
    // or the end of the text; a Ctrl-Z ends the text too).
    bool lineEnds() {
        auto end = at;
        while (end < text.size() && (text[end] == ' ' || text[end] == '\t'))
            ++end;
        look(end);
        return end == text.size() || text[end] == '\n' || text[end] == '\r' ||
               text[end] == kEndOfFileMark;
    }

    // Blanks before a separator are taken as padding; without a column
    // separator line ends may stand before the record separator too.
    SeparatorFound expect(char wanted, std::string_view padding) {
        if (std::find(padding.begin(), padding.end(), wanted) == padding.end())
            skip(padding);
        if (atEnd())
            return SeparatorFound::EndOfFile;
        look(at);
        return text[at++] == wanted ? SeparatorFound::Yes : SeparatorFound::Wrong;
    }
};

class TextRows {
public:
    TextRows(const gef_context& context, gef_source& source, int columns)
        : source_(source), columns_(columns),
          columnSeparator_(separator(context, GEF_COLUMNSEPARATOR)),
          recordSeparator_(separator(context, GEF_RECORDSEPARATOR)) {
        const auto* columnText = context.find(GEF_COLUMNTEXT);
        withRowText_ = columnText && columnText->number(1) == 1;
        constexpr std::string_view inNumbers = "0123456789+-.eE";
        const auto plain = [&](char c) {
            return inNumbers.find(c) == std::string_view::npos &&
                   kGefWhiteSpace.find(c) == std::string_view::npos && c != '\0' &&
                   c != kEndOfFileMark;
        };
        plainRows_ = columnSeparator_ && recordSeparator_ && plain(*columnSeparator_) &&
                     plain(*recordSeparator_) && *columnSeparator_ != *recordSeparator_;
    }

    TextBlock read();

private:
    // What a row leaves for the block once it is known to read as from the
    // whole file.
    struct RowOutcome {
        bool last = false; // the block ends with this row
        std::optional<MisfitRow> misfit;
        std::optional<NotANumberRow> notANumber;
        std::optional<UnreadableRow> unreadable;
        std::string_view text; // in the window, empty when the row has none

        static RowOutcome lastRow(bool last = true) {
            RowOutcome outcome;
            outcome.last = last;
            return outcome;
        }
    };

    RowOutcome readRow(Cursor& cursor, int row);
    // Reads a row of plain numbers whose record ends well within the window
    // into the block; false, with nothing taken, for any other row.
    bool readPlainRow(Cursor& cursor, int row);
    // Passes the rest of a row whose value at `column` is the word of
    // `length` characters that stands for no number.
    RowOutcome skipNotANumberRow(Cursor& cursor, int row, int column, std::size_t length);
    // Passes the rest of a row that does not read as numbers for the reason.
    RowOutcome skipUnreadableRow(Cursor& cursor, int row, std::string reason);
    // Passes the rest of a row with a value missing.
    RowOutcome skipShortRow(Cursor& cursor, int row);
    // Passes the rest of the record, its separator included.
    RowOutcome passRecord(Cursor& cursor);
    // The value from start as written, up to the next separator or blank.
    std::string ValueText(const Cursor& cursor, std::size_t start) const;
    void fail(BlockEnd end, int row = 0, int column = 0);

    gef_source& source_;
    const int columns_;
    const std::optional<char> columnSeparator_;
    const std::optional<char> recordSeparator_;
    bool withRowText_ = false;
    // Both separators stand, and neither can be part of a number or white
    // space: a row's record then ends at the first record separator.
    bool plainRows_ = false;
    TextBlock block_;
};

void TextRows::fail(BlockEnd end, int row, int column) {
    block_.end = end;
    block_.failingRow = row;
    block_.failingColumn = column;
}

bool TextRows::readPlainRow(Cursor& cursor, int row) {
    const std::string_view text = cursor.text;
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    const char columnSeparator = *columnSeparator_;
    const int columns = columns_;
    // The scan's values are kept only once the whole row has read.
    double* const scan = block_.values.openScan();
    // Every loop stops at the NUL behind the window: no white space, sign,
    // digit, mark or separator.
    const char* at = begin + cursor.at;
    for (int column = 0; column < columns; ++column) {
        while (*at == ' ')
            ++at;
        while (*at == ' ' || static_cast<unsigned char>(*at - '\t') <= '\r' - '\t')
            ++at;
        const bool negative = *at == '-';
        at += *at == '-' || *at == '+';
        const char* const integerStart = at;
        std::uint64_t digits = 0;
        for (unsigned digit = unsigned(*at - '0'); digit < 10; digit = unsigned(*++at - '0'))
            digits = digits * 10 + digit;
        const std::ptrdiff_t integerDigits = at - integerStart;
        std::ptrdiff_t decimals = 0;
        if (*at == '.') {
            const char* const fractionStart = ++at;
            for (unsigned digit = unsigned(*at - '0'); digit < 10; digit = unsigned(*++at - '0'))
                digits = digits * 10 + digit;
            decimals = at - fractionStart;
        }
        // No number, or more digits than one division scales exactly: the
        // general way reads or refuses it, as it does an exponent, which
        // stands where the separator is looked for.
        const std::ptrdiff_t allDigits = integerDigits + decimals;
        if (allDigits == 0 || allDigits > platform::kExactDigits)
            return false;
        scan[column] = platform::exactDecimal(digits, decimals, negative);
        if (*at != columnSeparator) {
            while (*at == ' ' || *at == '\t')
                ++at;
            if (*at != columnSeparator)
                return false;
        }
        ++at;
    }
    // Blanks and the record separator end the row; with row texts, so may a
    // text before the separator.
    const char* recordEnd = at;
    while (*recordEnd == ' ' || *recordEnd == '\t')
        ++recordEnd;
    const bool withText = *recordEnd != *recordSeparator_;
    if (withText) {
        if (!withRowText_)
            return false;
        recordEnd = static_cast<const char*>(
            std::memchr(recordEnd, *recordSeparator_, std::size_t(end - recordEnd)));
        if (!recordEnd)
            return false;
    }
    // Blanks count towards a row text's length too.
    if (withRowText_ && std::size_t(recordEnd - at) > kGefMaxRowText)
        return false;
    // The general way looks a few characters past a row's end; near the
    // window's end it reads the row, on a larger window when it must.
    if (!source_.complete() && std::size_t(end - recordEnd) <= kNumberLookahead + 8)
        return false;
    if (withText)
        if (const auto rowText = trimmedText(std::string_view(at, std::size_t(recordEnd - at)));
            !rowText.empty())
            block_.texts.push_back({row, std::string(rowText)});
    block_.values.closeScan();
    cursor.at = std::size_t(recordEnd - begin) + 1;
    cursor.look(cursor.at);
    return true;
}

TextRows::RowOutcome TextRows::readRow(Cursor& cursor, int row) {
    const std::string_view text = cursor.text;
    // Without a record separator every line is one row: a value missing from
    // a line or one too many must not shift the columns of every later row.
    const bool rowPerLine = !recordSeparator_;
    bool shortRow = false;
    for (int column = 1; column <= columns_; ++column) {
        if (rowPerLine && column > 1 && cursor.lineEnds()) {
            shortRow = true;
            break;
        }
        const std::size_t valueStart = cursor.at;
        const auto value = platform::readNumber(text.substr(cursor.at));
        cursor.look(cursor.at + value.length + kNumberLookahead);
        if (value.length == 0) {
            cursor.skip(kGefWhiteSpace);
            cursor.look(cursor.at + kNumberLookahead + 8);
            if (cursor.atEnd() || (column == 1 && text[cursor.at] == kEndOfFileMark))
                return RowOutcome::lastRow();
            if (text[cursor.at] == '\0') {
                fail(BlockEnd::Binary, row, column);
                return RowOutcome::lastRow();
            }
            // A value missing ("1.00;5.5;;!", "1.00 5.5 !") costs its row only.
            if (recordSeparator_ && (text[cursor.at] == *recordSeparator_ ||
                                     (columnSeparator_ && text[cursor.at] == *columnSeparator_)))
                return skipShortRow(cursor, row);
            if (const std::size_t word = notANumberLength(text.substr(cursor.at));
                word > 0 && (rowPerLine || !withRowText_))
                return skipNotANumberRow(cursor, row, column, word);
            const std::size_t end = cursor.look(text.find_first_of(kGefWhiteSpace, cursor.at));
            fail(BlockEnd::BadValue, row, column);
            block_.failingText =
                std::string(text.substr(cursor.at, std::min<std::size_t>(end - cursor.at, 24)));
            return RowOutcome::lastRow();
        }
        cursor.at += value.length;
        block_.values.push_back(value.value);
        if (!columnSeparator_)
            continue;
        const auto found = cursor.expect(*columnSeparator_, kBlanks);
        // A value that goes on in what is no number ("1,55" with a decimal
        // comma) costs its row only.
        if (found == SeparatorFound::Wrong && recordSeparator_ &&
            text[cursor.at - 1] != *recordSeparator_)
            return skipUnreadableRow(cursor, row,
                                     "kolom " + std::to_string(column) + ": \"" +
                                         ValueText(cursor, valueStart) + "\" is geen getal");
        // The record ends early ("1.00;5.5!"): a row short of values, or a
        // whole one whose last value has no column separator behind it.
        if (found == SeparatorFound::Wrong && recordSeparator_ &&
            text[cursor.at - 1] == *recordSeparator_) {
            RowOutcome outcome;
            if (column < columns_)
                outcome.misfit = MisfitRow{row, false};
            return outcome;
        }
        if (found == SeparatorFound::Wrong)
            fail(BlockEnd::BadColumnSeparator);
        if (found != SeparatorFound::Yes)
            return RowOutcome::lastRow();
    }
    if (rowPerLine) {
        RowOutcome outcome;
        if (!shortRow && cursor.lineEnds())
            return outcome;
        cursor.at = std::min(text.size(), cursor.look(text.find_first_of("\r\n", cursor.at)));
        outcome.misfit = MisfitRow{row, !shortRow};
        return outcome;
    }
    if (withRowText_) {
        const auto end = cursor.look(text.find(*recordSeparator_, cursor.at));
        const auto rowText =
            text.substr(cursor.at, end == std::string_view::npos ? end : end - cursor.at);
        if (rowText.size() > kGefMaxRowText) {
            fail(BlockEnd::RowTextTooLong);
            return RowOutcome::lastRow();
        }
        cursor.at = end == std::string_view::npos ? text.size() : end + 1;
        auto outcome = RowOutcome::lastRow(end == std::string_view::npos);
        outcome.text = trimmedText(rowText);
        return outcome;
    }
    const std::size_t restStart = cursor.at;
    const auto found =
        cursor.expect(*recordSeparator_, columnSeparator_ ? kBlanks : kGefWhiteSpace);
    // A line end there is a file without record separators: no row reads.
    // Anything else costs its row only: more values than columns, or a
    // last value that goes on in what is no number.
    if (found == SeparatorFound::Wrong &&
        kGefWhiteSpace.find(text[cursor.at - 1]) == std::string_view::npos) {
        if ((columnSeparator_ && text[cursor.at - 1] == *columnSeparator_) ||
            platform::readNumber(text.substr(cursor.at - 1)).length > 0)
            return skipUnreadableRow(cursor, row,
                                     "meer dan " + std::to_string(columns_) + " waarden");
        if (columnSeparator_)
            return skipUnreadableRow(cursor, row,
                                     "kolom " + std::to_string(columns_) + ": \"" +
                                         ValueText(cursor, restStart) + "\" staat waar het " +
                                         "recordscheidingsteken hoort");
    }
    if (found == SeparatorFound::Wrong)
        fail(BlockEnd::BadRecordSeparator);
    return RowOutcome::lastRow(found != SeparatorFound::Yes);
}

std::string TextRows::ValueText(const Cursor& cursor, std::size_t start) const {
    std::string stops = std::string(kGefWhiteSpace);
    if (columnSeparator_)
        stops += *columnSeparator_;
    stops += *recordSeparator_;
    const std::string_view text = cursor.text.substr(start);
    return std::string(text.substr(0, std::min<std::size_t>(text.find_first_of(stops), 24)));
}

TextRows::RowOutcome TextRows::passRecord(Cursor& cursor) {
    const std::string_view text = cursor.text;
    RowOutcome outcome;
    const std::size_t end = cursor.look(text.find(*recordSeparator_, cursor.at));
    cursor.at = end == std::string_view::npos ? text.size() : end + 1;
    outcome.last = end == std::string_view::npos;
    return outcome;
}

TextRows::RowOutcome TextRows::skipUnreadableRow(Cursor& cursor, int row, std::string reason) {
    RowOutcome outcome = passRecord(cursor);
    outcome.unreadable = UnreadableRow{row, std::move(reason)};
    return outcome;
}

TextRows::RowOutcome TextRows::skipShortRow(Cursor& cursor, int row) {
    RowOutcome outcome = passRecord(cursor);
    outcome.misfit = MisfitRow{row, false};
    return outcome;
}

TextRows::RowOutcome TextRows::skipNotANumberRow(Cursor& cursor, int row, int column,
                                                 std::size_t length) {
    const std::string_view text = cursor.text;
    RowOutcome outcome;
    outcome.notANumber = NotANumberRow{row, column, std::string(text.substr(cursor.at, length))};
    if (!recordSeparator_) {
        cursor.at = std::min(text.size(), cursor.look(text.find_first_of("\r\n", cursor.at)));
        return outcome;
    }
    RowOutcome passed = passRecord(cursor);
    passed.notANumber = std::move(outcome.notANumber);
    return passed;
}

TextBlock TextRows::read() {
    // Room for a row per record separator (or line), held to what the text
    // can hold, so that the values are not copied as they grow.
    const auto rowEnds = source_.count(recordSeparator_.value_or('\n'));
    block_.values =
        gef_scan_values(columns_, static_cast<std::size_t>(std::min<std::uintmax_t>(
                                      (rowEnds + 1) * columns_, source_.remaining() / 2 + 1)));
    const std::size_t blockSize = source_.blockSize();
    // The window holds this much past a row's start before it is read, so
    // that what is left over when the window moves on is little to move.
    const std::size_t rowRoom = std::min(blockSize, kRowRoom);
    std::size_t want = rowRoom;
    std::size_t at = 0;
    for (int row = 1;;) {
        source_.ensure(at, want);
        if (plainRows_) {
            Cursor plain{source_.text(), at};
            while (readPlainRow(plain, row))
                ++row;
            // What the rows passed is let go before the window grows, so
            // that little is left to move.
            source_.consume(plain.at);
            at = 0;
            source_.ensure(at, want);
        }
        Cursor cursor{source_.text(), at};
        const auto rowStart = block_.values.size();
        const auto outcome = readRow(cursor, row);
        if (!source_.complete() && cursor.reach + 1 >= cursor.text.size()) {
            // The row may go on past the window: read it again on a larger
            // one, up to the longest row the reader takes.
            block_.values.resize(rowStart);
            fail(BlockEnd::Normal);
            if (cursor.text.size() - at >= kGefMaxRowLength) {
                block_.tooLongRow = row;
                return std::move(block_);
            }
            want = std::min(2 * (cursor.text.size() - at) + blockSize, kGefMaxRowLength + 1);
            continue;
        }
        want = rowRoom;
        if (outcome.misfit) {
            block_.misfits.push_back(*outcome.misfit);
            block_.values.resize(rowStart);
        }
        if (outcome.notANumber) {
            block_.notANumbers.push_back(std::move(*outcome.notANumber));
            block_.values.resize(rowStart);
        }
        if (outcome.unreadable) {
            block_.unreadables.push_back(std::move(*outcome.unreadable));
            block_.values.resize(rowStart);
        }
        if (!outcome.text.empty())
            block_.texts.push_back({row, std::string(outcome.text)});
        if (outcome.last)
            return std::move(block_);
        ++row;
        at = cursor.at;
        if (at >= blockSize) {
            source_.consume(at);
            at = 0;
        }
    }
}

bool failTextBlock(gef_context& context, const TextBlock& block) {
    switch (block.end) {
    case BlockEnd::BadValue:
        gef_push_error(context, 1005, 0, block.failingRow, block.failingColumn,
                       "rij " + std::to_string(block.failingRow) + ", kolom " +
                           std::to_string(block.failingColumn) + ": \"" + block.failingText +
                           "\" is geen getal",
                       GEF_NOTE);
        break;
    case BlockEnd::Binary:
        gef_push_error(context, 1001, 0, block.failingRow, block.failingColumn,
                       "vanaf rij " + std::to_string(block.failingRow) +
                           " bevat het gegevensblok NUL-tekens en is dus geen tekst",
                       GEF_FATAL);
        break;
    case BlockEnd::BadColumnSeparator:
        gef_push_error(context, 1006, 0, static_cast<double>(block.values.size()), 0, "",
                       GEF_ERROR);
        break;
    case BlockEnd::BadRecordSeparator:
        gef_push_error(context, 1007, 0, static_cast<double>(block.values.size()), 0, "",
                       GEF_ERROR);
        break;
    case BlockEnd::RowTextTooLong:
        gef_push_error(context, 1008, 0, 0, 0, "", GEF_NOTE);
        break;
    case BlockEnd::Normal:
        return true;
    }
    return false;
}

} // namespace

bool gef_read_text_rows(gef_context& context, gef_source& source, int columns) {
    const auto* columnText = context.find(GEF_COLUMNTEXT);
    if (columnText && columnText->number(1) == 1 && !separator(context, GEF_RECORDSEPARATOR)) {
        gef_push_error(context, 21, 0, 0, 0, "", GEF_ERROR);
        return false;
    }
    auto block = TextRows(context, source, columns).read();
    for (const auto& misfit : block.misfits)
        gef_push_error(context, 1012, 0, misfit.row, columns,
                       "rij " + std::to_string(misfit.row) + " heeft " +
                           (misfit.extra ? "meer" : "minder") + " dan " + std::to_string(columns) +
                           " waarden; de rij wordt overgeslagen",
                       GEF_ERROR);
    for (const auto& unreadable : block.unreadables)
        gef_push_error(context, kGefUnreadableRow, 0, unreadable.row, columns,
                       "rij " + std::to_string(unreadable.row) + ", " + unreadable.reason +
                           "; de rij wordt overgeslagen",
                       GEF_ERROR);
    if (!block.notANumbers.empty()) {
        const NotANumberRow& first = block.notANumbers.front();
        const std::size_t count = block.notANumbers.size();
        gef_push_error(context, kGefNotANumberRow, 0, first.row, first.column,
                       std::to_string(count) + (count == 1 ? " rij" : " rijen") +
                           ", het eerst rij " + std::to_string(first.row) + ", kolom " +
                           std::to_string(first.column) + ": \"" + first.word + "\"",
                       GEF_WARNING);
    }
    if (block.tooLongRow > 0)
        gef_push_error(context, kGefUnreadRest, 0, block.tooLongRow, 0,
                       "rij " + std::to_string(block.tooLongRow) + " is langer dan " +
                           std::to_string(kGefMaxRowLength >> 20) +
                           " MB; die rij en de rest van het bestand zijn niet gelezen",
                       GEF_WARNING);
    if (!failTextBlock(context, block))
        return false;
    const auto count = block.values.size();
    if (count % columns != 0)
        gef_push_error(context, 1004, 0, static_cast<double>(count), columns, "", GEF_NOTE);
    const int rows = static_cast<int>(count / columns);
    std::move(block.values).store(context, rows);
    // The text of an incomplete last row goes with its values.
    while (!block.texts.empty() && block.texts.back().scan > rows)
        block.texts.pop_back();
    context.row_texts = std::move(block.texts);
    return true;
}
