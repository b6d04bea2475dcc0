#pragma once

#include <QDialog>

// The library's About dialog: version, authors and the change history.
class kzlClass_AboutDialog : public QDialog {
    Q_OBJECT

public:
    explicit kzlClass_AboutDialog(QWidget* parent = nullptr);
};
