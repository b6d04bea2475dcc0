#pragma once

#include <string>

// What a tree file needs of the tree control that shows it. Items are the
// control's own handles; a null parent is the control's root.
class TreeControl {
public:
    using Item = void*;

    virtual ~TreeControl() = default;
    virtual void SetRedraw(bool on) = 0;
    // Appends the item as the last child of parent and returns its handle.
    virtual Item InsertItem(const std::string& text, int image, int selectedImage, Item parent) = 0;
};

// The image every tree-file item shows, selected or not.
inline constexpr int treeFileItemImage = 1;
