#pragma once

#include <QDialog>
#include <string>

class QGroupBox;
class QLineEdit;
class QPushButton;

// A prompt for one text under a label.
class CTitelDlg : public QDialog {
    Q_OBJECT
public:
    explicit CTitelDlg(QWidget* parent = nullptr);

    // The edited text after OK, the empty text after Cancel. Without a
    // Cancel text there is no Cancel button and the text is returned however
    // the prompt ends.
    std::string AskTitle(const std::string& caption, const std::string& label,
                         const std::string& okText, const std::string& cancelText,
                         const std::string& defaultText);

    QLineEdit* edit_;

private:
    QGroupBox* frame_;
    QPushButton* ok_;
    QPushButton* cancel_;
};
