#pragma once

#include <string>

#include "velto/tree_file_node.h"

// A named block of a tree file: its nodes in file order, walked with a
// cursor. The block owns its nodes.
class kzlClass_TreeFileBlock : public kzlClass_VeltoAggregatie<kzlClass_TreeFileNode> {
public:
    kzlClass_TreeFileBlock() { setByValue(); }

    void SetName(const std::string& name) { name_ = name; }
    std::string GetName() const { return name_; }
    // The block keeps the node it returns.
    kzlClass_TreeFileNode* AddNode(const std::string& key);

    void MoveFirst() { cursor_ = GetHeadPosition(); }
    void MoveNext();
    int IsEOL() const { return cursor_ ? 0 : 1; }
    // Null and empty past the last node.
    kzlClass_TreeFileNode* GetNode() const { return GetAt(cursor_); }
    std::string GetNodeKey() const;

    void FillTreeCtrl(platform::TreeControl& control, platform::TreeControl::Item parent) const;

private:
    std::string name_;
    VeltoPosition cursor_ = nullptr;
};
