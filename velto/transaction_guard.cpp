/*
 * Ties a set manager's transactions to a scope, using one flag to decide whether the destructor
 * still has to roll back.
 */
#include "velto/transaction_guard.h"

#include "velto/set_manager.h"

TransactionGuard::TransactionGuard(kzlClass_SetManager& manager)
    : manager_(manager), began_(manager.BeginTrans()) {}

TransactionGuard::~TransactionGuard() {
    if (!finished_)
        manager_.RollbackOpenTransactions();
}

int TransactionGuard::Commit() {
    int committed = manager_.Commit();
    if (committed)
        finished_ = true;
    return committed;
}

int TransactionGuard::Rollback() {
    // Set before the call, so the destructor stays out even if Rollback throws.
    finished_ = true;
    return manager_.Rollback();
}
