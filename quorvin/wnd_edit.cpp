/*
 * Adapts a single-line edit to the shared prompt, which calls back into these overrides to fill
 * and read it.
 */
#include "quorvin/wnd_edit.h"

#include "platform/ui/edit.h"

namespace {

constexpr int editPromptWidth = 360;

} // namespace

// Creates the edit first so that one pointer can go to both the base class and edit_.
WndEdit::WndEdit(QWidget* parent) : WndEdit(parent, new platform::ui::Edit) {}

WndEdit::WndEdit(QWidget* parent, platform::ui::Edit* edit)
    : WndBaseEdit(parent, edit), edit_(edit) {
    setMinimumWidth(editPromptWidth);
}

void WndEdit::SetValues(const std::string& title, const std::string& label, const std::string& text,
                        const std::string& okCaption, const std::string& cancelCaption,
                        int readOnly) {
    WndBaseEdit::SetValues(title, label, text, okCaption, cancelCaption);
    // Only ever adds the restriction: 0 leaves a prompt without Cancel read-only.
    if (readOnly)
        setReadOnly(true);
}

void WndEdit::setContent(const std::string& text) {
    edit_->setContent(text);
    // Selected text is replaced by the first key typed.
    edit_->selectAll();
}

std::string WndEdit::content() const {
    return edit_->content();
}

void WndEdit::setReadOnly(bool readOnly) {
    edit_->setReadOnly(readOnly);
}
