/*
 * Lays out the shared frame of the single-edit prompts and fills it. Subclasses supply the edit
 * widget and reach its text through virtual methods, which SetValues and GetEditContent call.
 */
#include "quorvin/wnd_base_edit.h"

#include <QLabel>
#include <QVBoxLayout>

#include "platform/ui/dialog_result.h"
#include "platform/ui/qt_text.h"
#include "quorvin/prompt_buttons.h"

// The subclass's own edit pointer is not set yet at this point, so the constructor works only with
// the widget passed in and calls no virtual method.
WndBaseEdit::WndBaseEdit(QWidget* parent, QWidget* edit)
    : QDialog(parent), label_(new QLabel(this)), buttons_(new PromptButtons(*this)) {
    auto* layout = new QVBoxLayout(this);
    label_->setObjectName("label");
    label_->setBuddy(edit);
    edit->setObjectName("edit");
    layout->addWidget(label_);
    // The stretch gives spare height to the edit.
    layout->addWidget(edit, 1);
    layout->addWidget(buttons_);
}

void WndBaseEdit::SetValues(const std::string& title, const std::string& label,
                            const std::string& text, const std::string& okCaption,
                            const std::string& cancelCaption) {
    setWindowTitle(platform::ui::toQString(title));
    label_->setText(platform::ui::toQString(label));
    setContent(text);
    // With OK alone there is nothing to decline: the prompt only shows its text.
    setReadOnly(cancelCaption.empty());
    buttons_->setCaptions(okCaption, cancelCaption);
}

int WndBaseEdit::DoModal() {
    return platform::ui::runModal(*this);
}

std::string WndBaseEdit::GetEditContent() const {
    return content();
}
