/*
 * Builds a prompt's button row and ties it to the dialog's accept and reject. Captions come later
 * through setCaptions, which also decides whether Cancel shows.
 */
#include "quorvin/prompt_buttons.h"

#include <QDialog>
#include <QPushButton>

#include "platform/ui/qt_text.h"

PromptButtons::PromptButtons(QDialog& dialog)
    : QDialogButtonBox(&dialog), ok_(addButton(QDialogButtonBox::Ok)),
      cancel_(addButton(QDialogButtonBox::Cancel)) {
    ok_->setObjectName("ok");
    cancel_->setObjectName("cancel");
    // Makes Enter press OK when no other button has the focus.
    ok_->setDefault(true);
    connect(this, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(this, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
}

void PromptButtons::setCaptions(const std::string& ok, const std::string& cancel) {
    ok_->setText(platform::ui::toQString(ok));
    cancel_->setText(platform::ui::toQString(cancel));
    cancel_->setVisible(!cancel.empty());
}
