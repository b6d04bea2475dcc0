#include "rorudoz/ui/titel_dlg.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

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
    setWindowTitle(QString::fromStdString(caption));
    frame_->setTitle(QString::fromStdString(label));
    ok_->setText(QString::fromStdString(okText));
    cancel_->setText(QString::fromStdString(cancelText));
    cancel_->setVisible(!cancelText.empty());
    edit_->setText(QString::fromStdString(defaultText));
    const bool accepted = exec() == QDialog::Accepted;
    if (cancelText.empty())
        return accepted ? edit_->text().toStdString() : defaultText;
    return accepted ? edit_->text().toStdString() : std::string();
}
