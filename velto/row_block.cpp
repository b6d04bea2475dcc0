#include "velto/row_block.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "platform/text.h"
#include "velto/odbc_api_wrapper.h"

namespace {

// Rows of a block where the driver reads a bound value of any row of a block
// again; one where it reads one again only on the row just fetched.
constexpr SQLULEN rowsPerBlock = 32;
// Bytes of a column's value in a block, its terminating zero included; most
// values of a definition fit, a longer one is read again.
constexpr SQLLEN valueRoom = 128;
constexpr SQLULEN notCounted = ~SQLULEN(0);

SQLPOINTER integerAttribute(SQLULEN value) {
    return reinterpret_cast<SQLPOINTER>(value);
}

} // namespace

bool RowBlock::Start(kzlClass_ODBCAPIWrapper* api, SQLHANDLE statement, std::size_t columnCount) {
    Reset();
    const SQLUINTEGER extensions = api ? api->GetDataExtensions() : 0;
    if ((extensions & SQL_GD_BOUND) == 0 || statement == SQL_NULL_HANDLE || columnCount == 0)
        return false;
    rows_ = (extensions & SQL_GD_BLOCK) != 0 ? rowsPerBlock : 1;
    values_ = std::make_unique_for_overwrite<char[]>(columnCount * rows_ * valueRoom);
    indicators_.assign(columnCount * rows_, 0);
    rowStatus_.assign(rows_, SQL_ROW_NOROW);
    bool bound =
        SQL_SUCCEEDED(
            api->APISetStmtAttr(statement, SQL_ATTR_ROW_ARRAY_SIZE, integerAttribute(rows_))) &&
        SQL_SUCCEEDED(api->APISetStmtAttr(statement, SQL_ATTR_ROW_STATUS_PTR, rowStatus_.data())) &&
        SQL_SUCCEEDED(api->APISetStmtAttr(statement, SQL_ATTR_ROWS_FETCHED_PTR, &fetched_));
    std::size_t column = 0;
    for (; bound && column < columnCount; ++column)
        bound = SQL_SUCCEEDED(api->APIBindColumnBlock(
            statement, SQLUSMALLINT(column + 1), values_.get() + column * rows_ * valueRoom,
            valueRoom, indicators_.data() + column * rows_));
    if (!bound) {
        unbind(api, statement, column);
        Reset();
        return false;
    }
    api_ = api;
    statement_ = statement;
    columnCount_ = columnCount;
    return true;
}

void RowBlock::unbind(kzlClass_ODBCAPIWrapper* api, SQLHANDLE statement, std::size_t boundColumns) {
    for (std::size_t column = 0; column < boundColumns; ++column)
        api->APIBindColumnBlock(statement, SQLUSMALLINT(column + 1), nullptr, 0, nullptr);
    api->APISetStmtAttr(statement, SQL_ATTR_ROWS_FETCHED_PTR, nullptr);
    api->APISetStmtAttr(statement, SQL_ATTR_ROW_STATUS_PTR, nullptr);
    api->APISetStmtAttr(statement, SQL_ATTR_ROW_ARRAY_SIZE, integerAttribute(1));
}

void RowBlock::Reset() {
    api_ = nullptr;
    statement_ = SQL_NULL_HANDLE;
    columnCount_ = 0;
    rows_ = 0;
    values_.reset();
    indicators_.clear();
    rowStatus_.clear();
    fetched_ = 0;
    next_ = 0;
}

SQLRETURN RowBlock::readWhole(kzlClass_RecordsetMember& member, SQLUSMALLINT column, SQLULEN row,
                              bool& positioned) {
    // A block of one row stands on it already.
    if (!positioned && rows_ > 1) {
        const SQLRETURN result = api_->APISetPos(statement_, SQLSETPOSIROW(row + 1));
        if (!SQL_SUCCEEDED(result))
            return result;
    }
    positioned = true;
    return member.ReadFrom(api_, statement_, column);
}

SQLRETURN RowBlock::Next(std::vector<kzlClass_RecordsetMember>& columns) {
    if (next_ >= fetched_) {
        // A driver that would not count the rows must not pass for an empty block.
        fetched_ = notCounted;
        next_ = 0;
        std::fill(rowStatus_.begin(), rowStatus_.end(), SQLUSMALLINT(SQL_ROW_SUCCESS));
        const SQLRETURN result = api_->APIFetch(statement_);
        if (!SQL_SUCCEEDED(result)) {
            fetched_ = 0;
            return result;
        }
        if (fetched_ == notCounted || fetched_ > rows_) {
            fetched_ = 0;
            return SQL_ERROR;
        }
        if (fetched_ == 0)
            return SQL_NO_DATA;
    }
    const SQLULEN row = next_++;
    const SQLUSMALLINT status = rowStatus_[row];
    if (status == SQL_ROW_ERROR)
        return SQL_ERROR;
    if (status == SQL_ROW_NOROW)
        return SQL_NO_DATA;
    bool positioned = false;
    for (std::size_t column = 0; column < columnCount_ && column < columns.size(); ++column) {
        const std::size_t at = column * rows_ + row;
        const SQLLEN indicator = indicators_[at];
        kzlClass_RecordsetMember& member = columns[column];
        if (indicator == SQL_NULL_DATA) {
            member.SetNull();
        } else if (indicator == SQL_NO_TOTAL || indicator >= valueRoom) {
            const SQLRETURN read = readWhole(member, SQLUSMALLINT(column + 1), row, positioned);
            if (!SQL_SUCCEEDED(read))
                return SQL_ERROR;
        } else {
            const std::string_view value(values_.get() + at * valueRoom, size_t(indicator));
            // ASCII reads as it stands: no text made between.
            if (platform::isAscii(value))
                member.SetValue(value);
            else
                member.SetValue(TextFromDriver(value));
        }
    }
    // A value cut to its room was read again whole: no warning of the row's own.
    return status == SQL_ROW_SUCCESS_WITH_INFO && !positioned ? SQL_SUCCESS_WITH_INFO : SQL_SUCCESS;
}
