/*
 * Carries the dialog of one table row from opening to writing. A subclass calls Run, which sets
 * the mode and captions and has Prepare fill the controls; OK then goes through accept, which
 * closes the window once all checks and the write succeed. The helpers at the end tell the user
 * what failed and return the outcome for use in conditions.
 */
#include "rorudoz/ui/property_dialog.h"

#include "platform/ui/qt_text.h"
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include "rorudoz/ui/letter_limit.h"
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
    // OK goes to the overriding accept with its checks; cancel goes straight to reject and writes
    // nothing.
    connect(ok_, &QPushButton::clicked, this, &PropertyDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
}

bool PropertyDialog::Run(Mode mode) {
    if (!context_.Reachable())
        return false;
    mode_ = mode;
    // Indexed by Mode from Idle to ChangeRow. DeleteRow has no caption, so it must not be passed
    // to Run.
    static const char* const captions[] = {"", " eigenschappen", " toevoegen", " toevoegen...",
                                           " wijzigen"};
    setWindowTitle(platform::ui::toQString(titlePrefix_ + captions[mode]));
    ok_->setText(mode == View ? "&OK" : (mode == ChangeRow ? "&Wijzigen" : "&Toevoegen"));
    cancel_->setVisible(mode != View);
    // Comes after mode_ is set, so that Prepare can ask GetMode, and before MakeReadOnly, which
    // locks the filled controls.
    Prepare();
    if (mode == View)
        MakeReadOnly();
    const bool accepted = RunWindowModal(*this) == QDialog::Accepted;
    mode_ = Idle;
    return accepted;
}

void PropertyDialog::accept() {
    // The order matters: lengths are checked before the database is approached, and Write runs
    // last.
    if (mode_ == View || (!FieldTooLong() && context_.Reachable() && Write()))
        QDialog::accept();
}

void PropertyDialog::LimitLetters(QLineEdit& field, std::string name, std::size_t letters) {
    // The field is the validator's parent and deletes it. The list below keeps a bare pointer, so
    // the field must live as long as the dialog is used.
    field.setValidator(new LetterLimit(field, letters));
    limited_.push_back({&field, std::move(name), letters});
}

bool PropertyDialog::FieldTooLong() const {
    for (const LimitedField& limited : limited_) {
        const std::size_t letters = LetterCount(limited.field->text());
        // The validator stops typing, not setText, so a stored name of 105 letters gets this far
        // and is refused at OK until it is down to 100.
        if (letters > limited.letters) {
            context_.Say("Het veld \"" + limited.name + "\" telt " + std::to_string(letters) +
                             " tekens; er passen er " + std::to_string(limited.letters) + " in.",
                         platform::Buttons::Ok, platform::Icon::Warning);
            return true;
        }
    }
    return false;
}

// Codes other than "." all lead to the same message.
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
