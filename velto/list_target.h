#pragma once

#include <string>

// A list or combo box as the set manager fills it: items with texts and
// optional whole-number data. A sorted box places added items itself.
class kzlClass_ListTarget {
public:
    virtual ~kzlClass_ListTarget() = default;
    virtual void ResetContent() = 0;
    virtual long GetCount() const = 0;
    virtual std::string GetText(long index) const = 0;
    // The index the item was placed at.
    virtual long AddString(const std::string& text) = 0;
    virtual void SetItemData(long index, long data) = 0;
};
