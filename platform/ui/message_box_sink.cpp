/*
 * Builds an application-modal Qt box from the platform's button and icon values and turns the
 * button the user chose back into a platform answer code. One table links Qt buttons, answer codes
 * and Dutch captions; it is read before exec() to relabel the buttons and again afterwards to look
 * up the answer. The sink takes the same path but masks passwords in the text first.
 */
#include "platform/ui/message_box_sink.h"
#include "platform/ui/program_title.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

#include "platform/password_mask.h"
#include "platform/ui/qt_text.h"

namespace platform::ui {
namespace {

// The suite speaks Dutch, whatever the desktop's language.
struct ButtonAnswer {
    QMessageBox::StandardButton button;
    int answer;
    const char* caption;
};

constexpr ButtonAnswer buttonAnswers[] = {
    {QMessageBox::Ok, AnswerOk, "OK"},
    {QMessageBox::Cancel, AnswerCancel, "Annuleren"},
    {QMessageBox::Yes, AnswerYes, "&Ja"},
    {QMessageBox::No, AnswerNo, "&Nee"},
};

QMessageBox::StandardButtons standardButtons(Buttons buttons) {
    switch (buttons) {
    case Buttons::Ok:
        return QMessageBox::Ok;
    case Buttons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case Buttons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case Buttons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    // A value that matches no case gets a box with just OK.
    return QMessageBox::Ok;
}

QMessageBox::Icon messageIcon(Icon icon) {
    switch (icon) {
    case Icon::None:
        return QMessageBox::NoIcon;
    case Icon::Information:
        return QMessageBox::Information;
    case Icon::Warning:
        return QMessageBox::Warning;
    case Icon::Error:
        return QMessageBox::Critical;
    case Icon::Question:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

// A box closed without a button (Escape, the window's close button) answers
// as its cancelling button would; a Yes/No box has none and answers No.
int closedAnswer(Buttons buttons) {
    switch (buttons) {
    case Buttons::Ok:
        return AnswerOk;
    case Buttons::YesNo:
        return AnswerNo;
    case Buttons::OkCancel:
    case Buttons::YesNoCancel:
        return AnswerCancel;
    }
    return AnswerCancel;
}

} // namespace

int showMessageBox(QWidget* parent, const std::string& text, const std::string& caption,
                   Buttons buttons, Icon icon) {
    QMessageBox box(messageIcon(icon), caption.empty() ? programTitle() : toQString(caption),
                    toQString(text), standardButtons(buttons), parent);
    box.setWindowModality(Qt::ApplicationModal);
    // Plain text keeps Qt from reading markup in the message: "<b>" shows as those three
    // characters.
    box.setTextFormat(Qt::PlainText);
    for (const auto& [button, answer, buttonCaption] : buttonAnswers) {
        // button() gives null for a button this box lacks, so a Yes/No box passes over the OK and
        // Cancel rows.
        if (QAbstractButton* shown = box.button(button))
            shown->setText(QString::fromUtf8(buttonCaption));
    }
    // Escape then counts as a click on No, and the loop below finds AnswerNo.
    if (buttons == Buttons::YesNo)
        box.setEscapeButton(QMessageBox::No);
    box.exec();
    const auto clicked = box.standardButton(box.clickedButton());
    for (const auto& [button, answer, buttonCaption] : buttonAnswers) {
        if (clicked == button)
            return answer;
    }
    // Reached when standardButton() gives NoButton, which no row of the table holds.
    return closedAnswer(buttons);
}

int MessageBoxSink::show(const std::string& text, const std::string& caption, Buttons buttons,
                         Icon icon) {
    // Only the text is masked; the caption passes as it is. A parent destroyed in the meantime
    // reads as null here, and the box opens without one.
    return showMessageBox(parent_, maskPasswords(text), caption, buttons, icon);
}

} // namespace platform::ui
