/*
 * Runs a modal prompt with two labelled edits above the shared OK and Cancel row. SetValues fills
 * it before DoModal, and the getters read the edits directly, so they also return typed text after
 * a Cancel; callers need the DoModal result to tell the two apart.
 */
#include "quorvin/wnd_edit_name_value.h"

#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "platform/ui/dialog_result.h"
#include "platform/ui/edit.h"
#include "platform/ui/qt_text.h"
#include "quorvin/prompt_buttons.h"

namespace {

constexpr int nameValuePromptWidth = 400;

} // namespace

WndEditNameValue::WndEditNameValue(QWidget* parent)
    : QDialog(parent), label1_(new QLabel(this)), edit1_(new platform::ui::Edit(this)),
      label2_(new QLabel(this)), edit2_(new platform::ui::Edit(this)),
      buttons_(new PromptButtons(*this)) {
    label1_->setObjectName("label1");
    edit1_->setObjectName("edit1");
    label2_->setObjectName("label2");
    edit2_->setObjectName("edit2");
    // A buddy lets a shortcut marked with & in the label move the focus to its edit.
    label1_->setBuddy(edit1_);
    label2_->setBuddy(edit2_);
    auto* fields = new QFormLayout;
    fields->addRow(label1_, edit1_);
    fields->addRow(label2_, edit2_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(buttons_);
    setMinimumWidth(nameValuePromptWidth);
}

void WndEditNameValue::SetValues(const std::string& title, const std::string& label1,
                                 const std::string& text1, const std::string& label2,
                                 const std::string& text2, const std::string& okCaption,
                                 const std::string& cancelCaption) {
    setWindowTitle(platform::ui::toQString(title));
    label1_->setText(platform::ui::toQString(label1));
    edit1_->setContent(text1);
    label2_->setText(platform::ui::toQString(label2));
    edit2_->setContent(text2);
    // An empty Cancel caption only hides the button here; both edits stay editable, unlike in
    // WndBaseEdit.
    buttons_->setCaptions(okCaption, cancelCaption);
}

int WndEditNameValue::DoModal() {
    return platform::ui::runModal(*this);
}

std::string WndEditNameValue::GetEdit1Content() const {
    return edit1_->content();
}

std::string WndEditNameValue::GetEdit2Content() const {
    return edit2_->content();
}
