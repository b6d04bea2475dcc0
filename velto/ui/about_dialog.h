#pragma once

#include <QDialog>

// The library's About dialog: its picture (icon 990), version, authors and
// the change history.
class kzlClass_AboutDialog : public QDialog {
    Q_OBJECT

public:
    explicit kzlClass_AboutDialog(QWidget* parent = nullptr);
};
