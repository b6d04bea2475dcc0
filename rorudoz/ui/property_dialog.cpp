#include "rorudoz/ui/property_dialog.h"

#include "platform/ui/qt_text.h"
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>

#include "rorudoz/ui/window_modal.h"

PropertyDialog::PropertyDialog(const LegendaContext& context, const std::string& titlePrefix,
                               QWidget* parent)
    : QDialog(parent), context_(context), titlePrefix_(titlePrefix) {
    body_ = new QVBoxLayout(this);
    form_ = new QFormLayout;
    form_->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    body_->addLayout(form_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    ok_ = new QPushButton("&OK", this);
    ok_->setDefault(true);
    cancel_ = new QPushButton("&Annuleren", this);
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    body_->addStretch(1);
    body_->addLayout(buttons);
    connect(ok_, &QPushButton::clicked, this, &PropertyDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
}

bool PropertyDialog::Run(Mode mode) {
    mode_ = mode;
    static const char* const captions[] = {"", " eigenschappen", " toevoegen", " toevoegen...",
                                           " wijzigen"};
    setWindowTitle(platform::ui::toQString(titlePrefix_ + captions[mode]));
    ok_->setText(mode == View ? "&OK" : (mode == ChangeRow ? "&Wijzigen" : "&Toevoegen"));
    cancel_->setVisible(mode != View);
    Prepare();
    if (mode == View)
        MakeReadOnly();
    const bool accepted = RunWindowModal(*this) == QDialog::Accepted;
    mode_ = Idle;
    return accepted;
}

void PropertyDialog::accept() {
    if (mode_ == View || Write())
        QDialog::accept();
}

bool PropertyDialog::Passes(const std::string& codeList) const {
    if (codeList == ".")
        return true;
    context_.Say(legenda_texts::checkFailed);
    return false;
}

bool PropertyDialog::Refuses(const std::string& reason) const {
    if (reason.empty())
        return false;
    context_.Say(reason, platform::Buttons::Ok, platform::Icon::Warning);
    return true;
}

bool PropertyDialog::Written(bool succeeded) const {
    if (!succeeded)
        context_.SayWriteFailed();
    return succeeded;
}
