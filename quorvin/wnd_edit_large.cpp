/*
 * Adapts a multi-line edit to the shared prompt and opens it at a larger size, which the user can
 * still change. Unlike the one-line prompt, it leaves the text unselected.
 */
#include "quorvin/wnd_edit_large.h"

#include "platform/ui/edit.h"

namespace {

constexpr QSize promptSize(640, 420);

} // namespace

WndEditLarge::WndEditLarge(QWidget* parent)
    : WndEditLarge(parent, new platform::ui::MultiLineEdit) {}

WndEditLarge::WndEditLarge(QWidget* parent, platform::ui::MultiLineEdit* edit)
    : WndBaseEdit(parent, edit), edit_(edit) {
    resize(promptSize);
}

void WndEditLarge::setContent(const std::string& text) {
    edit_->setContent(text);
}

std::string WndEditLarge::content() const {
    return edit_->content();
}

void WndEditLarge::setReadOnly(bool readOnly) {
    edit_->setReadOnly(readOnly);
}
