#pragma once

#include <QDialog>

class QPushButton;

// legenda's about box: the program and its version, the parts it edits
// with the icons of their buttons, and the database library it uses.
class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* parent = nullptr);

    // The button with the database library's icon; it does nothing.
    QPushButton* library_;
};
