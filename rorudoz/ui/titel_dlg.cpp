/*
 * Builds a small modal prompt with one line of text and up to two buttons. The constructor lays
 * out the widgets once, and AskTitle sets their texts, runs the prompt and turns its outcome into
 * a string. The same object can therefore be asked again with other texts.
 */
#include "rorudoz/ui/titel_dlg.h"

#include "platform/ui/qt_text.h"
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "rorudoz/ui/window_modal.h"

CTitelDlg::CTitelDlg(QWidget* parent) : QDialog(parent) {
    auto* layout = new QVBoxLayout(this);
    frame_ = new QGroupBox("Titel:", this);
    auto* frameLayout = new QVBoxLayout(frame_);
    edit_ = new QLineEdit(frame_);
    edit_->setMinimumWidth(280);
    frameLayout->addWidget(edit_);
    layout->addWidget(frame_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    ok_ = new QPushButton("OK", this);
    ok_->setDefault(true);
    cancel_ = new QPushButton("&Annuleren", this);
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    layout->addLayout(buttons);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
}

std::string CTitelDlg::AskTitle(const std::string& caption, const std::string& label,
                                const std::string& okText, const std::string& cancelText,
                                const std::string& defaultText) {
    setWindowTitle(platform::ui::toQString(caption));
    frame_->setTitle(platform::ui::toQString(label));
    ok_->setText(platform::ui::toQString(okText));
    cancel_->setText(platform::ui::toQString(cancelText));
    cancel_->setVisible(!cancelText.empty());
    edit_->setText(platform::ui::toQString(defaultText));
    // Blocks until the prompt is closed by a button, Escape or the window frame.
    const bool accepted = RunWindowModal(*this) == QDialog::Accepted;
    // Without a Cancel text, closing the prompt returns the default. For default "A" edited to
    // "B", OK gives "B" and Escape gives "A". With a Cancel text, Escape gives the empty text,
    // which a caller cannot tell from an emptied edit confirmed with OK.
    if (cancelText.empty())
        return accepted ? platform::ui::fromQString(edit_->text()) : defaultText;
    return accepted ? platform::ui::fromQString(edit_->text()) : std::string();
}
