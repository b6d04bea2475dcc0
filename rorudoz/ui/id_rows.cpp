/*
 * Copies a whole query result into memory and closes the query before returning, so callers never
 * hold an open recordset.
 */
#include "rorudoz/ui/id_rows.h"

#include "velto/empty_recordset.h"
#include "velto/set_manager.h"

std::vector<IdRow> ReadIdRows(kzlClass_SetManager& manager, const std::string& query, bool easy) {
    std::vector<IdRow> rows;
    kzlClass_EmptyRecordset* result =
        easy ? manager.EasyQuery(query, 1, nullptr, 0) : manager.Query(query, 1, nullptr, 0);
    // No result gives an empty vector, just as a result without rows does.
    if (result) {
        while (!result->IsEOF()) {
            IdRow row;
            row.databaseIndex = result->GetDatabaseIndex();
            // Each call takes the next column, so the name must be read before the id.
            row.name = result->sGetNextMember();
            row.id = result->lGetNextMember();
            rows.push_back(std::move(row));
            result->MoveNext();
        }
    }
    manager.CloseQuery(result);
    return rows;
}
