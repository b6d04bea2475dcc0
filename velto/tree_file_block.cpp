/*
 * Appends keyed nodes to a block, walks them with a cursor and copies the block into a tree
 * control.
 */
#include "velto/tree_file_block.h"

kzlClass_TreeFileNode* kzlClass_TreeFileBlock::AddNode(const std::string& key) {
    auto* node = new kzlClass_TreeFileNode;
    node->SetKey(key);
    AddTail(node);
    return node;
}

void kzlClass_TreeFileBlock::MoveNext() {
    // At the end the cursor stays null, so further calls do nothing.
    if (cursor_)
        cursor_ = cursor_->next;
}

std::string kzlClass_TreeFileBlock::GetNodeKey() const {
    return cursor_ ? GetAt(cursor_)->GetKey() : std::string();
}

void kzlClass_TreeFileBlock::FillTreeCtrl(platform::TreeControl& control,
                                          platform::TreeControl::Item parent) const {
    platform::TreeControl::Item item =
        control.insertItem(name_, treeFileItemImage, treeFileItemImage, parent);
    // Walks with a local position, so the block's own cursor does not move.
    for (VeltoPosition position = GetHeadPosition(); position;)
        GetNext(position)->FillTreeCtrl(control, item);
}
