#pragma once

#include <deque>
#include <functional>

#include "velto/recordset.h"

// A forward-only result on executed statements: each move fetches the next
// row; when one statement runs out the result goes on with the next one queued
// (the same query on the clone databases). It frees its statements.
class kzlClass_EmptyRecordset : public kzlClass_Recordset {
public:
    kzlClass_EmptyRecordset(kzlClass_ODBCAPIWrapper* api, SQLHANDLE statement);
    ~kzlClass_EmptyRecordset() override;

    long GetRecordCount() override;
    int IsOpen() override { return 1; }
    void Close() override {}
    void MoveNext() override;

    // Queues a further executed statement whose rows come from that database
    // (0: the database after the current one). A result at its end resumes.
    void AddHSTMT(SQLHANDLE statement, long databaseIndex = 0);
    void SetStatementDatabaseIndex(long index);
    // Frees every statement and ends the result: its connections are going.
    void _Detach();
    // Called once when the result goes, so that its owner forgets it.
    void SetForgetHandler(std::function<void()> handler) { forget_ = std::move(handler); }

private:
    struct Queued {
        SQLHANDLE statement;
        long databaseIndex;
    };
    void freeStatement(SQLHANDLE statement);
    bool takeQueued();

    SQLHANDLE statement_;
    std::deque<Queued> queue_;
    long databaseIndex_ = 1;
    std::function<void()> forget_;
};
