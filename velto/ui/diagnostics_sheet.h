#pragma once

#include <QDialog>
#include <string>

class QLineEdit;
class QTreeWidget;
class kzlClass_SetManager;

// The Diagnostics sheet: a page with the manager's counters, database and
// build, and a page with its session log as a tree. Read once, when made.
class kzlClass_DiagnosticsSheet : public QDialog {
    Q_OBJECT

public:
    explicit kzlClass_DiagnosticsSheet(kzlClass_SetManager* manager, QWidget* parent = nullptr);

    // The text of a Diagnostics field by its label ("Aantal commits:", ...).
    QString fieldText(const QString& label) const;
    QTreeWidget* sessionLogTree() const { return tree_; }

    // One top item per block of the log, then keys, field names and values.
    static void FillSessionLog(QTreeWidget& tree, const std::string& log);

private:
    QWidget* diagnosticsPage(kzlClass_SetManager* manager);

    QList<QLineEdit*> fields_;
    QTreeWidget* tree_ = nullptr;
};
