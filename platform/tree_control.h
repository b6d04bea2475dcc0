#pragma once

#include <string>

namespace platform {

// A tree control as model code fills it. Items are the control's own handles;
// a null parent is the control's root.
class TreeControl {
public:
    using Item = void*;

    virtual ~TreeControl() = default;
    // Off while many items go in, so the control is drawn once afterwards.
    virtual void setRedraw(bool on) = 0;
    // Appends the item as the last child of parent and returns its handle.
    virtual Item insertItem(const std::string& text, int image, int selectedImage, Item parent) = 0;
};

} // namespace platform
