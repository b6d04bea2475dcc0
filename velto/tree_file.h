#pragma once

#include <string>

#include "velto/tree_file_block.h"

// A tree file in memory: the library's line-oriented text of named blocks,
// keyed nodes and name=value pairs (the connection log, session logs and
// stored query results). The file owns its blocks; both loaders add to them.
//
// A line "[name]" starts a block. Other lines are a key, a TAB and TAB-separated
// fields: "name=value" pairs, or after a "%TRF-RECORDSET%" line of column names
// the values of one row. Nothing is escaped.
class kzlClass_TreeFile : public kzlClass_VeltoAggregatie<kzlClass_TreeFileBlock> {
public:
    kzlClass_TreeFile() { setByValue(); }

    // 0 when the file cannot be read (nothing changes); otherwise 1, with the
    // block cursor on the first block.
    int LoadFromTreeFile(const std::string& fileName);
    // Leaves the block cursor where it was.
    void LoadFromString(const std::string& text);

    void MoveFirst() { cursor_ = GetHeadPosition(); }
    void MoveNext();
    int IsEOL() const { return cursor_ ? 0 : 1; }
    // Null and empty past the last block.
    kzlClass_TreeFileBlock* GetBlock() const { return GetAt(cursor_); }
    std::string GetBlockName() const;

    // Kept for the caller, which shows the file in a tree control.
    void SetTreeItem(platform::TreeControl::Item item) { treeItem_ = item; }
    platform::TreeControl::Item GetTreeItem() const { return treeItem_; }

    // Every block under the control's root, after the items it already has.
    void FillTreeCtrl(platform::TreeControl& control) const;

private:
    void load(const std::string& text);

    VeltoPosition cursor_ = nullptr;
    platform::TreeControl::Item treeItem_ = nullptr;
};
