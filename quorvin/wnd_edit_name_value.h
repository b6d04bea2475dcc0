#pragma once

#include <QDialog>
#include <string>

class QLabel;
class PromptButtons;

namespace platform::ui {
class Edit;
}

// A modal prompt for a name and a value: two labelled one-line edits (object
// names "edit1" and "edit2") with OK and Cancel. DoModal returns 1 (OK) or 2.
class WndEditNameValue : public QDialog {
    Q_OBJECT
public:
    explicit WndEditNameValue(QWidget* parent = nullptr);

    void SetValues(const std::string& title, const std::string& label1, const std::string& text1,
                   const std::string& label2, const std::string& text2,
                   const std::string& okCaption, const std::string& cancelCaption);
    int DoModal();
    std::string GetEdit1Content() const;
    std::string GetEdit2Content() const;

private:
    QLabel* label1_;
    platform::ui::Edit* edit1_;
    QLabel* label2_;
    platform::ui::Edit* edit2_;
    PromptButtons* buttons_;
};
