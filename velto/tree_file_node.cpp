/*
 * Holds the pairs of one keyed line, reads them through a cursor and copies them into a tree
 * control. The cursor starts null, so MoveFirst has to come before the first read.
 */
#include "velto/tree_file_node.h"

void kzlClass_TreeFileNode::AddNameValuePair(const std::string& name, const std::string& value) {
    // Appends without looking for the name, so duplicate and empty names are kept as separate
    // pairs.
    AddTail(new kzlClass_NameValuePair(name, value));
}

void kzlClass_TreeFileNode::MoveNext() {
    if (cursor_)
        cursor_ = cursor_->next;
}

std::string kzlClass_TreeFileNode::GetPairName() const {
    return cursor_ ? GetAt(cursor_)->GetName() : std::string();
}

std::string kzlClass_TreeFileNode::GetPairValue() const {
    return cursor_ ? GetAt(cursor_)->GetValue() : std::string();
}

void kzlClass_TreeFileNode::FillTreeCtrl(platform::TreeControl& control,
                                         platform::TreeControl::Item parent) const {
    platform::TreeControl::Item item =
        control.insertItem(key_, treeFileItemImage, treeFileItemImage, parent);
    for (VeltoPosition position = GetHeadPosition(); position;) {
        const kzlClass_NameValuePair* pair = GetNext(position);
        // Even an empty name gets an item, which keeps the value two levels below the key.
        platform::TreeControl::Item name =
            control.insertItem(pair->GetName(), treeFileItemImage, treeFileItemImage, item);
        control.insertItem(pair->GetValue(), treeFileItemImage, treeFileItemImage, name);
    }
}
