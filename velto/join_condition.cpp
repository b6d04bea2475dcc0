#include "velto/join_condition.h"

#include "framework/helpers/text_helpers.h"

namespace {

std::string tableKey(const std::string& name) {
    return ToUpper(TrimStr(name));
}

} // namespace

kzlClass_JoinCondition::kzlClass_JoinCondition(const std::string& firstTable,
                                               const std::string& secondTable,
                                               const std::string& condition) {
    SetJoinCondition(firstTable, secondTable, condition);
}

void kzlClass_JoinCondition::SetJoinCondition(const std::string& firstTable,
                                              const std::string& secondTable,
                                              const std::string& condition) {
    firstTable_ = tableKey(firstTable);
    secondTable_ = tableKey(secondTable);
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
    std::string a = tableKey(table);
    std::string b = tableKey(otherTable);
    bool matches =
        (firstTable_ == a && secondTable_ == b) || (firstTable_ == b && secondTable_ == a);
    return matches ? condition_ : std::string();
}
