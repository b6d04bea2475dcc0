#pragma once

#include <QDialog>
#include <string>

class QLabel;
class PromptButtons;

// A modal prompt with a title, a label over one edit, and OK and Cancel
// buttons. DoModal returns 1 (OK) or 2 (Cancel); GetEditContent the text as
// it stands afterwards. The edit is the subclass's: one line or many.
class WndBaseEdit : public QDialog {
    Q_OBJECT
public:
    // An empty Cancel caption shows OK alone, over a read-only text.
    void SetValues(const std::string& title, const std::string& label, const std::string& text,
                   const std::string& okCaption, const std::string& cancelCaption);
    int DoModal();
    std::string GetEditContent() const;

protected:
    // `edit` (object name "edit") goes under the label.
    WndBaseEdit(QWidget* parent, QWidget* edit);

    virtual void setContent(const std::string& text) = 0;
    virtual std::string content() const = 0;
    virtual void setReadOnly(bool readOnly) = 0;

private:
    QLabel* label_;
    PromptButtons* buttons_;
};
