#include "velto/tree_file_recordset.h"

#include <cstdlib>

#include "velto/recordset.h"

namespace {

std::string oneField(std::string text) {
    for (char& c : text) {
        if (c == '\t' || c == '\n' || c == '\r')
            c = ' ';
    }
    return text;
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
    if (!first || first->IsEmpty())
        return result;

    for (VeltoPosition position = block->GetHeadPosition(); position;) {
        kzlClass_TreeFileNode* node = block->GetNext(position);
        std::string values;
        bool firstValue = true;
        long index = 0;
        for (node->MoveFirst(); !node->IsEOL(); node->MoveNext()) {
            if (node->GetPairName() == databaseIndex) {
                index = std::strtol(node->GetPairValue().c_str(), nullptr, 10);
                continue;
            }
            if (!firstValue)
                values += "\t";
            values += node->GetPairValue();
            firstValue = false;
        }
        result->AddRow(values, index);
    }
    result->MoveFirstRecord();
    return result;
}
