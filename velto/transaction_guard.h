#pragma once

class kzlClass_SetManager;

// A transaction on every database of a set manager that takes part in
// transactions, begun on construction. Unless Commit succeeded or Rollback was
// called, the destructor rolls it back, so no return path or exception leaves
// a transaction open.
class TransactionGuard {
public:
    explicit TransactionGuard(kzlClass_SetManager& manager);
    ~TransactionGuard();
    TransactionGuard(const TransactionGuard&) = delete;
    TransactionGuard& operator=(const TransactionGuard&) = delete;

    // 1 when every database began the transaction.
    int Began() const { return began_; }
    // The set manager's commit; a failed commit is rolled back at the latest
    // by the destructor.
    int Commit();
    int Rollback();

private:
    kzlClass_SetManager& manager_;
    int began_ = 0;
    bool finished_ = false;
};
