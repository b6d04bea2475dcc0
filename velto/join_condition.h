#pragma once

#include <string>

#include "velto/velto_object.h"

// How two tables are joined, for easy SQL: the condition answers for its pair
// of tables in either order, names compared without case or blanks around.
class kzlClass_JoinCondition : public kzlClass_VeltoObject {
public:
    kzlClass_JoinCondition() = default;
    kzlClass_JoinCondition(const std::string& firstTable, const std::string& secondTable,
                           const std::string& condition);

    void SetJoinCondition(const std::string& firstTable, const std::string& secondTable,
                          const std::string& condition);
    void GetJoinCondition(std::string* firstTable, std::string* secondTable,
                          std::string* condition) const;
    // The condition when the pair matches, else empty.
    std::string GetCondition(const std::string& table, const std::string& otherTable) const;
    // The same for the tables' keys (TableKey), made once for many conditions.
    const std::string& GetConditionOfKeys(const std::string& tableKey,
                                          const std::string& otherTableKey) const;
    // A table's name as the conditions compare it.
    static std::string TableKey(const std::string& name);

private:
    std::string firstTable_;
    std::string secondTable_;
    std::string condition_;
};
