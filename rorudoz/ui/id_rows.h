#pragma once

#include <string>
#include <vector>

class kzlClass_SetManager;

// A row of a name list: its shown text, its id and the index of the
// database it came from.
struct IdRow {
    std::string name;
    long id = 0;
    long databaseIndex = 0;
};

// The rows of an easy-SQL query whose first column is the name and whose
// second is the id, over all databases.
std::vector<IdRow> ReadIdRows(kzlClass_SetManager& manager, const std::string& query, bool easy);
