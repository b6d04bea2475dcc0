#pragma once

#include <QDialogButtonBox>
#include <string>

class QDialog;
class QPushButton;

// The OK and Cancel buttons of the kit's prompts (object names "ok" and
// "cancel"): OK accepts the dialog, Cancel rejects it, and an empty Cancel
// caption leaves Cancel out.
class PromptButtons : public QDialogButtonBox {
public:
    explicit PromptButtons(QDialog& dialog);

    void setCaptions(const std::string& ok, const std::string& cancel);

private:
    QPushButton* ok_;
    QPushButton* cancel_;
};
