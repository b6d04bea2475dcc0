#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include <sql.h>
#include <sqlext.h>

#include "velto/recordset_member.h"

class kzlClass_ODBCAPIWrapper;

// A statement's rows fetched a block at a time into column arrays bound as
// text, handed out one row after the other: blocks of several rows where the
// driver reads a bound value again on any row of a block, else of one. A
// value longer than its column's room is read whole again from the driver
// once the block stands on its row.
class RowBlock {
public:
    RowBlock() = default;
    RowBlock(const RowBlock&) = delete;
    RowBlock& operator=(const RowBlock&) = delete;

    // Binds the statement's columns. False, with nothing left bound, when the
    // call layer or the driver cannot: the caller reads value by value.
    bool Start(kzlClass_ODBCAPIWrapper* api, SQLHANDLE statement, std::size_t columnCount);
    bool Serves(SQLHANDLE statement) const {
        return statement != SQL_NULL_HANDLE && statement == statement_;
    }
    // Forgets the statement (which may be gone already) and the buffers.
    void Reset();
    // The next row's values into the columns; answers as a fetch does.
    SQLRETURN Next(std::vector<kzlClass_RecordsetMember>& columns);

private:
    void unbind(kzlClass_ODBCAPIWrapper* api, SQLHANDLE statement, std::size_t boundColumns);
    SQLRETURN readWhole(kzlClass_RecordsetMember& member, SQLUSMALLINT column, SQLULEN row,
                        bool& positioned);

    kzlClass_ODBCAPIWrapper* api_ = nullptr;
    SQLHANDLE statement_ = SQL_NULL_HANDLE;
    std::size_t columnCount_ = 0;
    SQLULEN rows_ = 0;
    // Column after column, each its rows' values side by side.
    std::unique_ptr<char[]> values_;
    std::vector<SQLLEN> indicators_;
    std::vector<SQLUSMALLINT> rowStatus_;
    SQLULEN fetched_ = 0;
    SQLULEN next_ = 0;
};
