/*
 * Forwards the list calls of a fill operation to a platform combo box, narrowing the long indexes
 * to int. The box is held by reference and not owned, so it must outlive the target.
 */
#pragma once

#include "platform/ui/item_box.h"
#include "velto/list_target.h"

// A combo box as the set manager's fill operations address it.
class ComboListTarget : public kzlClass_ListTarget {
public:
    explicit ComboListTarget(platform::ui::ComboBox& box) : box_(box) {}

    void ResetContent() override { box_.clear(); }
    long GetCount() const override { return box_.count(); }
    std::string GetText(long index) const override { return box_.string(int(index)); }
    long AddString(const std::string& text) override { return box_.addString(text); }
    void SetItemData(long index, long data) override { box_.setItemValue(int(index), data); }

private:
    platform::ui::ComboBox& box_;
};
