#pragma once

#include <string>

#include "platform/tree_control.h"
#include "velto/name_value_pair.h"
#include "velto/velto_aggregatie.h"

// The image every tree-file item shows, selected or not.
inline constexpr int treeFileItemImage = 1;

// A keyed line of a tree file: its name=value pairs in the order they came,
// walked with a cursor. The node owns its pairs.
class kzlClass_TreeFileNode : public kzlClass_VeltoAggregatie<kzlClass_NameValuePair> {
public:
    kzlClass_TreeFileNode() { setByValue(); }

    void SetKey(const std::string& key) { key_ = key; }
    std::string GetKey() const { return key_; }
    void AddNameValuePair(const std::string& name, const std::string& value);

    void MoveFirst() { cursor_ = GetHeadPosition(); }
    void MoveNext();
    int IsEOL() const { return cursor_ ? 0 : 1; }
    // Empty past the last pair.
    std::string GetPairName() const;
    std::string GetPairValue() const;

    // The key under parent; each pair's name under it, its value under that.
    void FillTreeCtrl(platform::TreeControl& control, platform::TreeControl::Item parent) const;

private:
    std::string key_;
    VeltoPosition cursor_ = nullptr;
};
