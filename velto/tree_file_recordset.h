#pragma once

#include <memory>
#include <string>

#include "velto/static_recordset.h"
#include "velto/tree_file_block.h"

// The name of the column that carries each row's database index.
inline constexpr const char* treeFileDatabaseIndexColumn = "DBID";

// One tree-file block holding the recordset's rows from its current row to
// its end, with each row's database index when asked for. The recordset is
// neither rewound nor closed; a null recordset gives only the block header.
// TABs and line breaks in names and values become spaces: the format has no
// escapes, and they would split fields and lines.
std::string RecordSetToTreeFile(kzlClass_Recordset* recordset, const std::string& blockName,
                                int withDatabaseIndex);

// A static recordset named after the block, with one text column per pair of
// the block's first node and one row per node; a "DBID" pair gives the row's
// database index instead of a column.
std::unique_ptr<kzlClass_StaticRecordset>
TreeFileBlockToStaticRecordset(kzlClass_TreeFileBlock* block, int errorsInMessageBoxes,
                               const std::string& logFile);
