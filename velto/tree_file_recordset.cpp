/*
 * Converts a recordset to tree-file text, and a loaded tree-file block back to a static recordset.
 * The text is a block header, a line of column names and one line per row. Once loaded, each row
 * is a node whose pairs carry the column names, so the way back takes its columns from the first
 * node and its rows from the nodes in order. Both directions use the same column name for the
 * database index.
 */
#include "velto/tree_file_recordset.h"

#include <cstdlib>
#include <vector>

#include "velto/recordset.h"

namespace {

std::string oneField(std::string text) {
    for (char& c : text) {
        if (c == '\t' || c == '\n' || c == '\r')
            c = ' ';
    }
    return text;
}

// AddRow trims its text, which would move a row's empty first values into the
// columns after them; each value is put back in its own column.
void addRow(kzlClass_StaticRecordset& result, const std::vector<std::string>& values,
            long databaseIndex) {
    std::string text;
    for (size_t value = 0; value < values.size(); ++value)
        text += (value ? "\t" : "") + values[value];
    result.AddRow(text, databaseIndex);
    // Makes the added row the current one, so that the members fetched below are its own.
    result.MoveLastRecord();
    // Runs over the columns, not the values: with three columns and two values the third column
    // becomes empty, and a fourth value would be dropped.
    for (long column = 0; column < result.GetAantalMembers(); ++column) {
        if (kzlClass_RecordsetMember* member = result.GetMemberPointer(column))
            member->SetValue(size_t(column) < values.size() ? values[size_t(column)] : "");
    }
}

} // namespace

std::string RecordSetToTreeFile(kzlClass_Recordset* recordset, const std::string& blockName,
                                int withDatabaseIndex) {
    std::string text = "[" + oneField(blockName) + "]\n";
    if (!recordset)
        return text;
    const long columns = recordset->GetAantalMembers();
    text += "%TRF-RECORDSET%";
    for (long column = 0; column < columns; ++column)
        text += "\t" + oneField(recordset->GetMemberName(column));
    if (withDatabaseIndex)
        text += std::string("\t") + treeFileDatabaseIndexColumn;
    text += "\n";
    while (!recordset->IsEOF()) {
        // The first value gets a TAB too: values 1 and x with index 0 give TAB 1 TAB x TAB 0. The
        // leading TAB marks a written row for the reader, which then keeps empty values in place.
        for (long column = 0; column < columns; ++column)
            text += "\t" + oneField(recordset->GetMember(column));
        if (withDatabaseIndex)
            text += "\t" + std::to_string(recordset->GetDatabaseIndex());
        text += "\n";
        recordset->MoveNext();
    }
    return text;
}

std::unique_ptr<kzlClass_StaticRecordset>
TreeFileBlockToStaticRecordset(kzlClass_TreeFileBlock* block, int errorsInMessageBoxes,
                               const std::string& logFile) {
    auto result = std::make_unique<kzlClass_StaticRecordset>(nullptr, block->GetName());
    result->SetErrorInMessageBoxes(errorsInMessageBoxes);
    result->SetLogFile(logFile);
    const std::string databaseIndex = treeFileDatabaseIndexColumn;

    kzlClass_Recordset::Members columns;
    kzlClass_TreeFileNode* first = block->GetHead();
    if (first) {
        for (first->MoveFirst(); !first->IsEOL(); first->MoveNext()) {
            if (first->GetPairName() != databaseIndex)
                columns.emplace_back(first->GetPairName(), SQL_VARCHAR, 0, 0, 0, 0);
        }
    }
    result->SetMembers(std::move(columns));
    // Without pairs in the first node the result has no rows, even if later nodes have some.
    if (!first || first->IsEmpty())
        return result;

    for (VeltoPosition position = block->GetHeadPosition(); position;) {
        kzlClass_TreeFileNode* node = block->GetNext(position);
        std::vector<std::string> values;
        long index = 0;
        for (node->MoveFirst(); !node->IsEOL(); node->MoveNext()) {
            // Values go by position, not by name: pairs A=1, DBID=2, B=x give the values 1 and x
            // and index 2. Without a DBID pair, or with one that does not start with a number, the
            // index is 0.
            if (node->GetPairName() == databaseIndex)
                index = std::strtol(node->GetPairValue().c_str(), nullptr, 10);
            else
                values.push_back(node->GetPairValue());
        }
        addRow(*result, values, index);
    }
    // addRow leaves the last record current, so the cursor is put back for the caller.
    result->MoveFirstRecord();
    return result;
}
