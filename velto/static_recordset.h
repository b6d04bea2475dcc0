#pragma once

#include <memory>
#include <string>
#include <vector>

#include "velto/recordset.h"

// A result held in memory: filled from a statement in one go or row by row
// from tab-separated texts, moved to its first, last or n-th row, and kept
// under a name as a static query.
class kzlClass_StaticRecordset : public kzlClass_Recordset {
public:
    kzlClass_StaticRecordset(kzlClass_ODBCAPIWrapper* api, const std::string& name);

    long GetRecordCount() override { return recordCount_; }
    int IsOpen() override { return 0; }
    void Close() override;
    // At the end it starts again from the first row.
    void MoveNext() override;

    void SetName(const std::string& name) { name_ = name; }
    const std::string& GetName() const { return name_; }

    // Buffers every row of the statement, read through the columns set with
    // SetMembers, and frees it; newBuffer drops the rows held so far.
    void BufferQuery(SQLHANDLE statement, int newBuffer, long databaseIndex);
    // One row from tab-separated values, in the column layout.
    void AddRow(const std::string& values, long databaseIndex);
    void MoveFirstRecord();
    void MoveLastRecord();
    void MoveToRecordNumber(int number);

private:
    void pointAtRow(long index);

    std::string name_;
    long currentRow_ = -1;
    std::vector<std::unique_ptr<Members>> rows_;
    long recordCount_ = 0;
};
