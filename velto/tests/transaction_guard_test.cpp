/*
 * Tests that a transaction begun by the guard ends no later than the guard's scope: committed rows
 * stay, uncommitted ones vanish, and an explicit rollback is final. Each test changes the table
 * boring through one manager, then checks the row count and the state of the connection.
 */
#include "velto/transaction_guard.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "velto/tests/set_manager_fixture.h"

namespace {

class TransactionGuardTest : public SetManagerTest {
protected:
    void SetUp() override {
        SetManagerTest::SetUp();
        sets = manager();
        run(*sets, {"CREATE TABLE boring (id INTEGER)"});
    }

    long rows() {
        // Counts on the same connection, which also sees rows not yet committed, so the tests
        // check IsInTransaction as well.
        return sets->lFetchFirstMember("SELECT COUNT(*) FROM boring", 0, 0, nullptr, 1, nullptr);
    }

    std::unique_ptr<kzlClass_SetManager> sets;
};

TEST_F(TransactionGuardTest, KeepsWhatItCommitted) {
    {
        TransactionGuard transaction(*sets);
        ASSERT_EQ(1, transaction.Began());
        run(*sets, {"INSERT INTO boring VALUES (1)"});
        EXPECT_EQ(1, transaction.Commit());
    }
    EXPECT_EQ(1, rows());
    EXPECT_EQ(0, sets->GiveDatabaselink()->IsInTransaction());
}

TEST_F(TransactionGuardTest, RollsBackWhenLeftWithoutCommit) {
    try {
        TransactionGuard transaction(*sets);
        run(*sets, {"INSERT INTO boring VALUES (1)"});
        // Unwinding destroys the guard before the handler runs, so the rollback is done by the
        // time rows are counted.
        throw std::runtime_error("interrupted");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(0, rows());
    EXPECT_EQ(0, sets->GiveDatabaselink()->IsInTransaction());
    // A new guard can begin only when the first one has closed its transaction.
    TransactionGuard next(*sets);
    EXPECT_EQ(1, next.Began());
}

TEST_F(TransactionGuardTest, ExplicitRollbackIsNotRepeated) {
    {
        TransactionGuard transaction(*sets);
        run(*sets, {"INSERT INTO boring VALUES (1)"});
        EXPECT_EQ(1, transaction.Rollback());
        // This second transaction is begun while the spent guard is still alive. If its destructor
        // rolled back again, row 2 would be lost and the count below would be 0.
        ASSERT_EQ(1, sets->BeginTrans());
        run(*sets, {"INSERT INTO boring VALUES (2)"});
    }
    EXPECT_EQ(1, sets->Commit());
    EXPECT_EQ(1, rows());
}

} // namespace
