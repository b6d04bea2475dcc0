/*
 * Keeps one join condition with its two table names stored as trimmed, upper-cased keys.
 * SetJoinCondition makes those keys once, so a lookup only compares strings; GetCondition makes
 * keys of its arguments and leaves the comparison to GetConditionOfKeys.
 */
#include "velto/join_condition.h"

#include "framework/helpers/text_helpers.h"

namespace {

// GetConditionOfKeys returns a reference, so its empty answer needs a string that outlives the
// call.
const std::string noCondition;

} // namespace

std::string kzlClass_JoinCondition::TableKey(const std::string& name) {
    return ToUpper(TrimStr(name));
}

kzlClass_JoinCondition::kzlClass_JoinCondition(const std::string& firstTable,
                                               const std::string& secondTable,
                                               const std::string& condition) {
    SetJoinCondition(firstTable, secondTable, condition);
}

void kzlClass_JoinCondition::SetJoinCondition(const std::string& firstTable,
                                              const std::string& secondTable,
                                              const std::string& condition) {
    firstTable_ = TableKey(firstTable);
    secondTable_ = TableKey(secondTable);
    condition_ = condition;
}

void kzlClass_JoinCondition::GetJoinCondition(std::string* firstTable, std::string* secondTable,
                                              std::string* condition) const {
    if (firstTable)
        *firstTable = firstTable_;
    if (secondTable)
        *secondTable = secondTable_;
    if (condition)
        *condition = condition_;
}

std::string kzlClass_JoinCondition::GetCondition(const std::string& table,
                                                 const std::string& otherTable) const {
    return GetConditionOfKeys(TableKey(table), TableKey(otherTable));
}

// Both arguments must already be TableKey results: "orders" would not match a stored "ORDERS". The
// reference may point into this object, so it follows a later SetJoinCondition and is gone with
// the object.
const std::string& kzlClass_JoinCondition::GetConditionOfKeys(const std::string& tableKey,
                                                              const std::string& otherKey) const {
    bool matches = (firstTable_ == tableKey && secondTable_ == otherKey) ||
                   (firstTable_ == otherKey && secondTable_ == tableKey);
    return matches ? condition_ : noCondition;
}
